// The tutorial's battle HUD: the direction of the scripted battles driven by the tutorial's
// commands, the one-time tooltips, the tutorial buttons and the abnormal-state popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/hud/DirectionTestSupport.h"
#include "battle/view/tutorial/BattleContentOpenCheck.h"
#include "battle/view/tutorial/BattleTutorialHudTemplates.h"
#include "battle/view/tutorial/UIAbnormalState.h"
#include "battle/view/tutorial/UIBattleTooltip.h"
#include "battle/view/tutorial/UIBattleTutorialDirection.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialPlay.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"
#include "tables/Table_Skill_info.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UILoader.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

/// One step per tutorial group the direction tells apart, and one of a group it does not know.
constexpr const char* TutorialSteps = "id,tutorial_id,start_event_key\n"
                                      "11,1,stage1_boss\n"
                                      "21,2,stage2_loading\n"
                                      "51,5,stage3_phase2\n"
                                      "71,7,lobby_enter\n";

// Builds a direction with a small HUD of plain objects in place of the real pieces, and records
// the messages the direction sends. Tests play the part of the tutorial and the battle by sending
// their messages.
class TutorialDirectionTest : public BattleTest
{
protected:
    TutorialDirectionTest()
    {
        tables.Set<Table_Tutorial>(TutorialSteps);
        tables.Load();
        // The recorder keeps only these messages, and the tests compare complete lists, so this
        // set defines what "nothing else was sent" means. The sound call is among them so that an
        // unwanted sound would show up.
        Record({ID::Event_Battle_BeginePhaseNotice, ID::Event_Battle_EndedPhaseNotice,
                ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Evnet_Battle_TurnDecision, ID::Call_Audio_PlayFX,
                ID::Event_Battle_ScreenIn_End, ID::Event_Battle_ScreenOut_End});
        Build();
    }

    /// A new direction over a new HUD, past its first frame, the old one gone.
    void Build()
    {
        // An old direction would still hear the same messages and add its own to the record.
        if (root != nullptr)
            engine::GameObject::Destroy(root);
        root = engine::GameObject::Create("Direction");
        // Kept inactive while the references are set, so that the direction starts up with its
        // whole HUD in place.
        root->SetActive(false);
        direction = root->AddComponent<UIBattleTutorialDirection>();
        const direction_testing::Figures figures = direction_testing::AddFigures(*direction, root);
        turn = figures.turn;
        screen = figures.screen;
        hud = engine::GameObject::Create("InGameUI", root);
        totalDamage = engine::GameObject::Create("TotalDamage", hud);
        phase = engine::GameObject::Create("PhaseNumber", hud);
        piece = engine::GameObject::Create("Piece", hud);
        redeal = engine::GameObject::Create("Redeal", hud);
        direction->InGameUI = hud;
        direction->TotalDamageUI = totalDamage;
        direction->PhaseNumber = phase;
        direction->DirectionUIList = {engine::Ref<engine::GameObject>(piece)};
        direction->ReceiveCardAgainButton = redeal;
        root->SetActive(true);
        RunFrames(1);
        // Drops what was sent during the start-up; a test sees only the answers to its own
        // messages.
        recorder->Clear();
    }

    /// The tutorial names its current step, as its controller does before the battle.
    static void Step(int32_t stepId)
    {
        // The payload is the table row itself. The step ids 11, 21, 51 and 71 belong to the groups
        // 1, 2, 5 and 7.
        Send(ID::Event_Tutorial_CurrentInfo, engine::Payload(Table_Manager::Instance().GetData<Table_Tutorial>(stepId)));
    }

    // These pointers are replaced by each Build, so a copy taken earlier is stale afterwards.
    engine::GameObject* root = nullptr;
    UIBattleTutorialDirection* direction = nullptr;
    engine::skeleton::SkeletonGraphic* turn = nullptr;
    engine::skeleton::SkeletonGraphic* screen = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* totalDamage = nullptr;
    engine::GameObject* phase = nullptr;
    engine::GameObject* piece = nullptr;
    engine::GameObject* redeal = nullptr;
};

