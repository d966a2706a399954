/*
 * Runs the push buttons, the press scaling and the toggle on simulated frames. Probe classes write
 * their hooks into a list, which shows the order of calls at once, while messages are counted by a
 * recorder after a frame has delivered them. Most clicks are raised on the control's own event;
 * the scaling test pushes pointer input instead, since it needs a press and a release.
 */
#include "ui/UIButtonBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Audio.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIButtonDevelopNotice.h"
#include "ui/UIButtonExit.h"
#include "ui/UIButtonMenu.h"
#include "ui/UIButtonScale.h"
#include "ui/UISceneBackButton.h"
#include "ui/UIString.h"
#include "ui/UIToggleButtonBase.h"
#include "ui/UIWindowBackButton.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// Writes each step of its click path into `steps`.
class ProbeButton : public UIButtonBase
{
public:
    explicit ProbeButton(bool guard = true) : _guard(guard) {}

    std::vector<std::string> steps;
    int actions = 0;

protected:
    void AwakeImpl() override
    {
        UIButtonBase::AwakeImpl();
        // The constructor's choice takes effect here, before a click can arrive. With false, two
        // clicks in the same frame both pass.
        _buttonDelayOn = _guard;
    }
    void OnClickAudio() override
    {
        // The base call is kept so that the sound message still goes out and can be counted beside
        // the steps.
        UIButtonBase::OnClickAudio();
        steps.push_back("sound");
    }
    void OnClickImpl() override
    {
        ++actions;
        steps.push_back("action");
    }
    void OnFirstClickImpl() override { steps.push_back("first"); }

private:
    bool _guard;
};

// Records the toggle's hooks in call order, so the check or uncheck entry can be seen to come
// before the sound.
class ProbeToggle : public UIToggleButtonBase
{
public:
    std::vector<std::string> steps;

protected:
    void OnClickAudio() override
    {
        UIToggleButtonBase::OnClickAudio();
        steps.push_back("sound");
    }
    void OnClickToCheckImpl() override { steps.push_back("check"); }
    void OnClickToUnCheckImpl() override { steps.push_back("uncheck"); }
};

class UIButtonBaseTest : public ui_testing::UIFrameworkTest
{
protected:
    // A button control with an image to hit, in the middle of the screen.
    engine::GameObject* ButtonObject(const char* name = "Button")
    {
        // The middle of this box is 540 + 200 / 2 = 640 and 310 + 100 / 2 = 360, the point the
        // pointer test presses. A changed box needs a changed point there.
        engine::GameObject* o = Box(name, nullptr, {540, 310, 200, 100});
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::ui::Button>();
        return o;
    }
    // Raises the event directly, without pointer input, so the listener bound on awake has run
    // when this returns.
    static void Click(engine::GameObject* o) { o->GetComponent<engine::ui::Button>()->OnClick().Invoke(); }
};

TEST_F(UIButtonBaseTest, TheRepeatGuardLetsOneClickThroughPerThreeTenthsOfARealSecond)
{
    struct Case
    {
        const char* what;
        bool guard;
        float timeScale;
        int gapFrames; // frames of 0.01 s between the two clicks
        int actions;
    };
    // "0.3 s" lies one frame past the guard's end: frame times are sums of floating steps.
    const std::vector<Case> cases = {
        {"0.1 s apart", true, 1.0f, 10, 1},           {"0.3 s apart", true, 1.0f, 31, 2},
        {"0.1 s apart, paused", true, 0.0f, 10, 1},   {"0.3 s apart, paused", true, 0.0f, 31, 2},
        {"0.29 s apart", true, 1.0f, 29, 1},          {"guard off, 0.1 s apart", false, 1.0f, 10, 2},
        {"guard off, same frame", false, 1.0f, 0, 2},
    };
    for (const Case& c : cases)
    {
        // Scale 0 stops game time. The paused cases expect the same counts as the running ones,
        // which ties the guard to real time.
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject* o = ButtonObject();
        auto* button = o->AddComponent<ProbeButton>(c.guard);
        Click(o);
        RunFrames(c.gapFrames, 0.01);
        Click(o);
        // The count covers both clicks: 1 means the guard refused the second, 2 means it had been
        // released or was off.
        EXPECT_EQ(button->actions, c.actions) << c.what;
        engine::GameObject::Destroy(o);
        // Half a second outlasts the 0.3 s guard, so nothing of this case is pending when the next
        // one starts.
        RunFrames(10, 0.05);
    }
}

