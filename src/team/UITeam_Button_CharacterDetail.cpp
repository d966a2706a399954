/*
 * Opens the character info popup in two steps: a click sets a flag and requests the screen change
 * effect, and the popup is pushed once the effect reports itself shown. The slot kept by the base
 * class supplies the heroine data.
 */
#include "team/UITeam_Button_CharacterDetail.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"
#include "team/UITeam_Button_SlotMenu.h"

void UITeam_Button_CharacterDetail::AddMessageListener()
{
    UITeam_Button_SlotMenu::AddMessageListener();
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UITeam_Button_CharacterDetail::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UITeam_Button_SlotMenu::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_ChangeAction_Showed || !_waitShowed)
        return;
    // Cleared first, so a later showing of the effect that this button did not request opens
    // nothing.
    _waitShowed = false;
    const auto slot = _slot;
    if (!slot || !slot->CharacterInfo)
        return;
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UICharacterInfo_01"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_ValkyrieData,
                                                   engine::Payload(slot->CharacterInfo->ValkyrieData)));
    // Sent last, since this message makes the base class drop `_slot`.
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
}

void UITeam_Button_CharacterDetail::OnClickImpl()
{
    if (!_slot)
        return;
    // Set before the immediate send; a reply arriving inside that call would otherwise be ignored.
    _waitShowed = true;
    SendMessageImmediate(MessageID::Call_ChangeAction_Show);
}
