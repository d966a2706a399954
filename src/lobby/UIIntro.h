#pragma once
// The title window, "UIIntro", and its touch-to-start direction.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIDirection_Base.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The title window. On its first frame it shows the logo (Call_Intro_Show) and, two seconds
/// later, opens the terms popup until the terms are agreed on this device, else the sign-in
/// popup until an account kind is stored, else shows the touch prompt. A touch hides the prompt
/// and shows the loading mark until the login chain has ended; then the options are saved.
class UIIntro : public UIBase
{
public:
    static constexpr const char* WindowName = "UIIntro";
    static constexpr float PopupDelaySeconds = 2.0f;

    engine::Ref<engine::GameObject> TouchToStart;
    engine::Ref<engine::GameObject> Loading;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    engine::Routine FirstStep();
};

/// The title's touch button: starts the login road with the stored account kind.
class UIIntroTouchToStartButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The blinking touch prompt and the step after the login: two game seconds after the first
/// Event_Login_SyncEnd it starts the first tutorial when one is due, else sets the lobby screen.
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
