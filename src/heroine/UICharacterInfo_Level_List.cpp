/*
 * Builds the potion rows from the item table when the first player model arrives and later changes
 * just their counts. The row data is shared between _infos and the list's payloads, so
 * UpdateUserData can write into it in place and then ask for a redraw.
 */
#include "heroine/UICharacterInfo_Level_List.h"

#include "model/Data_User.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

void UICharacterInfo_Level_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Level_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_UserData || _init)
        return;
    auto user = data.As<Data_User>();
    if (!user)
        return;
    // Set once a usable model has come, so a message without one leaves the list to be built by
    // the next.
    _init = true;
    _userData = user;
    _infos.clear();
    DataList list;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Item>())
    {
        if (!row || row->id < 1001 || row->id > 1004)
            continue;
        auto info = std::make_shared<UICharacterInfo_Level_ListItem::Info>();
        info->LevelUpItemData = row;
        info->UserData = user;
        info->Count = user->GetItemCount(row->id);
        _infos.push_back(info);
        list.emplace_back(info);
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}

void UICharacterInfo_Level_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    if (!userData)
        return;
    // Before the first build _infos is empty and this loop does nothing.
    for (const auto& info : _infos)
    {
        info->UserData = userData;
        info->Count = userData->GetItemCount(info->LevelUpItemData->id);
    }
    UpdateInfos();
}
