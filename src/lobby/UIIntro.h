#pragma once
// The title window, "UIIntro".

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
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
