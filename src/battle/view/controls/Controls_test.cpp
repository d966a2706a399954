// The battle controls: the auto-play toggle, the speed button and its pauses, the pause
// window with its popup on the real window stack, and the canvas switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/BattleViewInstaller.h"
#include "battle/view/controls/BattleControlsInstaller.h"
#include "battle/view/controls/UIBattleCanvas.h"
#include "battle/view/controls/UIBattlePauseWindow.h"
#include "records/AutoNextResultType.h"
#include "battle/view/controls/UIBattle_Button_AutoPlay.h"
#include "battle/view/controls/UIBattle_Button_Repeat.h"
#include "battle/view/controls/UIBattle_Button_SpeedUp.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "net/UserInfo.h"
#include "model/UIStateInfoManager.h"
#include "ui/UILoader.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

// Shared ground for the tests: builds the controls without a whole battle scene, drives them
// through clicks and bus messages, and reads the results from the recorder, the settings, the time
// scale and the pictures' active flags.
class ControlsTest : public BattleTest
{
public:
    // For the case tables' steps.
    using BattleTest::RunFrames;

    ControlsTest()
    {
        SaveManager::SetString(SaveManager::Key::UserID, "player"); // the per-user settings need one
        // Values and recorder->Count read back what is recorded here.
        Record({ID::Event_Battle_AutoPlay, ID::Event_Battle_SetGameSpeedUp, ID::Call_Audio_PlayFX,
                ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush, ID::Event_Battle_Click_Exit,
                ID::Call_PvP3vs3_BattleSkip});
    }
    // The store is a singleton that outlives the test; an automatic next play left in it would
    // switch on the toggles of the next one.
    ~ControlsTest() override { UIStateInfoManager::Instance().Clear(); }

    /// The controls of a new battle scene, under a HUD and a view of their own; the objects of
    /// an earlier build are destroyed first.
    /// `asScene`: built as a scene builds, its objects waking when the build ends.
    void Build(bool asScene = false)
    {
        // std::ref makes the list refer to the two fields instead of copying them. On the first
        // build both are empty, hence the check.
        for (engine::Ref<engine::GameObject>& o : {std::ref(_hud), std::ref(_view)})
            if (engine::GameObject* old = o.Get())
                old->Destroy();
        // The frame lets the old objects go and their queued messages arrive; clearing after it
        // leaves the recorder with the new build's messages alone.
        RunFrames(1);
        recorder->Clear();
        if (asScene)
            engine->BeginBuild();
        _view = engine::GameObject::Create("BattleView");
        _hud = engine::GameObject::Create("InGameUI", _view.Get());
        BattleControlsInstaller::Install(_view.Get(), _hud.Get());
        if (asScene)
            engine->EndBuild();
    }
    template <typename T> T* Control(const char* name) const
    {
        // `name` has to be a control that Build has made, with a T on it; neither lookup is
        // checked.
        return _hud->FindInChildren(name)->GetComponent<T>();
    }
    UIBattle_Button_SpeedUp* Speed() const { return Control<UIBattle_Button_SpeedUp>("UIBattle_Button_SpeedUp"); }
    UIBattle_Button_AutoPlay* Auto() const { return Control<UIBattle_Button_AutoPlay>("UIBattle_Button_AutoPlay"); }
    UIBattlePauseWindow* PauseWindow() const
    {
        return _view->FindInChildren("UIBattlePauseWindow")->GetComponent<UIBattlePauseWindow>();
    }
    // Reads the element's own flag, so a hidden parent does not change the answer.
    static bool Shown(const engine::Ref<engine::GameObject>& element) { return element->ActiveSelf(); }
    /// A touch on the control's button; UIButtonBase's repeat guard is waited out after it.
    void Click(engine::GameObject& control)
    {
        // Invokes the click event directly, without any pointer or hit test. The frame after it
        // delivers the messages that the click has queued.
        control.GetComponentInChildren<engine::ui::Button>(true)->OnClick().Invoke();
        RunFrames(1);
    }
    // For a control that is clicked again: thirty frames are half a second, which outlasts the
    // repeat guard, so the next click counts.
    void ClickAndWait(engine::GameObject& control)
    {
        Click(control);
        RunFrames(30);
    }
    /// The values of a recorded message of `id`, in order.
    template <typename T> std::vector<T> Values(MessageID id) const
    {
        // A message whose payload is of another type is left out, so a wrong type shows up as a
        // missing value in the comparison. Comparing the whole list also catches a message sent
        // twice.
        std::vector<T> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id && m.data.template As<T>())
                out.push_back(*m.data.template As<T>());
        return out;
    }
    // Announces a stage of which only the type is set; everything else keeps Data_Stage's
    // defaults.
    static void Ready(Type_Stage type)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage>();
        ready->StageData->StageType = type;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    // Only the skill's type matters to the speed button's tests; the other arguments are the same
    // for every call.
    static void ActionSkill(Type_Skill type)
    {
        auto skill = std::make_shared<Msg_BattleSkill>();
        skill->SkillData = std::make_shared<Data_Skill>(30, type, 101, 0, 1, nullptr);
        Send(ID::Event_Battle_ActionSkill, engine::Payload(skill));
    }
    // The default of -1 tells a key that was never stored from a stored 0.
    static int32_t Stored(SaveManager::Key key) { return SaveManager::GetInt(key, -1); }

