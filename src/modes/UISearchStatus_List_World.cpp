#include "modes/UISearchStatus_List_World.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchParty.h"
#include "modes/UIWorld_SearchSite.h"
#include "net/Packet_Base.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"

namespace
{

using Info = UISearchStatus_List_WorldItem::Info;

bool IsSearchReply(const engine::Payload& data)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && (packet->PacketID == Network::PacketID::WorldSearchStart ||
                      packet->PacketID == Network::PacketID::WorldSearchComplete);
}

void ShowText(const engine::Ref<engine::ui::Text>& text, bool shown, const std::string& value = {})
{
    if (!text)
        return;
    text->GameObject().SetActive(shown);
    if (shown)
        text->SetText(value);
}

} // namespace

void UISearchStatus_List_WorldItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UISearchStatus_List_WorldItem::ResetImpl()
{
    _info.reset();
    _searchMember.clear();
    _isSearching = false;
}

void UISearchStatus_List_WorldItem::UpdateInfo()
{
    auto info = _data.As<Info>();
    if (!info || !info->TableWorld)
    {
        GameObject().SetActive(false);
        return;
    }
    // The pool hands this item another world: what it kept for the last one goes.
    if (!_info || _info->TableWorld != info->TableWorld)
        _searchMember.clear();
    _info = std::move(info);
    Draw();
}

void UISearchStatus_List_WorldItem::Draw()
{
    _isSearching = false;
    const Table_World& world = *_info->TableWorld;
    ShowText(LocalName, true, TextManager::Instance().GetText(world.local_name));
    ShowText(LocalPower, true, UIBattleStaistics_TeamInfo::PowerText(world.local_attackpoint));
    const auto& data = _info->DataWorld;
    if (!data)
        return;
    const int32_t left = data->SearchRemainingTime();
    if (left > 0)
    {
        ShowText(WorkStatus, true, TextManager::Instance().GetText("ui_searching"));
        ShowText(WorkInfo, true, GameUtil::ToTimeString_Type1(left));
        _isSearching = true;
    }
    else if (data->IsSearchEmpty())
    {
        ShowText(WorkStatus, false);
        ShowText(WorkInfo, true, std::to_string(data->Progress()) + "%");
    }
    else
        ShowFinished();
}

void UISearchStatus_List_WorldItem::ShowFinished()
{
    ShowText(WorkStatus, true, TextManager::Instance().GetText("ui_search_complete"));
    ShowText(WorkInfo, false);
    _isSearching = false;
}

void UISearchStatus_List_WorldItem::Update()
{
    UIListItemBase::Update();
    if (!_isSearching || !_info || !_info->DataWorld)
        return;
    const int32_t left = _info->DataWorld->SearchRemainingTime();
    if (_info->DataWorld->IsSearchComplete())
        ShowFinished();
    else
        ShowText(WorkInfo, true, GameUtil::ToTimeString_Type1(left));
}

void UISearchStatus_List_WorldItem::OnClickImpl()
{
    if (!_info || !_info->DataWorld || _isSearching)
        return;
    auto& data = *_info->DataWorld;
    if (data.IsSearchEmpty())
    {
        world_search::OpenParty(*this, _info->TableWorld);
        return;
    }
    if (data.SearchRemainingTime() > 0)
        return;
    _searchMember = search_party::Members(data.SearchHeroIDList());
    world_search::Complete(*this, _info->TableWorld->id, false);
}

void UISearchStatus_List_WorldItem::OnMessage(MessageID msgID, MessageListener* sender,
                                              const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_info)
        return;
    // Only a row on screen opens the result: the card of a window shown over the list opens it.
    if (GameObject().ActiveInHierarchy() &&
        world_search::OpenResultOnReply(*this, data, _info->TableWorld, _info->DataWorld, _searchMember))
        _searchMember.clear();
    else if (IsSearchReply(data))
        Draw();
}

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
    const bool scrolls = static_cast<int>(rows.size()) > UnscrolledRows;
    // A rebuild redraws the rows in place: a row that sent a completion still hears its reply.
    if (IsSet() && DataCount() == static_cast<int>(rows.size()))
        SetSlots(std::move(rows));
    else
    {
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
    }
    if (auto* scroll = FindScrollRect())
        scroll->SetVertical(scrolls);
}
