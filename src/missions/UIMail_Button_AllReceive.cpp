/*
 * Shows whether gifts wait and turns a click into the message that starts a receive-all run. The
 * look comes from the user data's gift count, while the run works on the mails the list holds, so
 * a click is sent whatever the count.
 */
#include "missions/UIMail_Button_AllReceive.h"

#include "model/Data_User.h"

void UIMail_Button_AllReceive::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
}

void UIMail_Button_AllReceive::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
}

void UIMail_Button_AllReceive::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    ShowLook();
}

void UIMail_Button_AllReceive::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    ShowLook();
}

// The two conditions are opposites, so one look is on at a time; before any user data arrives both
// stay as they are.
void UIMail_Button_AllReceive::ShowLook()
{
    if (!_userData)
        return;
    if (Enable)
        Enable->SetActive(_userData->GiftCount() > 0);
    if (Disable)
        Disable->SetActive(_userData->GiftCount() < 1);
}

void UIMail_Button_AllReceive::OnClickImpl()
{
    SendMessage(MessageID::Call_Post_AllReceive);
}