TEST_F(UIButtonBaseTest, AButtonDestroyedWhileItsGuardIsPendingIsLeftAlone)
{
    engine::GameObject* o = ButtonObject();
    auto* button = o->AddComponent<ProbeButton>();
    Click(o);
    EXPECT_FALSE(button->IsButtonEnable());
    engine::GameObject::Destroy(o);
    // Ten frames of 0.05 s make 0.5 s, past the 0.3 s at which the release was due. The test
    // passes by getting through them.
    RunFrames(10, 0.05); // the guard's time passes after the button is gone
    SUCCEED();
}

TEST_F(UIButtonBaseTest, SoundActionThenTheFirstClickHookWhichLaterClicksSkipUntilReset)
{
    engine::GameObject* o = ButtonObject();
    // The guard is off because the three clicks come in one frame; with it, the second and third
    // would be refused.
    auto* button = o->AddComponent<ProbeButton>(false);
    BusRecorder* sounds = Record({MessageID::Call_Audio_PlayFX});

    Click(o);
    Click(o);
    button->ResetFirstClick();
    Click(o);
    // Click one gives sound, action, first; click two gives sound, action; click three, after the
    // reset, gives all three again.
    EXPECT_EQ(button->steps, (std::vector<std::string>{"sound", "action", "first", "sound", "action", "sound",
                                                       "action", "first"}));
    // The steps are written during the click, but the sound messages are posted and need a frame
    // to reach the recorder.
    RunFrames(1);
    ASSERT_EQ(sounds->Count(MessageID::Call_Audio_PlayFX), 3u);
    EXPECT_EQ(sounds->Messages()[0].data.ValueOr(Audio::None), Audio::ui_button);
}

TEST_F(UIButtonBaseTest, SetButtonEnableSwitchesTheControlAndLeavesTheGuardAlone)
{
    engine::GameObject* o = ButtonObject();
    auto* button = o->AddComponent<ProbeButton>();
    Click(o);
    ASSERT_FALSE(button->IsButtonEnable());

    // Switched off and on within the guard's time, so that a guard released by either call would
    // show up below.
    button->SetButtonEnable(false);
    EXPECT_FALSE(o->GetComponent<engine::ui::Button>()->Interactable());
    button->SetButtonEnable(true);
    EXPECT_TRUE(o->GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_FALSE(button->IsButtonEnable()) << "the guard still runs";
    // Seven frames of 0.05 s make 0.35 s, just beyond the guard's 0.3 s.
    RunFrames(7, 0.05);
    EXPECT_TRUE(button->IsButtonEnable());
}

TEST_F(UIButtonBaseTest, TheControlIsFoundBelowTheObjectInactiveOnesIncluded)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder", canvasObject);
    engine::GameObject* child = ButtonObject("Child");
    child->SetParent(holder);
    // Deactivated before the probe is added, because the search for a control runs when the probe
    // awakes.
    child->SetActive(false);
    auto* button = holder->AddComponent<ProbeButton>();
    EXPECT_EQ(button->Button.Get(), child->GetComponent<engine::ui::Button>());

    // With no control on or below the object the reference stays empty, and awake ends without
    // binding a listener.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ProbeButton>();
    EXPECT_FALSE(bare->Button);
    bare->SetButtonEnable(false); // nothing to switch
}

TEST_F(UIButtonBaseTest, TheScaleFollowsThePressOnlyOnAnInteractableButton)
{
    struct Case
    {
        const char* what;
        bool interactable;
        float pressed; // scale after the press has settled
    };
    const std::vector<Case> cases = {{"interactable", true, 1.1f}, {"not interactable", false, 1.0f}};
    for (const Case& c : cases)
    {
        engine::GameObject* o = ButtonObject();
        // Set before the press, as the scaling asks the button at each pointer event and keeps no
        // copy of the answer.
        o->GetComponent<engine::ui::Button>()->SetInteractable(c.interactable);
        o->AddComponent<UIButtonScale>();
        RunFrames(1);
        engine::Time::SetTimeScale(0.0f); // the scaling runs in real time
        engine::Input::PushPointerDown({640, 360});
        // Ten frames of 0.02 s make 0.2 s, twice the length of the scaling, so the value read is
        // the final one.
        RunFrames(10, 0.02);
        EXPECT_NEAR(o->Transform().LocalScale().x, c.pressed, 1e-4) << c.what;
        engine::Input::PushPointerUp({640, 360});
        RunFrames(10, 0.02);
        EXPECT_NEAR(o->Transform().LocalScale().x, 1.0f, 1e-4) << c.what;
        // Restored inside the loop, so the next case builds its button and runs its first frame in
        // normal time.
        engine::Time::SetTimeScale(1.0f);
        engine::GameObject::Destroy(o);
        RunFrames(1);
    }
}

