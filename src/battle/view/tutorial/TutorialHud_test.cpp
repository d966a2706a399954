// The tutorial's battle HUD: the direction of the scripted battles driven by the tutorial's
// commands, the one-time tooltips, the tutorial buttons and the abnormal-state popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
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
#include "engine/ui/Text.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"
#include "tables/Table_Skill_info.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

constexpr const char* DirectionFigure = R"({"bones": [{"name": "root"}], "animations": [
    {"name": "my_turn", "duration": 0.5}, {"name": "enemy_turn", "duration": 0.5},
    {"name": "in", "duration": 0.3}, {"name": "out", "duration": 0.3}]})";

/// One step per tutorial group the direction tells apart, and one of a group it does not know.
constexpr const char* TutorialSteps = "id,tutorial_id,start_event_key\n"
                                      "11,1,stage1_boss\n"
                                      "21,2,stage2_loading\n"
                                      "51,5,stage3_phase2\n"
                                      "71,7,lobby_enter\n";

class TutorialDirectionTest : public BattleTest
{
protected:
    TutorialDirectionTest()
    {
        tables.Set<Table_Tutorial>(TutorialSteps);
        tables.Load();
        Record({ID::Event_Battle_BeginePhaseNotice, ID::Event_Battle_EndedPhaseNotice,
                ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Evnet_Battle_TurnDecision, ID::Call_Audio_PlayFX,
                ID::Event_Battle_ScreenIn_End, ID::Event_Battle_ScreenOut_End});
        Build();
    }

    /// A new direction over a new HUD, past its first frame, the old one gone.
    void Build()
    {
        if (root != nullptr)
            engine::GameObject::Destroy(root);
        root = engine::GameObject::Create("Direction");
        root->SetActive(false);
        direction = root->AddComponent<UIBattleTutorialDirection>();
        const auto data = engine::skeleton::SkeletonData::Parse("direction", DirectionFigure);
        for (auto* figure : {&turn, &screen})
        {
            *figure = engine::GameObject::Create("Figure", root)->AddComponent<engine::skeleton::SkeletonGraphic>();
            (*figure)->Initialize(data);
        }
        direction->TurnDirection = turn;
        direction->ScreenFx = screen;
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
        recorder->Clear();
    }

    /// The tutorial names its current step, as its controller does before the battle.
    static void Step(int32_t stepId)
    {
        Send(ID::Event_Tutorial_CurrentInfo, engine::Payload(Table_Manager::Instance().GetData<Table_Tutorial>(stepId)));
    }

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

TEST_F(TutorialDirectionTest, TheEndOfTheLastEntranceFollowsTheTutorialGroup)
{
    struct Case
    {
        const char* what;
        int32_t step; // 0: no step named yet
        bool ready;   // the tutorial battle's ready call has come
        bool boss;
        std::vector<ID> sent;  // on the next frame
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
        Build();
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
        RunFrames(1);
        EXPECT_TRUE(recorder->Ids().empty());
        Send(ID::Event_Battle_MonsterAearDirectionEnd);
        RunFrames(1);
        ASSERT_EQ(recorder->Ids(), c.sent);
        if (c.animation == nullptr)
        {
            EXPECT_FALSE(turn->GameObject().ActiveSelf());
            RunFrames(60);
            EXPECT_EQ(recorder->Ids(), c.sent) << "nothing follows";
            continue;
        }
        EXPECT_EQ(recorder->Messages()[0].data.ValueOr<bool>(!c.allyTurn), c.allyTurn);
        EXPECT_TRUE(turn->GameObject().ActiveSelf());
        EXPECT_EQ(turn->CurrentAnimationName(), c.animation);
        // The phase starts once the announcement has played; no sound goes with it.
        ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(ID::Event_Battle_AllMonsterAearDirectionEnd) > 0; }));
        EXPECT_FALSE(turn->GameObject().ActiveSelf());
        RunFrames(60);
        EXPECT_EQ(recorder->Ids(),
                  (std::vector<ID>{ID::Evnet_Battle_TurnDecision, ID::Event_Battle_AllMonsterAearDirectionEnd}));
    }
}

TEST_F(TutorialDirectionTest, EveryPhaseStartAndEndBringsTheHudRootAndTheCounterBackOneFrameLater)
{
    for (ID phaseMessage : {ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Event_Battle_StagePhaseEnd})
    {
        SCOPED_TRACE(EnumToString(phaseMessage));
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
    RunFrames(12);
    EXPECT_FALSE(piece->ActiveSelf());
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    EXPECT_TRUE(piece->ActiveSelf());
}

TEST_F(TutorialDirectionTest, OnlyTheSecondEndedDealOfAPhaseSendsTheStartNotice)
{
    for (int phaseNumber = 1; phaseNumber <= 2; ++phaseNumber)
    {
        Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
        recorder->Clear();
        for (int deal = 1; deal <= 3; ++deal)
        {
            Send(ID::Event_Battle_EndedCardIssue, engine::Payload(deal % 2 ? 2 : 8));
            RunFrames(1);
            const std::vector<ID> expected =
                deal == 2 ? std::vector<ID>{ID::Event_Battle_BeginePhaseNotice, ID::Event_Battle_EndedPhaseNotice}
                          : std::vector<ID>{};
            EXPECT_EQ(recorder->Ids(), expected) << "phase " << phaseNumber << ", deal " << deal;
            recorder->Clear();
        }
    }
}

TEST_F(TutorialDirectionTest, TheScreenTransitionReportsItsEndAtOnceAndKeepsTheEffectWhenAsked)
{
    struct Case
    {
        ID call;
        engine::Payload payload;
        ID end;
        bool effectStays;
    };
    const Case cases[] = {
        {ID::Call_Battle_ScreenIn, engine::Payload(true), ID::Event_Battle_ScreenIn_End, true},
        {ID::Call_Battle_ScreenIn, engine::Payload(), ID::Event_Battle_ScreenIn_End, false},
        {ID::Call_Battle_ScreenOut, engine::Payload(), ID::Event_Battle_ScreenOut_End, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.call));
        recorder->Clear();
        Send(c.call, c.payload);
        EXPECT_TRUE(screen->GameObject().ActiveSelf());
        ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(c.end) > 0; }));
        EXPECT_EQ(recorder->Ids(), (std::vector<ID>{c.end}));
        EXPECT_EQ(screen->GameObject().ActiveSelf(), c.effectStays);
        RunFrames(30);
        EXPECT_EQ(recorder->Count(c.end), 1u);
    }
}

} // namespace
