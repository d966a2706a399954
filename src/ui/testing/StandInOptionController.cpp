/*
 * Stands in for the options controller on the message bus: one shared record is posted on request
 * or through Broadcast, and the sleep mode messages only raise counters, leaving the record
 * untouched.
 */
#include "ui/testing/StandInOptionController.h"

#include "game/Data_Option.h"

namespace ui_testing
{

StandInOptionController::StandInOptionController() : Option(std::make_shared<Data_Option>()) {}

void StandInOptionController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Each message registered here has its case in OnMessage; a new case needs its registration
    // here too.
    AddListener(MessageID::Call_Option_Get);
    AddListener(MessageID::Call_Option_OnSleepMode);
    AddListener(MessageID::Call_Option_OffSleepMode);
}

void StandInOptionController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Option_Get:
        Broadcast();
        break;
    case MessageID::Call_Option_OnSleepMode:
        ++SleepModeOn;
        break;
    case MessageID::Call_Option_OffSleepMode:
        ++SleepModeOff;
        break;
    default:
        break;
    }
}

void StandInOptionController::Broadcast()
{
    SendMessage(MessageID::Event_Option_Data, Option);
}

} // namespace ui_testing
