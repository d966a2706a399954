/*
 * Closes the current popup and leads to the place set in `MovingArea`. The choice of place is
 * fixed per button, while the piece for the enchantment popup is gathered beforehand from messages
 * and kept until a click needs it. In each case the pop is posted first and the destination after
 * it.
 */
#include "heroine/UICharacterInfo_Equipment_Button_TapMove.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Type_Navigation.h"
#include "model/Data_Equipment.h"
#include "ui/NavigationTabs.h"

void UICharacterInfo_Equipment_Button_TapMove::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_SelectedEnchantItem);
}

void UICharacterInfo_Equipment_Button_TapMove::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // The enchantment popup's own list items post the same message with a table row; only a
    // piece is kept.
    if (msgID == MessageID::Event_CharacterInfo_Equipment_SelectedEnchantItem)
        if (auto equipment = data.As<Data_Equipment>())
            _equipment = std::move(equipment);
}

void UICharacterInfo_Equipment_Button_TapMove::OnClickImpl()
{
    switch (MovingArea)
    {
    case ShortMove::Stage:
        SendMessage(MessageID::Call_UI_Pop);
        SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::World);
        break;
    case ShortMove::Equipment:
        GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Management,
                                                     GameAnalyticsManager::Event2::EnchantScroll, "In");
        // The pop has to precede the push, or it would close the popup just opened. The piece
        // follows last, wrapped for delivery after the push; it is null if none was received
        // before the click.
        SendMessage(MessageID::Call_UI_Pop);
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(EnchantPopupName));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Call_CharacterInfo_Equipment_SetEnchantWindow,
                                                       engine::Payload(_equipment)));
        break;
    case ShortMove::Stat:
    case ShortMove::Level:
    case ShortMove::Skill:
    case ShortMove::Awaken:
    case ShortMove::Rebirth:
        SendMessage(MessageID::Call_UI_Pop);
        // The cast carries the number over unchanged, Skill as 3 and Awaken as 5, so the two enums
        // must keep the same numbering for these values.
        SendMessage(MessageID::Event_CharacterInfo_ChangedTap, static_cast<UICharacterInfoTap>(static_cast<int>(MovingArea)));
        break;
    }
}
