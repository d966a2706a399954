/*
 * Draws one candidate card and keeps its selection frame in step with the other cards. A click
 * posts the item's SlotInfo as a message that the items themselves listen for, so each one stores
 * the chosen id and compares it with its own heroine. That way the newly chosen card gains the
 * frame and the old one loses it without the list taking part.
 */
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"

#include "workshop/UIWorkshop_Trans_Character_List.h"
#include <algorithm>
#include "core/Type_ValkyrieGrade.h"
#include "engine/GameObject.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "workshop/WorkshopLists.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonCharacterSlot.h"

void UIWorkshop_Trans_Character_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Trans_OnClick_Character);
}

void UIWorkshop_Trans_Character_List_Item::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Workshop_Trans_OnClick_Character)
        return;
    if (const auto info = data.As<SlotInfo>(); info && info->valkyrie)
    {
        SelectedID = info->valkyrie->ID();
        ShowSelection();
    }
}

void UIWorkshop_Trans_Character_List_Item::ShowSelection()
{
    // Also removes the frame when the item has no heroine.
    if (auto* slot = Slot.Get())
        slot->SetSelection(_itemInfo && _itemInfo->valkyrie && _itemInfo->valkyrie->ID() == SelectedID);
}

void UIWorkshop_Trans_Character_List_Item::UpdateInfo()
{
    _itemInfo = _data.As<SlotInfo>();
    if (!_itemInfo || !_itemInfo->valkyrie)
        return;
    const Data_Character_Valkyrie& v = *_itemInfo->valkyrie;
    if (auto* slot = Slot.Get())
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin,
                  false, 0);
    // The item may now hold another heroine, so the frame is decided again from the kept
    // SelectedID.
    ShowSelection();
}

void UIWorkshop_Trans_Character_List_Item::OnClickImpl()
{
    if (_itemInfo && _itemInfo->valkyrie)
        SendMessage(MessageID::Event_Workshop_Trans_OnClick_Character, engine::Payload(_itemInfo));
}