protected:
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::GameObject> _hud;
};

// No frame runs between Build and the checks, so the speed has to be applied and announced while
// the button is being made. The value 7 is outside the three speeds and has to fall back to x1,
// announced as 0.
TEST_F(ControlsTest, TheStoredSpeedStartsTheBattleWithItsImage)
{
    struct Case
    {
        int32_t stored;
        float scale;
        bool image1; // x1.4
        bool image2; // x1.8
    };
    for (const Case& c : {Case{0, 1.0f, false, false}, Case{1, 1.4f, true, false}, Case{2, 1.8f, false, true},
                          Case{7, 1.0f, false, false}}) // a value the setting should not hold
    {
        SCOPED_TRACE(c.stored);
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, c.stored);
        Build();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale);
        EXPECT_EQ(Shown(Speed()->EnableImage1), c.image1);
        EXPECT_EQ(Shown(Speed()->EnableImage2), c.image2);
        // Announced at once, as the setting's number.
        EXPECT_EQ(Values<int32_t>(ID::Event_Battle_SetGameSpeedUp), std::vector<int32_t>{c.stored == 7 ? 0 : c.stored});
    }
}

TEST_F(ControlsTest, ThreeClicksFromX18ComeBackThroughX1AndX14StoringEach)
{
    // Starting from the last speed puts the wrap-around first: 2 goes to 0, then 1, then back to
    // 2.
    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 2);
    Build();
    // That update announces the speed once more; left pending, it would add a second value to a
    // step's list.
    RunFrames(20); // past the update 0.2 s after the start
    struct Step
    {
        int32_t stored;
        float scale;
        bool image1;
        bool image2;
    };
    for (const Step& s : {Step{0, 1.0f, false, false}, Step{1, 1.4f, true, false}, Step{2, 1.8f, false, true}})
    {
        SCOPED_TRACE(s.stored);
        // Each step then sees only its own click's announcement and sound.
        recorder->Clear();
        Click(Speed()->GameObject());
        EXPECT_EQ(Stored(SaveManager::Key::InGame_SpeedUp), s.stored);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), s.scale);
        EXPECT_EQ(Shown(Speed()->EnableImage1), s.image1);
        EXPECT_EQ(Shown(Speed()->EnableImage2), s.image2);
        EXPECT_EQ(Values<int32_t>(ID::Event_Battle_SetGameSpeedUp), std::vector<int32_t>{s.stored});
        EXPECT_EQ(Values<Audio>(ID::Call_Audio_PlayFX), std::vector<Audio>{Audio::ui_button});
    }
}

