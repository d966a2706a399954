/*
 * Drives scene changes by messages in two steps: a load request is only remembered, and the
 * curtain's closing message performs it. Messages to deliver after the load collect in a queue
 * meanwhile, and Loading stays true from the request until the curtain has opened again.
 */
#include "ui/testing/StandInSceneController.h"

#include <utility>

#include "core/Msg_DeliveryData.h"
#include "engine/Engine.h"

namespace ui_testing
{

void StandInSceneController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Scene_Load);
    AddListener(MessageID::Call_Scene_MesssageAfterLoad);
    AddListener(MessageID::Event_SceneChange_Start_ActionEnd);
    AddListener(MessageID::Event_SceneChange_End_ActionEnd);
    AddListener(MessageID::Call_Scene_Pop);
}

void StandInSceneController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Scene_Load:
        if (const SceneName* scene = data.As<SceneName>())
        {
            // A second request before the curtain closes replaces the first: after requests for A
            // and then B, only B is loaded.
            _pending = *scene;
            Loading = true;
        }
        break;
    case MessageID::Call_Scene_MesssageAfterLoad:
        if (auto delivery = data.As<Msg_DeliveryData>())
            _afterLoad.push_back(std::move(delivery));
        break;
    case MessageID::Event_SceneChange_Start_ActionEnd:
        LoadPending();
        break;
    case MessageID::Event_SceneChange_End_ActionEnd:
        Loading = false;
        break;
    case MessageID::Call_Scene_Pop:
        if (engine::Engine* engine = engine::Engine::Current())
            engine->UnloadScene(engine->GetSceneByName(CurrentScene));
        CurrentScene.clear();
        SendMessage(MessageID::Event_Scene_PopEnd);
        break;
    default:
        break;
    }
}

void StandInSceneController::LoadPending()
{
    engine::Engine* engine = engine::Engine::Current();
    if (!_pending || engine == nullptr)
        return;
    const std::string name(EnumToString(*_pending));
    // Cleared so that a repeated curtain message finds nothing pending and returns, leaving the
    // queued deliveries for the next load.
    _pending.reset();
    // The scene holding this component is spared, as unloading it would take the controller away
    // in the middle of the change.
    if (engine::Scene* previous = engine->GetSceneByName(CurrentScene);
        previous != nullptr && previous != GameObject().GetScene())
        engine->UnloadScene(previous);
    if (engine::Scene* scene = engine->LoadScene(name, true))
        engine->SetActiveScene(scene);
    CurrentScene = name;
    // The queue is emptied as it is read, so each delivery is posted for one load only, ahead of
    // Event_SceneChange_End.
    for (const auto& delivery : std::exchange(_afterLoad, {}))
        SendMessage(delivery->SendMessageID, delivery->SendMessageData);
    SendMessage(MessageID::Event_SceneChange_End, CurrentScene);
}

} // namespace ui_testing
