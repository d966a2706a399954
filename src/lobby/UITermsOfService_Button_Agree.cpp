/*
 * Saves the agreement, asks for this popup to close, then picks the next step from the stored
 * login type.
 */
#include "lobby/UITermsOfService_Button_Agree.h"

#include <string>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "lobby/UISingIn.h"
#include "lobby/UITermsOfService.h"

void UITermsOfService_Button_Agree::OnClickImpl()
{
    SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
    LogManager::Log("UITermsOfService: terms agreed");
    SendMessage(MessageID::Call_UI_Pop);
    // A missing login type reads as 0 and leads to the sign-in popup, which is pushed after the
    // pop so that the pop meets this popup.
    if (SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0) != 0)
        SendMessage(MessageID::Call_Intro_ShowTouchToStart);
    else
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UISingIn::PopupName));
}
