/*
 * Turns two messages into one flag on the current engine: the listener registers for the lock and
 * unlock requests, and each one received sets or clears `locked` in the engine's input data.
 */
#include "ui/InputEventController.h"

#include "engine/Engine.h"

void InputEventController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_InputEvent_Lock);
    AddListener(MessageID::Call_InputEvent_Unlock);
}

void InputEventController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    // The base class sees each message first, even when there is no engine; without a current
    // engine the request is then dropped and not kept for later.
    MessageListener::OnMessage(msgID, sender, data);
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr)
        return;
    if (msgID == MessageID::Call_InputEvent_Lock)
        engine->InputData().locked = true;
    else if (msgID == MessageID::Call_InputEvent_Unlock)
        engine->InputData().locked = false;
}
