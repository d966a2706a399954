/*
 * Fills the status list with one row per world in table order and keeps it current. User data, a
 * language change and replies to searches all lead to Build, which makes the row data anew and
 * either refreshes the existing slots or lays the list out again. A row holds the world's table
 * entry, the player's data for it and the user data.
 */
#include "modes/UISearchStatus_List_World.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/UISearchStatus_List_WorldItem.h"
#include "modes/UISearchStatus_List_WorldParts.h"
#include "net/Packet_Base.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"

using namespace search_status_world;

namespace
{

using Info = UISearchStatus_List_WorldItem::Info;

} // namespace

void UISearchStatus_List_World::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
    AddListener(MessageID::Response_Net_Packet);
}

void UISearchStatus_List_World::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    Build();
}

void UISearchStatus_List_World::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    // Other replies are passed over, so the list is not rebuilt for each packet.
    if (msgID == MessageID::Event_TextManager_ChangedLanguage ||
        (msgID == MessageID::Response_Net_Packet && IsSearchReply(data)))
        Build();
}

void UISearchStatus_List_World::Build()
{
    if (!_userData)
        return;
    DataList rows;
    for (const auto& world : Table_Manager::Instance().GetDataList<Table_World>())
        rows.emplace_back(std::make_shared<Info>(Info{world, _userData->GetWorldData(world->id), _userData}));
    // Nine rows fill three lines of three and stay fixed; a tenth turns scrolling on.
    const bool scrolls = static_cast<int>(rows.size()) > UnscrolledRows;
    // A rebuild redraws the rows in place: a row that sent a completion still hears its reply.
    if (IsSet() && DataCount() == static_cast<int>(rows.size()))
        SetSlots(std::move(rows));
    else
    {
        // On the first build, or when the number of rows has changed, the old slots are cleared
        // before the new layout.
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
    }
    if (auto* scroll = FindScrollRect())
        scroll->SetVertical(scrolls);
}
