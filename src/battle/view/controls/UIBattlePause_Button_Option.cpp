/*
 * Pushes the options popup on a click, sending no resume message.
 */
#include "battle/view/controls/UIBattlePause_Button_Option.h"

#include "engine/GameObject.h"

void UIBattlePause_Button_Option::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload(OptionPopupName));
}
