/*
 * Plays the user controller on the message bus around one shared user record, which tests can
 * change through User and announce with BroadcastUpdate. New-day checks are only counted.
 */
#include "ui/testing/StandInUserController.h"

#include "model/Data_User.h"

namespace ui_testing
{

StandInUserController::StandInUserController() : User(std::make_shared<Data_User>()) {}

void StandInUserController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Info_EventUserData);
    AddListener(MessageID::Event_SceneChange_End);
    AddListener(MessageID::Call_User_CheckNewDay);
}

void StandInUserController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Info_EventUserData:
        // Sent immediately, so listeners have the record before the asker's own call goes on;
        // after a scene change it is posted instead.
        SendMessageImmediate(MessageID::Event_Info_UserData, User);
        break;
    case MessageID::Event_SceneChange_End:
        SendMessage(MessageID::Event_Info_UserData, User);
        break;
    case MessageID::Call_User_CheckNewDay:
        ++NewDayChecks;
        break;
    default:
        break;
    }
}

void StandInUserController::BroadcastUpdate()
{
    // Uses the update message, not the Event_Info_UserData that answers requests, so listeners can
    // tell a change from a first delivery.
    SendMessage(MessageID::Event_InfoUpdate_UserData, User);
}

} // namespace ui_testing
