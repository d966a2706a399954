#pragma once
// The blinking touch prompt and the step after the login: two game seconds after the first
// Event_Login_SyncEnd it starts the tutorial test mode's group, else the first tutorial when
// one is due, else sets the lobby screen.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIDirection_Base.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// The blinking touch prompt and the step after the login: two game seconds after the first
/// Event_Login_SyncEnd it starts the tutorial test mode's group, else the first tutorial when
/// one is due, else sets the lobby screen.
class UIDirection_Intro : public UIDirection_Base
{
public:
    static constexpr const char* LobbyWindow = "UILobby_01";
    static constexpr float NextStepSeconds = 2.0f;
    static constexpr float BlinkSeconds = 0.5f;

    engine::Ref<engine::ui::Text> TouchToStartLabel;
    engine::Ref<engine::GameObject> Button;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    engine::Routine Blink();
    engine::Routine NextStep();

    bool _next = false;
    bool _blink = false;
};
