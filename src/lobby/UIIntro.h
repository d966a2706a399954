#pragma once
// The title window, "UIIntro", and its touch-to-start direction.

#include <vector>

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
class Button;
class Text;
}
} // namespace engine

/// The title window. It shows the version label of the run's environment. On its first frame
/// it switches the tap effects on, starts the title music a second later, plays a heroine's
/// title voice (the `etc_name` of a voice row drawn from all rows) and shows the logo
/// (Call_Intro_Show); then it shows the touch prompt at once when the terms are agreed on this
/// device and an account kind is stored, else, two seconds later, opens the terms popup until
/// the terms are agreed, or the sign-in popup. A touch hides the prompt
/// and shows the loading mark until the login chain has ended; then the options are saved.
///
/// The tutorial test panel (`TutorialTest`, hidden when the title starts; development builds
/// only put it in the template) starts the login as a touch does, either in the tutorial test
/// mode with a chosen first-play group or with the tutorials to be reset once signed in.
class UIIntro : public UIBase
{
public:
    static constexpr const char* WindowName = "UIIntro";
    static constexpr float PopupDelaySeconds = 2.0f;
    static constexpr float MusicDelaySeconds = 1.0f;
    /// The panel's button that resets the tutorials instead of choosing a group.
    static constexpr int32_t ResetTutorialIndex = 10;

    engine::Ref<engine::ui::Text> Version;
    engine::Ref<engine::GameObject> TouchToStart;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> TutorialTest;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// A button of the tutorial test panel: ResetTutorialIndex, or a first-play group.
    void OnClickTutorial(int32_t index);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    engine::Routine FirstStep();

    bool _resetTutorial = false;
};

/// The title's touch button: starts the login road with the stored account kind.
class UIIntroTouchToStartButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The title's account link button, shown by the stored sign-in kind: hidden before any
/// sign-in and after one of the first two platform services, shown with the first account
/// image for a guest, left as the template has it otherwise. A click opens the account
/// binding popup.
class UIIntro_SignIn_AccountLink : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "Popup_AccountLinkage";

    std::vector<engine::Ref<engine::GameObject>> AccountImage;

    /// Shows or hides the button and its account image by the stored sign-in kind.
    void ShowSignInKind();

protected:
    void AwakeImpl() override;
    void Start() override;
    void OnClickImpl() override;
};

#ifdef GC_DEV_TOOLS
/// The title's developer account panel (development builds only): the account's name and a
/// change button, which does nothing yet.
class UIIntro_Dev : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> AccountName;
    engine::Ref<engine::ui::Button> AccountChangeButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickChangeAccount();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
#endif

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