// The commands build on each other: ShowPhaseUI comes when the HUD root is already shown, and the
// total damage waits for ShowIngameAllUI. ActiveSelf reads an object's own flag, so the two
// children are judged apart from the root they sit under.
TEST_F(TutorialDirectionTest, TheHudStaysHiddenUntilTheTutorialRevealsEachPiece)
{
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(totalDamage->ActiveSelf());
    EXPECT_FALSE(phase->ActiveSelf());

    struct Case
    {
        ID command;
        bool hud, totalDamage, phase; // shown after the command
    };
    const Case cases[] = {
        {ID::Call_Tutorial_ShowIngameUI, true, false, false},
        {ID::Call_Tutorial_ShowPhaseUI, true, false, true},
        {ID::Call_Tutorial_ShowIngameAllUI, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.command));
        Send(c.command);
        EXPECT_EQ(hud->ActiveSelf(), c.hud);
        EXPECT_EQ(totalDamage->ActiveSelf(), c.totalDamage);
        EXPECT_EQ(phase->ActiveSelf(), c.phase);
    }
    // An awakening's presentation takes the HUD root away for its length.
    Send(ID::Event_Battle_SkillAwakenActionBegin);
    EXPECT_FALSE(hud->ActiveSelf());
    Send(ID::Event_Battle_SkillAwakenActionEnd);
    EXPECT_TRUE(hud->ActiveSelf());
}

// The group of the step's row decides, not the step id, and a later step of another group takes
// the button away again.
TEST_F(TutorialDirectionTest, OnlyAStepOfGroupFiveOffersTheRedealButton)
{
    struct Case
    {
        int32_t step;
        bool shown;
    };
    // Group 5 after group 1 and back: each step decides afresh.
    for (const Case& c : {Case{11, false}, Case{51, true}, Case{21, false}, Case{51, true}, Case{71, false}})
    {
        Step(c.step);
        EXPECT_EQ(redeal->ActiveSelf(), c.shown) << "step " << c.step;
    }
}

