/*
 * Switches the skip button's visibility from a boolean message and sends the skip request from the
 * first-click hook, not the ordinary one.
 */
#include "battle/view/controls/UIBattlePause_Button_PvP3vs3Skip.h"

#include "engine/GameObject.h"

void UIBattlePause_Button_PvP3vs3Skip::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Battle_PvP3vs3Play);
}

void UIBattlePause_Button_PvP3vs3Skip::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload that holds no bool counts as false and hides the button.
    if (msgID == MessageID::Event_Battle_PvP3vs3Play)
        GameObject().SetActive(data.ValueOr<bool>(false));
}

void UIBattlePause_Button_PvP3vs3Skip::OnFirstClickImpl() { SendMessage(MessageID::Call_PvP3vs3_BattleSkip); }