// Only an awakening skill at x1.8 changes anything. x1.4 is already the lowered speed, x1 must not
// be raised to it, and an active skill keeps x1.8.
TEST_F(ControlsTest, AnAwakeningSkillAtX18RunsAtX14UntilTheNextSkillEnd)
{
    struct Case
    {
        int32_t stored;
        Type_Skill skill;
        float during;
        float after;
    };
    for (const Case& c : {Case{2, Type_Skill::Awaken, 1.4f, 1.8f}, Case{2, Type_Skill::Active, 1.8f, 1.8f},
                          Case{1, Type_Skill::Awaken, 1.4f, 1.4f}, Case{0, Type_Skill::Awaken, 1.0f, 1.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.stored << " " << EnumToString(c.skill));
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, c.stored);
        Build();
        ActionSkill(c.skill);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.during);
        // Sent in every case, also where nothing was lowered, to show that the end of a skill
        // brings back the chosen speed and no other.
        Send(ID::Event_Battle_SkillActionEnd);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.after);
        // The lowered speed is never stored, and the button keeps the chosen one.
        EXPECT_EQ(Stored(SaveManager::Key::InGame_SpeedUp), c.stored);
        EXPECT_EQ(static_cast<int32_t>(Speed()->Speed()), c.stored);
    }
}

// The speed applications after the start keep the pauses of others open; the one when the
// button is made closes what an earlier scene's result left.
TEST_F(ControlsTest, PausesSurviveTheSpeedButtonsLaterApplications)
{
    // Each `change` makes the button apply its speed again while a pause is open. The speed must
    // stay hidden until the pause ends and then be `resumed`: a click at x1.8, for example, wraps
    // to x1, so the game resumes at 1.0.
    struct Case
    {
        const char* name;
        void (*change)(ControlsTest&);
        float resumed; // the speed once the pause is over
    };
    const std::vector<Case> cases = {
        {"the update 0.2 s after the start", [](ControlsTest& t) { t.RunFrames(20); }, 1.8f},
        {"a skill's end", [](ControlsTest&) { Send(ID::Event_Battle_SkillActionEnd); }, 1.8f},
        {"an awakening skill", [](ControlsTest&) { ActionSkill(Type_Skill::Awaken); }, 1.4f},
        {"a click", [](ControlsTest& t) { t.Click(t.Speed()->GameObject()); }, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 2);
        // Taken before the button exists, so making the button has to close it.
        TimeManager::Pause(); // a previous round's result
        Build();
        EXPECT_FALSE(TimeManager::IsPause());
        RunFrames(1);
        // Taken after the button was made, so this pause belongs to someone else and has to
        // survive `change`.
        TimeManager::Pause(); // the loading screen's, a graph's or the pause window's
        c.change(*this);
        EXPECT_TRUE(TimeManager::IsPause());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        // One Resume is enough, which shows that the earlier round's pause was really dropped in
        // Build and is not still being counted.
        TimeManager::Resume();
        EXPECT_FALSE(TimeManager::IsPause());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.resumed);
    }
}

// In a battle scene as the presentation builds it: the loading screen pauses as the scene's
// loading call arrives, and the speed button's update 0.2 s after its start leaves that pause.
TEST_F(ControlsTest, TheLoadingScreensPauseSurvivesTheSpeedButtonsUpdateAfterItsStart)
{
    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 2);
    BattleScenes::Register(*engine);
    BattleViewInstaller::Install();
    engine->LoadScene(EnumToString(SceneName::BattleStageScene), true); // beside the bus runner
    // Queued, not immediate: it arrives in one of the frames below, after the scene has been
    // loaded.
    MessageManager::SendMessage(ID::Call_Battle_LoadingStart,
                                engine::Payload(std::make_shared<Msg_BattleStageReady>()));
    RunFrames(15); // 0.25 s: past the update, before the loading screen's ready call
    // The first 2 comes from the making of the button, the second from its later update; without
    // the second, the pause below would prove nothing.
    EXPECT_EQ(Values<int32_t>(ID::Event_Battle_SetGameSpeedUp), (std::vector<int32_t>{2, 2}));
    EXPECT_TRUE(TimeManager::IsPause());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // The chosen speed is kept apart from the engine's scale, which is 0 during the pause, so it
    // is there to return to on resuming.
    EXPECT_FLOAT_EQ(TimeManager::CurrentTimeScale(), 1.8f);
    // Installers and hooks are registered globally and would otherwise take part in later tests'
    // scenes.
    BattleScenes::ClearInstallers();
    BattleUnitTemplates::ClearComponentHooks();
}