TEST_F(UIButtonBaseTest, AToggleCallsItsHookThenTheSoundAndWithoutAControlItLogsAndStaysInert)
{
    engine::GameObject* o = Box("Switch", nullptr, {0, 0, 10, 10});
    auto* control = o->AddComponent<engine::ui::Toggle>();
    auto* toggle = o->AddComponent<ProbeToggle>();
    // The control starts switched off, so these two calls are two real changes, and each gives one
    // hook and one sound.
    control->SetIsOn(true);
    control->SetIsOn(false);
    EXPECT_EQ(toggle->steps, (std::vector<std::string>{"check", "sound", "uncheck", "sound"}));

    ui_testing::GameLogRecorder gameLog;
    engine::GameObject* bare = engine::GameObject::Create("BareSwitch");
    auto* inert = bare->AddComponent<ProbeToggle>();
    EXPECT_EQ(gameLog.Count("UIToggleButtonBase:BareSwitch"), 1u);
    // A control added after the toggle has awoken is not picked up: switching it on leaves the
    // steps empty.
    auto* late = bare->AddComponent<engine::ui::Toggle>();
    late->SetIsOn(true);
    EXPECT_TRUE(inert->steps.empty());
}

TEST_F(UIButtonBaseTest, TheReadyMadeButtonsPlayTheirSoundAndPostTheirMessage)
{
    // Each line of the table holds a key, a tab and the text. The develop notice must send the
    // text, not its key.
    UseTexts({{"KO", "ui_preparing_service\t준비 중입니다\n"}});
    struct Case
    {
        const char* what;
        std::function<void(engine::GameObject&)> add;
        Audio sound;
        MessageID message;
        std::string payload; // empty: none
    };
    const std::vector<Case> cases = {
        {"exit", [](engine::GameObject& o) { o.AddComponent<UIButtonExit>(); }, Audio::ui_button,
         MessageID::Call_UI_Pop, ""},
        {"menu", [](engine::GameObject& o) { o.AddComponent<UIButtonMenu>(); }, Audio::ui_button,
         MessageID::Call_UI_Push_Popup, "UISetting"},
        {"develop notice", [](engine::GameObject& o) { o.AddComponent<UIButtonDevelopNotice>(); },
         Audio::ui_button, MessageID::Call_Popup_ShowToast, "준비 중입니다"},
        {"window back", [](engine::GameObject& o) { o.AddComponent<UIWindowBackButton>(); },
         Audio::ui_button_back, MessageID::Call_UI_Pop, ""},
        {"scene back", [](engine::GameObject& o) { o.AddComponent<UISceneBackButton>(); },
         Audio::ui_button_back, MessageID::Call_Scene_Back, ""},
    };
    for (const Case& c : cases)
    {
        engine::GameObject* o = ButtonObject();
        c.add(*o);
        BusRecorder* rec = Record({MessageID::Call_Audio_PlayFX, c.message});
        Click(o);
        // The develop notice sends its toast at once and the others post theirs; one frame brings
        // both kinds to the recorder.
        RunFrames(1);
        ASSERT_EQ(rec->Count(MessageID::Call_Audio_PlayFX), 1u) << c.what;
        ASSERT_EQ(rec->Count(c.message), 1u) << c.what;
        for (const auto& m : rec->Messages())
            if (m.id == MessageID::Call_Audio_PlayFX)
                EXPECT_EQ(m.data.ValueOr(Audio::None), c.sound) << c.what;
            else
                EXPECT_EQ(m.data.ValueOr<std::string>({}), c.payload) << c.what;
        engine::GameObject::Destroy(o);
        // The recorder goes with its case, so the next case is counted by a fresh one and expects
        // exactly one of each message.
        engine::GameObject::Destroy(&rec->GameObject());
        RunFrames(1);
    }
}

TEST_F(UIButtonBaseTest, TheWindowBackButtonsLabelTakesTheKeyItIsSent)
{
    UseTexts({{"KO", "ui_back\t뒤로\nui_close\t닫기\n"}});
    engine::GameObject* o = ButtonObject();
    // The object's name doubles as the text key: "ui_back" is shown as "뒤로", and a new key later
    // renames the object.
    engine::GameObject* label = engine::GameObject::Create("ui_back", o);
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* key = label->AddComponent<UIString>();
    auto* back = o->AddComponent<UIWindowBackButton>();
    // Assigned after the component was added, which is early enough because the label is needed
    // only when the message arrives.
    back->ButtonName = key;
    EXPECT_EQ(text->GetText(), "뒤로");

    MessageManager::SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey, "ui_close");
    RunFrames(1);
    EXPECT_EQ(label->Name(), "ui_close");
    EXPECT_EQ(text->GetText(), "닫기");
}

} // namespace