// When the last entrance ends, the tutorial group and the boss phase decide what follows: nothing,
// the phase start at once, or the announcement of a turn with the phase start after it.
TEST_F(TutorialDirectionTest, TheEndOfTheLastEntranceFollowsTheTutorialGroup)
{
    struct Case
    {
        const char* what;
        int32_t step; // 0: no step named yet
        bool ready;   // the tutorial battle's ready call has come
        bool boss;
        std::vector<ID> sent;  // on the next frame
        // True when the player's side moves first.
        bool allyTurn;         // the announcement's payload
        const char* animation; // the announcement played, or null
    };
    const Case cases[] = {
        // The script starts the ordinary phases of the first battle itself.
        {"group 1, no boss", 11, true, false, {}, false, nullptr},
        {"group 1, boss", 11, true, true, {ID::Evnet_Battle_TurnDecision}, false, "enemy_turn"},
        {"group 2, no boss", 21, true, false, {ID::Event_Battle_AllMonsterAearDirectionEnd}, false, nullptr},
        {"group 2, boss", 21, true, true, {ID::Evnet_Battle_TurnDecision}, true, "my_turn"},
        {"group 5, no boss", 51, true, false, {ID::Event_Battle_AllMonsterAearDirectionEnd}, false, nullptr},
        // The ready call of group 5 gives the enemy the first move although it starts true.
        {"group 5, boss", 51, true, true, {ID::Evnet_Battle_TurnDecision}, false, "enemy_turn"},
        {"another group, boss", 71, true, true, {}, false, nullptr},
        {"no step, no boss", 0, false, false, {}, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh direction per case, so that no step, boss mark or entrance count is carried
        // over.
        Build();
        // Leaves the direction without any step for the last case, in which even the phase start
        // is not sent.
        if (c.step != 0)
            Step(c.step);
        if (c.ready)
            Send(ID::Call_Battle_Tutorial_Ready, engine::Payload(std::make_shared<Msg_BattleTutorialReady>()));
        if (c.boss)
            Send(ID::Event_Battle_EnterBossPhase);
        // Two entrances: the first end leaves one running and decides nothing.
        Send(ID::Event_Battle_MonsterAearDirectionBegin);
        Send(ID::Event_Battle_MonsterAearDirectionBegin);
        Send(ID::Event_Battle_MonsterAearDirectionEnd);
        // The decision is sent on the frame after the message, so a wrong one would show only
        // after this frame.
        RunFrames(1);
        EXPECT_TRUE(recorder->Ids().empty());
        Send(ID::Event_Battle_MonsterAearDirectionEnd);
        RunFrames(1);
        // Has to stop the case on a mismatch, as the first message is read below.
        ASSERT_EQ(recorder->Ids(), c.sent);
        if (c.animation == nullptr)
        {
            EXPECT_FALSE(turn->GameObject().ActiveSelf());
            // A second more, in case something was only delayed.
            RunFrames(60);
            EXPECT_EQ(recorder->Ids(), c.sent) << "nothing follows";
            continue;
        }
        // The fallback is the opposite of the expected value, so a missing payload or one of
        // another type fails the check instead of passing by chance.
        EXPECT_EQ(recorder->Messages()[0].data.ValueOr<bool>(!c.allyTurn), c.allyTurn);
        EXPECT_TRUE(turn->GameObject().ActiveSelf());
        EXPECT_EQ(turn->CurrentAnimationName(), c.animation);
        // The phase starts once the announcement has played; no sound goes with it.
        ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(ID::Event_Battle_AllMonsterAearDirectionEnd) > 0; }));
        EXPECT_FALSE(turn->GameObject().ActiveSelf());
        RunFrames(60);
        // The exact list also rules out a second phase start and a sound call.
        EXPECT_EQ(recorder->Ids(),
                  (std::vector<ID>{ID::Evnet_Battle_TurnDecision, ID::Event_Battle_AllMonsterAearDirectionEnd}));
    }
}

// Both messages leave the HUD untouched in the frame they arrive in and show it in the next one.
// The end comes second in the loop because the checks after it need a phase that has just ended.
TEST_F(TutorialDirectionTest, EveryPhaseStartAndEndBringsTheHudRootAndTheCounterBackOneFrameLater)
{
    for (ID phaseMessage : {ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Event_Battle_StagePhaseEnd})
    {
        SCOPED_TRACE(EnumToString(phaseMessage));
        // Hidden by hand, so that becoming visible can only come from the message.
        hud->SetActive(false);
        totalDamage->SetActive(false);
        Send(phaseMessage);
        EXPECT_FALSE(hud->ActiveSelf());
        EXPECT_FALSE(totalDamage->ActiveSelf());
        RunFrames(1);
        EXPECT_TRUE(hud->ActiveSelf());
        EXPECT_TRUE(totalDamage->ActiveSelf());
    }
    // The phase end hides the phase pieces 0.2 s later; the next start shows them at once.
    EXPECT_TRUE(piece->ActiveSelf());
    // 0.2 s is 12 frames at 60 a second; with the one already run in the loop, 13 have passed.
    RunFrames(12);
    EXPECT_FALSE(piece->ActiveSelf());
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    // No frame is run before this check: the phase pieces return at once, unlike the HUD root,
    // which takes a frame.
    EXPECT_TRUE(piece->ActiveSelf());
}

// Nine deals must give three notices. Answering every deal would give nine, and a count that did
// not start over with the phase would reach its second deal just once.
TEST_F(TutorialDirectionTest, EachPhaseSendsItsStartNoticeAfterBothSidesFirstDeals)
{
    // Three phases, three deals each: only the second of each phase counts.
    for (int phaseNumber = 0; phaseNumber < 3; ++phaseNumber)
    {
        Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
        for (int32_t group : {2, 8, 2})
            Send(ID::Event_Battle_EndedCardIssue, engine::Payload(group));
    }
    // The three phases are sent without a frame between them, so their notices must not replace
    // each other.
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_BeginePhaseNotice), 3u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndedPhaseNotice), 3u);
}