// The third case is the one to watch: with automatic next play on, a stored 0 still starts the
// battle with auto-play on, and the setting is overwritten with 1. One announcement is expected,
// whatever the outcome.
TEST_F(ControlsTest, TheToggleAppliesTheStoredAutoPlayWhenItStarts)
{
    struct Case
    {
        int32_t stored;
        bool autoNext; // automatic next-stage play
        bool on;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{0, true, true}})
    {
        SCOPED_TRACE(testing::Message() << c.stored << (c.autoNext ? " auto next" : ""));
        SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, c.stored);
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::StageAutoNextPlay, engine::Payload(c.autoNext));
        Build();
        EXPECT_FALSE(Shown(Auto()->EnableImage)); // hidden until it starts
        // The toggle applies its setting only once frames run, unlike the speed button, whose
        // speed is in force right after Build.
        RunFrames(2);
        EXPECT_EQ(Values<bool>(ID::Event_Battle_AutoPlay), std::vector<bool>{c.on});
        EXPECT_EQ(Shown(Auto()->EnableImage), c.on);
        EXPECT_EQ(Stored(SaveManager::Key::InGame_Auto_v2), c.on ? 1 : 0);
    }
}

// Starts from off, so the first click switches on and the second off. The setting, the
// announcement and the picture are checked together because each could go astray alone.
TEST_F(ControlsTest, ClicksSwitchAutoPlayAndStoreIt)
{
    SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, 0);
    Build();
    RunFrames(2);
    for (const bool on : {true, false})
    {
        recorder->Clear();
        ClickAndWait(Auto()->GameObject());
        EXPECT_EQ(Stored(SaveManager::Key::InGame_Auto_v2), on ? 1 : 0);
        EXPECT_EQ(Values<bool>(ID::Event_Battle_AutoPlay), std::vector<bool>{on});
        EXPECT_EQ(Shown(Auto()->EnableImage), on);
    }
}

TEST_F(ControlsTest, AStoryStageHidesTheToggleAndPlaysWithoutAutoPlayLeavingTheSetting)
{
    SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, 1);
    Build();
    RunFrames(2);
    recorder->Clear();
    // The ordinary stage comes first as the counterpart: it neither hides the toggle nor announces
    // anything, so what follows is due to the story stage alone.
    Ready(Type_Stage::Beginner);
    RunFrames(1);
    EXPECT_TRUE(Auto()->GameObject().ActiveSelf());
    EXPECT_TRUE(Values<bool>(ID::Event_Battle_AutoPlay).empty());

    Ready(Type_Stage::StoryStage);
    RunFrames(1);
    EXPECT_FALSE(Auto()->GameObject().ActiveSelf());
    EXPECT_EQ(Values<bool>(ID::Event_Battle_AutoPlay), std::vector<bool>{false});
    // Auto-play is off for this battle only; storing that would lose the player's choice for the
    // next normal stage.
    EXPECT_EQ(Stored(SaveManager::Key::InGame_Auto_v2), 1);

    // The next normal stage starts with the stored value.
    Build();
    RunFrames(2);
    EXPECT_EQ(Values<bool>(ID::Event_Battle_AutoPlay), std::vector<bool>{true});
}

