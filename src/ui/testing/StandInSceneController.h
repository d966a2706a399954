#pragma once
// Test support: the scene switcher as the UI sees it, on the engine's scenes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "core/SceneName.h"

struct Msg_DeliveryData;

namespace ui_testing
{

/// Switches the engine's registered scenes in step with the scene curtain: Call_Scene_Load
/// waits for Event_SceneChange_Start_ActionEnd (the curtain has closed), then unloads the
/// scene it loaded before, loads the new one additively, posts the messages queued with
/// Call_Scene_MesssageAfterLoad and then Event_SceneChange_End with the scene's name;
/// Event_SceneChange_End_ActionEnd ends the loading state. Call_Scene_Pop unloads the
/// current scene and posts Event_Scene_PopEnd. The scene it lives in is never unloaded.
class StandInSceneController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The name of the scene loaded last; empty before the first load.
    std::string CurrentScene;
    bool Loading = false;

protected:
    void AddMessageListener() override;

private:
    void LoadPending();

    std::optional<SceneName> _pending;
    std::vector<std::shared_ptr<Msg_DeliveryData>> _afterLoad;
};

} // namespace ui_testing
