/*
 * Shows one bag entry and its selection frame. A tap changes nothing here but sends the entry;
 * when the message arrives, each cell compares it with its own entry, so one message both lights
 * the new cell and darkens the old one.
 */
#include "ui/UIBag_List_ItemSlot.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UICommonRewardSlot.h"

void UIBag_List_ItemSlot::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Bag_SelectItem);
}

void UIBag_List_ItemSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Bag_SelectItem || !_info)
        return;
    if (auto selected = data.As<UIBag_ListSlot::ItemInfo>())
    {
        // Compared by value rather than by pointer, so an equal entry from an earlier rebuild
        // still matches.
        _info->IsSelected = selected->Type == _info->Type && selected->Id == _info->Id;
        if (Selected)
            Selected->SetActive(_info->IsSelected);
    }
}

void UIBag_List_ItemSlot::UpdateInfo()
{
    _info = _data.As<UIBag_ListSlot::ItemInfo>();
    if (!_info)
        return;
    if (Slot)
        Slot->Set(_info->Type, _info->Id, 0, false, true);
    if (TMP_Count)
        TMP_Count->SetText(GameUtil::ToNumberText(_info->Count));
    if (Selected)
        Selected->SetActive(_info->IsSelected);
}

void UIBag_List_ItemSlot::OnClickImpl()
{
    if (_info)
        SendMessage(MessageID::Event_Bag_SelectItem, _info);
}