TEST_F(ControlsTest, TheRepeatToggleShowsOnlyWhenAFurtherRunIsPossible)
{
    using Key = UIStateInfoManager::Key;
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The game event keeper answers at once, with no running event.
    auto* events = engine::GameObject::Create("Events")->AddComponent<BusRecorder>(
        std::vector<MessageID>{ID::Request_GameEvent_List});
    events->SetReaction([](BusRecorder& self, const BusRecorder::Received&) {
        self.SendMessageImmediate(ID::Response_GameEvent_List,
                                  std::make_shared<std::vector<EventController::GameEventInfo>>());
    });
    // `stored` has three states: on, off, and absent when nothing was ever asked. `image` matters
    // only where `shown` is true, since a hidden toggle's picture is not checked.
    struct Case
    {
        const char* why;
        Type_Stage type;
        int32_t world;
        int32_t cost;
        std::optional<bool> stored; // StageAutoNextPlay before the battle
        bool shown;
        bool image;
    };
    const Case cases[] = {
        {"a repeatable stage, repeat never asked", Type_Stage::Beginner, 1, 5, std::nullopt, true, false},
        {"repeat asked on the ready panel", Type_Stage::Expert, 1, 5, true, true, true},
        {"story stages repeat too", Type_Stage::Story, 1, 5, false, true, false},
        {"a story battle never", Type_Stage::StoryStage, 1, 0, true, false, false},
        {"the next run costs more than the stamina", Type_Stage::Beginner, 1, 30, true, false, false},
        {"a guild raid has no next run", Type_Stage::GuildRaid, 1, 0, true, false, false},
        {"one event play left today", Type_Stage::Beginner, 100, 5, true, false, false},
    };
    // With the 2 plays already made today, the limit of 3 leaves one, which the coming battle uses
    // up; the event stage in the last case therefore has no further run.
    store.SetInfo(Key::MaxEventStagePlayCount, engine::Payload(3));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Drops what the case before has left, so that the first case really starts with no entry.
        store.Remove(Key::StageAutoNextPlay);
        if (c.stored)
            store.SetInfo(Key::StageAutoNextPlay, engine::Payload(*c.stored));
        Build(true);
        RunFrames(2);
        auto* toggle = _hud->FindInChildren("UIBattle_Button_Repeat")->GetComponent<UIBattle_Button_Repeat>();
        EXPECT_FALSE(toggle->GameObject().ActiveSelf()) << "hidden until the battle is ready";
        Network::UserInfo login;
        // Enough for a cost of 5, too little for the case that needs 30.
        login.heart = 20;
        login.max_heart = 100;
        login.daily_play_event_stage = 2;
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->UserData = std::make_shared<Data_User>();
        ready->UserData->SetLoginData(login);
        ready->StageData = std::make_shared<Data_Stage>();
        ready->StageData->StageType = c.type;
        ready->StageData->WorldID = c.world;
        ready->StageData->NeedEnergy = c.cost;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
        RunFrames(1);
        EXPECT_EQ(toggle->GameObject().ActiveSelf(), c.shown);
        if (c.shown)
            EXPECT_EQ(toggle->EnableImage->ActiveSelf(), c.image);
        // The fallback is true on purpose: if the entry were still missing, an expected off would
        // fail here instead of passing by accident. Cases that hide the toggle keep a stored
        // request as it was.
        EXPECT_EQ(store.GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true), c.stored.value_or(false))
            << "an absent request is stored as off";
    }

    // Switching on asks the repeat and forgets an earlier end; switching off ends the series
    // after this battle.
    auto* toggle = _hud->FindInChildren("UIBattle_Button_Repeat")->GetComponent<UIBattle_Button_Repeat>();
    // The last case left the toggle hidden and its request on, so the state for the clicks is set
    // by hand: shown, off, and with an earlier end reason that switching on has to remove.
    toggle->GameObject().SetActive(true);
    toggle->EnableImage->SetActive(false);
    store.SetInfo(Key::StageAutoNextPlay, engine::Payload(false));
    store.SetInfo(Key::StageAutoNextPlayRewardShow, engine::Payload(AutoNextResultType::Normal));
    ClickAndWait(toggle->GameObject());
    EXPECT_TRUE(toggle->EnableImage->ActiveSelf());
    EXPECT_TRUE(store.GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false));
    EXPECT_FALSE(store.ContainsKey(Key::StageAutoNextPlayRewardShow));
    // Switching off leaves the request standing and records Stop as the reason, so the series ends
    // after the battle instead of in the middle of it.
    ClickAndWait(toggle->GameObject());
    EXPECT_FALSE(toggle->EnableImage->ActiveSelf());
    const engine::Payload reason = store.GetInfo(Key::StageAutoNextPlayRewardShow);
    ASSERT_TRUE(reason.As<AutoNextResultType>());
    EXPECT_EQ(*reason.As<AutoNextResultType>(), AutoNextResultType::Stop);
    EXPECT_TRUE(store.GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false)) << "the current battle goes on";
}