// The transition object is shown from the start of the way in until the end of the way out, and
// each half reports its own end when its animation is over.
TEST_F(TutorialDirectionTest, TheScreenTransitionPlaysInAndOutAndReportsEachEnd)
{
    Send(ID::Call_Battle_ScreenIn);
    EXPECT_TRUE(screen->GameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(ID::Event_Battle_ScreenIn_End) > 0; }));
    Send(ID::Call_Battle_ScreenOut);
    ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(ID::Event_Battle_ScreenOut_End) > 0; }));
    EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_Battle_ScreenIn_End, ID::Event_Battle_ScreenOut_End}));
    EXPECT_FALSE(screen->GameObject().ActiveSelf());
}

// Makes the HUD pieces from their registered templates, so these tests cover the builders along
// with the components.
class TutorialHudPiecesTest : public BattleTest
{
protected:
    TutorialHudPiecesTest()
    {
        BattleTutorialHudTemplates::Register();
        SaveManager::SetString(SaveManager::Key::UserID, "7001"); // the seen marks are the player's
    }

    // Returns null when the template is unknown or its root lacks the component. The object
    // belongs to the scene, and a test that makes several destroys them itself.
    template <typename T> static T* Make(const char* templateName)
    {
        engine::GameObject* object = engine::Templates::Instantiate(templateName);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Announces a battle of the given stage; the stage id is the one field of the stage data that
    // is filled in.
    static void Ready(int32_t stageID)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage>();
        ready->StageData->StageID = stageID;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    // True only when the object and its parents are active, so a card under a hidden root does not
    // count as shown. An empty reference gives false.
    static bool Shown(const engine::Ref<engine::GameObject>& object)
    {
        return object.Get() != nullptr && object->ActiveInHierarchy();
    }
    static bool TapTargetShown(UIBattleTooltip& tooltip) { return tooltip.Button->GameObject().ActiveInHierarchy(); }
};

// Stage 1013 opens `Window` and stage 1011 opens `FastPlay`, each once per player; stage 1012 has
// no tooltip. An open tooltip pauses the game until the tap, and the mark kept in the save makes
// the second battle run straight on.
TEST_F(TutorialHudPiecesTest, TheFirstBattleOfATooltipStageWaitsForTheTapAndAReplayRunsAtOnce)
{
    struct Case
    {
        int32_t stage;
        SaveManager::Key seen; // the per-user mark, or none for a stage without a tooltip
        bool window;           // the tooltip shown: `Window`, else `FastPlay`
    };
    const Case cases[] = {
        {1013, SaveManager::Key::InGameToolTip, true},
        {1011, SaveManager::Key::Tutorial_FastPlay, false},
        {1012, SaveManager::Key::None, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stage);
        // Both marks are removed, so the first round of each case is a first battle. The second
        // round lives on the mark the first one left.
        SaveManager::DeleteKey(SaveManager::Key::InGameToolTip);
        SaveManager::DeleteKey(SaveManager::Key::Tutorial_FastPlay);
        for (int battle = 1; battle <= 2; ++battle)
        {
            SCOPED_TRACE(battle == 1 ? "first battle" : "replay");
            auto* tooltip = Make<UIBattleTooltip>(BattleTutorialHudTemplates::TooltipTemplate);
            ASSERT_NE(tooltip, nullptr);
            RunFrames(1);
            EXPECT_FALSE(TapTargetShown(*tooltip));
            bool ran = false;
            // Stands in for the running battle: it is due after 0.1 s of game time, so it fires
            // within the 30 frames below unless the game is paused.
            engine::tween::DelayedCall(0.1f, [&ran] { ran = true; });
            Ready(c.stage);
            const bool opens = battle == 1 && c.seen != SaveManager::Key::None;
            EXPECT_EQ(TimeManager::IsPause(), opens);
            EXPECT_EQ(Shown(tooltip->Window), opens && c.window);
            EXPECT_EQ(Shown(tooltip->FastPlay), opens && !c.window);
            EXPECT_EQ(TapTargetShown(*tooltip), opens);
            // Checked before the tap: the mark is already set while the tooltip is open, so
            // leaving the battle without tapping does not bring it back.
            if (c.seen != SaveManager::Key::None)
                EXPECT_EQ(SaveManager::GetInt(c.seen, 0), 1) << "marked before it shows";
            RunFrames(30);
            EXPECT_EQ(ran, !opens);
            if (opens)
            {
                tooltip->OnClick();
                EXPECT_FALSE(TimeManager::IsPause());
                EXPECT_FALSE(Shown(tooltip->Window));
                EXPECT_FALSE(Shown(tooltip->FastPlay));
                EXPECT_FALSE(TapTargetShown(*tooltip));
                // For stage 1013 the tap switches off the root itself; for stage 1011 the root
                // stays active and just its parts are hidden.
                EXPECT_EQ(tooltip->GameObject().ActiveSelf(), !c.window) << "the stage 1013 tooltip goes whole";
                RunFrames(30);
                EXPECT_TRUE(ran);
            }
            engine::GameObject::Destroy(&tooltip->GameObject());
            RunFrames(1);
        }
    }
}

// Pauses are counted. The other holder has one and the tooltip adds one; the tap returns the
// tooltip's, so the game stays paused until the other holder resumes. A second pause taken by the
// repeated ready call would leave the game paused after the final Resume.
TEST_F(TutorialHudPiecesTest, AnOpenTooltipTakesOnePauseAndGivesBackExactlyThatOne)
{
    auto* tooltip = Make<UIBattleTooltip>(BattleTutorialHudTemplates::TooltipTemplate);
    RunFrames(1);
    TimeManager::Pause(); // held by someone else, say the pause popup
    Ready(1011);
    Ready(1013); // a second ready call while the first tooltip is open takes no further pause
    // The second ready call changes nothing while a tooltip is open, so the stage stays 1011.
    EXPECT_EQ(tooltip->CurrentStageID, 1011);
    tooltip->OnClick();
    EXPECT_TRUE(TimeManager::IsPause());
    // Without this wait the guard would swallow the second tap, and the check after it would prove
    // nothing.
    RunFrames(30); // past the button's repeat guard
    tooltip->OnClick();
    EXPECT_TRUE(TimeManager::IsPause()) << "a tap on a closed tooltip released another's pause";
    TimeManager::Resume();
    EXPECT_FALSE(TimeManager::IsPause());
    // The stage 1013 tooltip was never shown, so its battle still has it to come.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::InGameToolTip, 0), 0);
}

/// A content-open check of the stage flow's kind, with the answer of its Move.
class ScriptedContentOpenCheck : public BattleContentOpenCheck
{
public:
    explicit ScriptedContentOpenCheck(bool moves) : _moves(moves) {}
    // Counts the call before it answers, so a test can tell a check that was asked and said no
    // from one that was not asked.
    bool Move() override
    {
        ++moves;
        return _moves;
    }
    // The number of calls so far, not to be mixed up with `_moves`, the answer that is given.
    int moves = 0;

private:
    bool _moves;
};

// The play button asks the last check it received to move. If that returns true, the button does
// nothing more; if it returns false, or there is no check, the button sends the exit click.
TEST_F(TutorialHudPiecesTest, TheTutorialButtonsEndTheTutorialOrMoveToTheOpenedContentOrLeave)
{
    Record({ID::Call_Tutorial_Stage3End, ID::Event_Battle_Click_Exit});
    auto* end = Make<UIBattle_Button_TutorialEnd>(BattleTutorialHudTemplates::TutorialEndTemplate);
    RunFrames(1);
    end->OnClick();
    RunFrames(1);
    // The whole list is compared, so the end button must not send an exit click as well.
    EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Call_Tutorial_Stage3End}));

    struct Case
    {
        const char* what;
        std::vector<engine::Payload> broadcasts; // Event_Battle_ContentOpenCheck payloads, in order
        bool exits;
    };
    // Shared by two cases, so its count of calls grows over the loop and each case measures the
    // difference from its own start.
    const auto pending = std::make_shared<ScriptedContentOpenCheck>(true);
    const auto nothing = std::make_shared<ScriptedContentOpenCheck>(false);
    const Case cases[] = {
        {"a content is pending", {engine::Payload(pending)}, false},
        {"nothing is pending", {engine::Payload(nothing)}, true},
        {"the check without the stage flow", {engine::Payload(std::make_shared<BattleContentOpenCheck>())}, true},
        {"a payload of another type clears the check", {engine::Payload(pending), engine::Payload(3)}, true},
        {"no check came", {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int movesBefore = pending->moves;
        auto* play = Make<UIBattle_Button_TutorialPlay>(BattleTutorialHudTemplates::TutorialPlayTemplate);
        RunFrames(1);
        // A later broadcast replaces the earlier one, even when its payload is no check. In the
        // fourth case the number 3 therefore removes the pending check, and its Move must not be
        // called.
        for (const engine::Payload& payload : c.broadcasts)
            Send(ID::Event_Battle_ContentOpenCheck, payload);
        recorder->Clear();
        play->OnClick();
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Event_Battle_Click_Exit), c.exits ? 1u : 0u);
        EXPECT_EQ(pending->moves - movesBefore, c.exits ? 0 : 1);
        // A check is remembered by the button that received it; the last case needs a new button
        // that has heard none.
        engine::GameObject::Destroy(&play->GameObject());
        RunFrames(1);
    }
}

