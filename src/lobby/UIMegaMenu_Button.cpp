/*
 * Turns a click on a menu entry into a message and redraws the entry's lock whenever user data is
 * set or updated.
 */
#include "lobby/UIMegaMenu_Button.h"

#include "lobby/LobbyContentLock.h"
#include "model/Data_User.h"

void UIMegaMenu_Button::OnClickImpl()
{
    if (Type == ButtonType::Close)
        SendMessage(MessageID::Call_MegaMenu_Hide);
    else
        SendMessageImmediate(MessageID::Call_Navigation_Goto, Navigation);
}

void UIMegaMenu_Button::SetUserData(std::shared_ptr<Data_User> userData)
{
    // With None the lock objects are left as they are, not hidden.
    if (LockContent != Type_Contents::None)
        lobby_lock::Show(LockContent, userData.get(), Lock.Get(), LockCondition.Get());
}

void UIMegaMenu_Button::UpdateUserData(std::shared_ptr<Data_User> userData) { SetUserData(std::move(userData)); }
