/*
 * Passes the stored greeting to the greeting change dialog in an immediate message, with an empty
 * text while there is no user data.
 */
#include "missions/UIUserInfo_Button_ChangeGreeting.h"

#include "core/Msg_Popup.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UIUserInfo_Button_ChangeGreeting::OnClickImpl()
{
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = _userData ? _userData->Message() : std::string();
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_GreetingChange, engine::Payload(std::move(popup)));
}