// The texts are set after the templates were registered but before they are instantiated, so this
// also shows that a caption is looked up when its template is built.
TEST_F(TutorialHudPiecesTest, EveryCaptionIsTheTextOfItsKeyInThePlayersLanguage)
{
    tables.UseTexts("ui_battle_tooltip_slot\tSLOTS\nui_battle_tooltip_fastplay\tFAST\n"
                    "ui_battle_tutorial_end\tEND\nui_battle_tutorial_play\tPLAY\n"
                    "ui_abnormal_state_title\tEFFECTS\n");
    struct Case
    {
        const char* templateName;
        const char* path; // the captioned object under the template's root; empty: the root
        const char* shown;
    };
    const Case cases[] = {
        {BattleTutorialHudTemplates::TooltipTemplate, "Window", "SLOTS"},
        {BattleTutorialHudTemplates::TooltipTemplate, "FastPlay", "FAST"},
        {BattleTutorialHudTemplates::TutorialEndTemplate, "", "END"},
        {BattleTutorialHudTemplates::TutorialPlayTemplate, "", "PLAY"},
        {BattleTutorialHudTemplates::AbnormalStateTemplate, "Frame/Title", "EFFECTS"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.templateName) + " " + c.path);
        engine::GameObject* root = engine::Templates::Instantiate(c.templateName);
        ASSERT_NE(root, nullptr);
        // An empty path means the root itself, which is captioned directly in the two button
        // templates.
        engine::GameObject* captioned = *c.path != 0 ? root->Find(c.path) : root;
        ASSERT_NE(captioned, nullptr);
        // The argument includes inactive objects, which is needed because the tooltip cards start
        // hidden.
        auto* label = captioned->GetComponentInChildren<engine::ui::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), c.shown);
    }
}

