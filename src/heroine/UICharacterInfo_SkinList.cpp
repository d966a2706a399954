/*
 * Turns the skin rows sent to the popup into list entries and lays them out in one horizontal
 * line. The player model and the skin data arrive as separate messages, and only the skin data
 * triggers a build. Ownership is therefore read from the player model held at that moment.
 */
#include "heroine/UICharacterInfo_SkinList.h"

#include <algorithm>
#include <string>

#include "core/Msg_Characters_SkinInfo.h"
#include "model/Data_User.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"

// Makes the default look as skin 0, always owned, even when no row belongs to the heroine. With
// her rows 101 and 102 and the owned list {102}, the result is 0 (owned), 101 (not owned), 102
// (owned). Null rows and rows of other heroines are skipped.
std::vector<std::shared_ptr<UICharacterInfo_SkinList::SkinData>>
UICharacterInfo_SkinList::Entries(int32_t valkyrieID, const std::vector<std::shared_ptr<const Table_Character_skin>>& rows,
                                  const std::vector<int32_t>& owned)
{
    const auto character = Table_Manager::Instance().GetData<Table_Character>(valkyrieID);
    std::vector<std::shared_ptr<SkinData>> entries;
    entries.push_back(std::make_shared<SkinData>(SkinData{valkyrieID, character, 0, true}));
    // A skin is named by its row's id everywhere else (the worn skin, the owned list, the
    // pictures), so the popup uses it too rather than the row's place in the table.
    for (const auto& row : rows)
        if (row && row->charactor_id == valkyrieID)
            entries.push_back(std::make_shared<SkinData>(
                SkinData{valkyrieID, character, row->id, std::find(owned.begin(), owned.end(), row->id) != owned.end()}));
    return entries;
}

void UICharacterInfo_SkinList::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_SkinData_Load);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_CharacterInfo_Click_SkinChoice);
}

void UICharacterInfo_SkinList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Stores the model without rebuilding; a payload of another type leaves the old model in
    // place.
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_SkinData_Load:
        if (auto info = data.As<Msg_Characters_SkinInfo>())
        {
            _valkyrieDataID = info->CurrentvalkyrieDataID;
            _skinDataInfo = info->SendSkinTable;
            Build();
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_SkinList::Build()
{
    // Used as the owned list while no player model is held, so that only the default look counts
    // as owned.
    static const std::vector<int32_t> none;
    const auto entries = Entries(_valkyrieDataID, _skinDataInfo, _userData ? _userData->ValkyrieSkinIDs() : none);
    DataList list;
    for (const auto& entry : entries)
        list.emplace_back(entry);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, 0.0f, 1, std::move(list));
    // Names follow the item's index, not its place in the pool. Empty references and items with a
    // negative index are passed over.
    for (const auto& ref : Pool())
        if (UIListItemBase* item = ref.Get(); item != nullptr && item->Index() >= 0)
            item->GameObject().SetName("Slot_" + std::to_string(item->Index()));
}