// Hides first because the canvas is built shown. Both objects are checked right after each
// message, with no frame between, so the switch has to act as the message arrives.
TEST_F(ControlsTest, TheCanvasSwitchHidesAndShowsTheHudAndItsCameraTogether)
{
    engine::GameObject* view = engine::GameObject::Create("BattleView");
    engine::GameObject* camera = engine::GameObject::Create("UICamera");
    engine::GameObject* ui = BattleControlsInstaller::InstallCanvas(view, camera);
    for (const bool shown : {false, true})
    {
        Send(shown ? ID::Call_Battle_ShowCanvas : ID::Call_Battle_HideCanvas);
        EXPECT_EQ(ui->ActiveSelf(), shown);
        EXPECT_EQ(camera->ActiveSelf(), shown);
    }
}

/// The pause window and its popup on the real window stack.
class PausePopupTest : public ControlsTest
{
public:
    // The template and the window stack are in place before the first click can ask for the popup.
    // The recorder is cleared last, so the controls' start-up messages do not count in the tests.
    PausePopupTest()
    {
        BattleControlsInstaller::RegisterTemplates();
        _windows = engine::GameObject::Create("Windows");
        _windows->AddComponent<UILoader>();
        Build();
        RunFrames(2);
        recorder->Clear();
    }
    // Pauses are global and counted, and a test may end with the popup still open. The loop gives
    // back as many as are left, so the next test starts with time running.
    ~PausePopupTest() override
    {
        while (TimeManager::IsPause())
            TimeManager::Resume();
    }

    /// Pauses through the pause button and waits for the popup.
    engine::GameObject* OpenPopup()
    {
        // The base class is enough here, as only the button's object is needed.
        Click(Control<UIButtonBase>("UIBattle_Button_Pause")->GameObject());
        RunFrames(3);
        // Goes from the last child back, so the newest popup is found even if an earlier one were
        // still on the stack. Returns null when none has opened, which callers have to check
        // before using Part.
        for (size_t i = _windows->ChildCount(); i > 0; --i)
            if (engine::GameObject* window = _windows->GetChild(i - 1); window->Name().starts_with("UIInGamePause"))
                return window;
        return nullptr;
    }
    static engine::GameObject& Part(engine::GameObject* popup, const char* name)
    {
        return *popup->FindInChildren(name);
    }

private:
    engine::Ref<engine::GameObject> _windows;
};

