/*
 * Implements the click handlers of the pause popup's buttons, which act only by sending messages.
 * The skip button also listens: the pause window's 3v3 flag decides whether it is active.
 */
#include "battle/view/controls/UIBattlePause_Buttons.h"

#include "engine/GameObject.h"

void UIBattlePause_Button_Close::OnClickImpl()
{
    // The resume request goes out before the pop request.
    SendMessage(MessageID::Hide_Battle_Pause);
    SendMessage(MessageID::Call_UI_Pop);
}

void UIBattlePause_Button_Lobby::OnClickImpl() { SendMessage(MessageID::Event_Battle_Click_Exit); }

void UIBattlePause_Button_Option::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload(OptionPopupName));
}

void UIBattlePause_Button_PvP3vs3Skip::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Battle_PvP3vs3Play);
}

void UIBattlePause_Button_PvP3vs3Skip::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Without a bool in the payload the button is hidden.
    if (msgID == MessageID::Event_Battle_PvP3vs3Play)
        GameObject().SetActive(data.ValueOr<bool>(false));
}

void UIBattlePause_Button_PvP3vs3Skip::OnFirstClickImpl() { SendMessage(MessageID::Call_PvP3vs3_BattleSkip); }