// The keys of a skill are split at "#" and fill the slots from the top. The row with six keys
// fills the four slots and drops the last two, and a payload that is no skill row shows no line.
TEST_F(TutorialHudPiecesTest, TheAbnormalStatePopupShowsOneLinePerKeyUpToItsSlots)
{
    static_assert(BattleTutorialHudTemplates::AbnormalStateSlotCount == 4, "the cases count on four slots");
    // The ids equal the number of keys in their rows.
    tables.Set<Table_Skill_info>("id,skill_condition_expl\n"
                                 "1,cond_stun\n"
                                 "3,cond_stun#cond_burn#cond_guard\n"
                                 "6,cond_stun#cond_burn#cond_guard#cond_slow#cond_mute#cond_bind\n");
    tables.Load();
    tables.UseTexts("cond_stun\tStunned\ncond_burn\tBurning\ncond_guard\tGuarded\ncond_slow\tSlowed\n"
                    "cond_mute\tMuted\ncond_bind\tBound\n");
    Record({ID::Call_Popup_ToPopuppCanvas});
    struct Case
    {
        int32_t skill; // 0: a payload that is no skill row
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {"Stunned"}},
        {3, {"Stunned", "Burning", "Guarded"}},
        {6, {"Stunned", "Burning", "Guarded", "Slowed"}},
        {0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skill);
        auto* popup = Make<UIAbnormalState>(BattleTutorialHudTemplates::AbnormalStateTemplate);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        // Keeps just the message that follows the skill info, so the count of one below belongs to
        // this case.
        recorder->Clear();
        Send(ID::Event_Show_Skill_Condition_Info,
             c.skill != 0 ? engine::Payload(Table_Manager::Instance().GetData<Table_Skill_info>(c.skill))
                          : engine::Payload(std::string("cond_stun")));
        std::vector<std::string> lines;
        // Collects the texts of the active slots in list order, so a gap or a wrong order would
        // fail the comparison too.
        for (const auto& slot : popup->Slots)
            if (slot->GameObject().ActiveSelf())
                lines.push_back(slot->Text->GetText());
        EXPECT_EQ(lines, c.lines);
        RunFrames(1);
        // Expected in the case without a skill row as well: the popup changes its layer whatever
        // the payload is.
        ASSERT_EQ(recorder->Count(ID::Call_Popup_ToPopuppCanvas), 1u);
        const auto element = recorder->Messages()[0].data.As<engine::Ref<engine::GameObject>>();
        // Null when the payload is of another type, which would make the next check read through a
        // null pointer.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Get(), &popup->GameObject()) << "the popup moves itself onto the popup layer";
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

// Runs the whole path from the status button to the popup: the click has the window loader create
// the popup under its own object, and the skill given to SetConditionInfo has to reach it there.
TEST_F(TutorialHudPiecesTest, ASkillsStatusButtonPushesThePopupWhichThenListsTheSkillsEffects)
{
    tables.Set<Table_Skill_info>("id,skill_condition_expl\n1,cond_stun\n");
    tables.Load();
    tables.UseTexts("cond_stun\tStunned\n");
    engine::GameObject* windows = engine::GameObject::Create("Windows");
    windows->AddComponent<UILoader>();
    engine::GameObject* buttonObject = engine::GameObject::Create("Button_Condition");
    // Added before the status button's own component, so the click source is already on the
    // object.
    buttonObject->AddComponent<engine::ui::Button>();
    auto* button = buttonObject->AddComponent<UICommonAbnormalStateButton>();
    RunFrames(1);
    button->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(1));
    button->OnClick();
    UIAbnormalState* popup = nullptr;
    // The popup takes some frames to appear and to receive the skill, so it is searched for again
    // on each try, among inactive objects too. The null test has to come first, as the slots are
    // read through the pointer.
    ASSERT_TRUE(RunUntil(30, [&] {
        popup = windows->GetComponentInChildren<UIAbnormalState>(true);
        return popup != nullptr && popup->Slots[0]->GameObject().ActiveSelf();
    }));
    EXPECT_EQ(popup->Slots[0]->Text->GetText(), "Stunned");
    // One key fills one slot, and the next line stays hidden.
    EXPECT_FALSE(popup->Slots[1]->GameObject().ActiveSelf());
}

} // namespace