// Two pauses are open in each case, the graph's and the window's. However the popup goes away, the
// window must give back exactly the one it took: none would freeze the game, two would end the
// graph's pause early.
TEST_F(PausePopupTest, ThePopupsCloseResumesOncePerPauseTakenLeavingOtherPausesOpen)
{
    struct Case
    {
        const char* name;
        void (*close)(PausePopupTest&, engine::GameObject* popup);
    };
    const std::vector<Case> cases = {
        {"the close button", [](PausePopupTest& t, engine::GameObject* p) { t.Click(Part(p, "ResumeButton")); }},
        {"the frame's X", [](PausePopupTest& t, engine::GameObject* p) { t.Click(Part(p, "CloseButton")); }},
        {"the back key's pop", [](PausePopupTest&, engine::GameObject*) { Send(ID::Call_UI_Pop); }},
        {"a Hidden before the Hide", [](PausePopupTest&, engine::GameObject*) {
             // Three signs of the same closing, in an unusual order. Only the first may resume; a
             // Resume for each would use up the graph's pause too.
             Send(ID::Event_UI_Hidden, engine::Payload(std::string(UIBattlePauseWindow::PopupName)));
             Send(ID::Hide_Battle_Pause);
             Send(ID::Call_UI_Pop);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TimeManager::Pause(); // a skill graph's pause, open under the popup
        engine::GameObject* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PauseWindow()->HeldPauses(), 1);
        c.close(*this, popup);
        RunFrames(4);
        EXPECT_EQ(PauseWindow()->HeldPauses(), 0);
        EXPECT_TRUE(TimeManager::IsPause()) << "the graph's pause was resumed too";
        // Ends the graph's pause; nothing may be left open after it.
        TimeManager::Resume();
        EXPECT_FALSE(TimeManager::IsPause());
        RunFrames(30); // the buttons' repeat guard
    }
}

// Another window closing over the popup, such as the settings, also reports itself hidden. The
// pause window has to compare the name and keep its pause.
TEST_F(PausePopupTest, OnlyAnotherWindowsHiddenLeavesThePauseOpen)
{
    OpenPopup();
    Send(ID::Event_UI_Hidden, engine::Payload(std::string("UISetting")));
    EXPECT_EQ(PauseWindow()->HeldPauses(), 1);
    EXPECT_TRUE(TimeManager::IsPause());
}

// The ordinary match runs first, so the button must be able to appear after a popup that did not
// show it.
TEST_F(PausePopupTest, TheSkipShowsOnlyInA3v3MatchAndActsOnce)
{
    for (const bool match : {false, true})
    {
        SCOPED_TRACE(match);
        auto ready = std::make_shared<Msg_BattlePvPReady>();
        ready->PvP3vs3 = match;
        Send(ID::Call_PvPBattle_Ready, engine::Payload(ready));
        recorder->Clear();
        engine::GameObject* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        const auto pushes = Values<std::string>(ID::Call_UI_Push_Popup);
        EXPECT_EQ(pushes, std::vector<std::string>{"UIInGamePause"});
        engine::GameObject& skip = Part(popup, "SkipButton");
        EXPECT_EQ(skip.ActiveSelf(), match);
        if (match)
        {
            ClickAndWait(skip);
            // The repeat guard has run out by now, so it is the skip itself that has to refuse the
            // second click.
            ClickAndWait(skip);
            EXPECT_EQ(recorder->Count(ID::Call_PvP3vs3_BattleSkip), 1u);
        }
        // Closes the popup, so that the next round opens its own with the new match's state.
        Send(ID::Call_UI_Pop);
        RunFrames(30); // the pause button's repeat guard
    }
}

TEST_F(PausePopupTest, ExitLeavesTheBattleAndOptionsOpenOverThePopup)
{
    engine::GameObject* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Forgets the pause popup's own push, leaving the options window as the only one expected
    // below.
    recorder->Clear();
    ClickAndWait(Part(popup, "LobbyButton"));
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Click_Exit), 1u);
    ClickAndWait(Part(popup, "OptionButton"));
    EXPECT_EQ(Values<std::string>(ID::Call_UI_Push_Popup), std::vector<std::string>{"UISetting"});
    // The options open on top and the popup stays beneath them, so its pause must still be held,
    // once.
    EXPECT_EQ(PauseWindow()->HeldPauses(), 1);
}

} // namespace
