// The battle direction: the phase start notice, the monsters' entrances with the boss turn
// announcement, the screen transition, the PvP buff announcement, the opening banner and the
// stage notice that starts the battle.

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "game/Audio.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/hud/DirectionTestSupport.h"
#include "battle/view/hud/UIBattlePvPDirection.h"
#include "battle/view/hud/UIStageNotice.h"
#include "battle/view/hud/UIBattleStageStartAction.h"
#include "battle/view/hud/UIBattleStageDirection.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

// Builds a stage direction with its two figures and one phase piece, and records the messages it
// sends. Ready and Entrances drive it by message alone, as the battle would, and the tests compare
// the recorded ids and the active state of the figures.
class StageDirectionTest : public BattleTest
{
protected:
    StageDirectionTest()
    {
        // Only the ids listed here show up in the recorder, so the exact comparisons of Ids()
        // below ignore other traffic such as Event_Battle_EnterBossPhase. A message a test sends
        // itself is recorded too if it is listed.
        Record({ID::Event_Battle_BeginePhaseNotice, ID::Event_Battle_EndedPhaseNotice,
                ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Evnet_Battle_TurnDecision, ID::Call_Audio_PlayFX,
                ID::Event_Battle_ScreenIn_End, ID::Event_Battle_ScreenOut_End});
        engine::GameObject* root = engine::GameObject::Create("Direction");
        // The root stays inactive until the figures and the piece list are set, so the component
        // wakes with its references in place.
        root->SetActive(false);
        direction = root->AddComponent<UIBattleStageDirection>();
        const direction_testing::Figures figures = direction_testing::AddFigures(*direction, root);
        turn = figures.turn;
        screen = figures.screen;
        piece = engine::GameObject::Create("Piece", root);
        direction->DirectionUIList = {engine::Ref<engine::GameObject>(piece)};
        root->SetActive(true);
        // One frame lets the component start; clearing afterwards keeps anything sent during the
        // setup out of the tests' expected lists.
        RunFrames(1);
        recorder->Clear();
    }

    /// The ready call with the team power and the monster power (in the power test through a
    /// stand-in team whose power is fixed).
    void Ready(std::shared_ptr<Data_Team_Valkyrie> team, std::shared_ptr<Data_Stage> stage)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->AllyTeamData = std::move(team);
        ready->StageData = std::move(stage);
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    // Sends all the begins before the first end, so n entrances are open together and only the
    // last end closes them. For n = 2 the order is begin, begin, end, end.
    void Entrances(int n)
    {
        for (int i = 0; i < n; ++i)
            Send(ID::Event_Battle_MonsterAearDirectionBegin);
        for (int i = 0; i < n; ++i)
            Send(ID::Event_Battle_MonsterAearDirectionEnd);
    }

    UIBattleStageDirection* direction = nullptr;
    engine::skeleton::SkeletonGraphic* turn = nullptr;
    engine::skeleton::SkeletonGraphic* screen = nullptr;
    engine::GameObject* piece = nullptr;
};

// Runs an ordinary phase and then a boss phase on the same direction. The first must report the
// end of the entrances with no announcement; the second must hold that report back until the turn
// figure has played.
TEST_F(StageDirectionTest, ABossPhaseAnnouncesWhoMovesFirstAndAnOtherPhaseStartsAtOnce)
{
    // Empty team and stage: both powers 0, a tie, so the player's side moves first.
    Ready(std::make_shared<Data_Team_Valkyrie>(0, 1), std::make_shared<Data_Stage>());
    EXPECT_TRUE(direction->AllyTurn());

    Entrances(2);
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_Battle_AllMonsterAearDirectionEnd}));
    EXPECT_FALSE(turn->GameObject().ActiveSelf());

    recorder->Clear();
    Send(ID::Event_Battle_EnterBossPhase);
    Entrances(1);
    RunFrames(1);
    // An assert, because the next lines index the first two messages. The phase end must not be in
    // the list yet: it follows only after the 0.5 second "my_turn" animation.
    ASSERT_EQ(recorder->Ids(), (std::vector<ID>{ID::Evnet_Battle_TurnDecision, ID::Call_Audio_PlayFX}));
    // The decision carries true for the player's side, matching AllyTurn() above.
    EXPECT_EQ(recorder->Messages()[0].data.ValueOr<bool>(false), true);
    EXPECT_EQ(recorder->Messages()[1].data.ValueOr<Audio>(Audio::None), Audio::ingame_effect_ally_turn);
    EXPECT_TRUE(turn->GameObject().ActiveSelf());
    EXPECT_EQ(turn->CurrentAnimationName(), "my_turn");

    // The phase starts when the announcement has played.
    ASSERT_TRUE(RunUntil(60, [&] { return recorder->Count(ID::Event_Battle_AllMonsterAearDirectionEnd) > 0; }));
    EXPECT_FALSE(turn->GameObject().ActiveSelf());
}

// Counts ended deals within a phase: the first and third must send nothing, the second both
// notices, in one frame. The end of the entrances starts the count anew.
TEST_F(StageDirectionTest, OnlyTheSecondEndedDealOfAPhaseSendsTheStartNotice)
{
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    // The message just sent is itself on the recorded list, so it is dropped before the deals are
    // compared.
    recorder->Clear();
    for (int deal = 1; deal <= 3; ++deal)
    {
        // The payload alternates 2, 8, 2 over the three deals, so the second deal is also the only
        // one carrying 8.
        Send(ID::Event_Battle_EndedCardIssue, engine::Payload(deal % 2 ? 2 : 8));
        RunFrames(1);
        const std::vector<ID> expected =
            deal == 2 ? std::vector<ID>{ID::Event_Battle_BeginePhaseNotice, ID::Event_Battle_EndedPhaseNotice}
                      : std::vector<ID>{};
        EXPECT_EQ(recorder->Ids(), expected) << "deal " << deal;
        recorder->Clear();
    }
    // The next phase counts again.
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    // Both deals go out without a frame between them, which must still count as two and give a
    // single notice.
    Send(ID::Event_Battle_EndedCardIssue, engine::Payload(2));
    Send(ID::Event_Battle_EndedCardIssue, engine::Payload(8));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndedPhaseNotice), 1u);
}

// Each case starts one transition, waits for its end message and then looks at whether the figure
// is still shown. The screen figure's "in" and "out" animations last 0.3 seconds each.
TEST_F(StageDirectionTest, TheScreenTransitionReportsItsEndAndKeepsTheEffectWhenAsked)
{
    struct Case
    {
        ID call;
        engine::Payload payload;
        ID end;
        bool effectStays;
    };
    // The first two rows differ only in the payload: true leaves the figure active after the
    // screen-in, while an empty payload hides it, as the screen-out does.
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
        // Half a second more, longer than either animation, shows that the end is reported once
        // and not again while the kept figure stays active.
        RunFrames(30);
        EXPECT_EQ(recorder->Count(c.end), 1u);
    }
}

TEST_F(StageDirectionTest, PhasePiecesShowAtThePhaseStartAndHideAfterItsEnd)
{
    EXPECT_FALSE(piece->ActiveSelf());
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    EXPECT_TRUE(piece->ActiveSelf());
    // The end of the phase must not hide the piece at once, hence the check directly after the
    // send. The 20 frames below are a third of a second at 60 frames a second, comfortably past
    // the delay.
    Send(ID::Event_Battle_StagePhaseEnd);
    EXPECT_TRUE(piece->ActiveSelf());
    RunFrames(20); // 0.2 s of game time
    EXPECT_FALSE(piece->ActiveSelf());
}

class PvPDirectionTest : public BattleTest
{
};

// Sends the buff call twice to one direction. The first shows the announcement and text 0; the
// second must go straight to the notice with text 1, yet still send both the begin and the end
// event.
TEST_F(PvPDirectionTest, ASecondBuffDirectionSkipsTheAnnouncementAndShowsNoticeOne)
{
    Record({ID::Event_PvPBattle_BeginBuffDirection, ID::Event_PvPBattle_EndBuffDirection});
    engine::GameObject* root = engine::GameObject::Create("PvPDirection");
    root->SetActive(false);
    auto* direction = root->AddComponent<UIBattlePvPDirection>();
    engine::GameObject* announcement = engine::GameObject::Create("Announcement", root);
    engine::GameObject* notice = engine::GameObject::Create("Notice", root);
    engine::GameObject* text0 = engine::GameObject::Create("Text0", notice);
    engine::GameObject* text1 = engine::GameObject::Create("Text1", notice);
    // Both start hidden, so finding one active later means the direction switched it on.
    for (auto* o : {announcement, notice})
        o->SetActive(false);
    direction->PvPBuffDirection = announcement;
    direction->PvPBuffNotice = notice;
    direction->PvPBuffNoticeText = {engine::Ref<engine::GameObject>(text0), engine::Ref<engine::GameObject>(text1)};
    root->SetActive(true);

    Send(ID::Call_PvPBattle_BuffDirection);
    EXPECT_TRUE(announcement->ActiveSelf());
    ASSERT_TRUE(RunUntil(10, [&] { return recorder->Count(ID::Event_PvPBattle_EndBuffDirection) > 0; }));
    EXPECT_TRUE(text0->ActiveSelf());
    EXPECT_FALSE(text1->ActiveSelf());

    // The announcement is switched off by hand, so the check after the second call would catch it
    // being shown again. Clearing the recorder makes the next wait look for the second end event,
    // not the first.
    announcement->SetActive(false);
    recorder->Clear();
    Send(ID::Call_PvPBattle_BuffDirection);
    EXPECT_FALSE(announcement->ActiveSelf());
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_FALSE(text0->ActiveSelf());
    EXPECT_TRUE(text1->ActiveSelf());
    ASSERT_TRUE(RunUntil(10, [&] { return recorder->Count(ID::Event_PvPBattle_EndBuffDirection) > 0; }));
    EXPECT_EQ(recorder->Ids(),
              (std::vector<ID>{ID::Event_PvPBattle_BeginBuffDirection, ID::Event_PvPBattle_EndBuffDirection}));
}

class BannerTest : public BattleTest
{
};

// The banner's children must be invisible at first and then reach the alpha each was built with:
// 0.5 for one image, 0 for the other and 1 for the untouched label.
TEST_F(BannerTest, TheOpeningBannerFadesToItsDesignedAlphaTwoSecondsIn)
{
    engine::GameObject* root = engine::GameObject::Create("StartAction");
    root->SetActive(false);
    auto* action = root->AddComponent<UIBattleStageStartAction>();
    engine::GameObject* banner = engine::GameObject::Create("Banner", root);
    auto* half = engine::GameObject::Create("Half", banner)->AddComponent<engine::ui::Image>();
    auto* clear = engine::GameObject::Create("Clear", banner)->AddComponent<engine::ui::Image>();
    auto* label = engine::GameObject::Create("Label", banner)->AddComponent<engine::ui::Text>();
    half->SetAlpha(0.5f);
    clear->SetAlpha(0.0f);
    engine::GameObject* block = engine::GameObject::Create("Block", root);
    action->Block = block;
    // Only the parent is listed, while the alphas checked are those of its children, so the fade
    // has to reach down the hierarchy.
    action->ActionObjectList = {engine::Ref<engine::GameObject>(banner)};
    root->SetActive(true);

    RunFrames(60); // one second: nothing yet
    EXPECT_EQ(half->Alpha(), 0.0f);
    EXPECT_EQ(label->Alpha(), 0.0f);
    // Brings the total to 160 frames, about 2.67 seconds, which leaves 40 frames after the two
    // second mark for the fade to finish. The block must be gone by then as well.
    RunFrames(60 + 40);
    EXPECT_FLOAT_EQ(half->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    EXPECT_EQ(clear->Alpha(), 0.0f);
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(BannerTest, TheStageNoticeStartsTheBattleAfterTwoPointThreeGameSeconds)
{
    Record({ID::Event_Battle_Start});
    auto* notice = engine::GameObject::Create("Notice")->AddComponent<UIStageNotice>();
    (void)notice;
    RunFrames(1); // the notice's first frame
    // Counting starts after the first frame, so the creation of the notice does not add to the
    // measured time.
    const int64_t first = engine::Time::FrameCount();
    ASSERT_TRUE(RunUntil(400, [&] { return recorder->Count(ID::Event_Battle_Start) > 0; }));
    const double seconds = static_cast<double>(engine::Time::FrameCount() - first) / 60.0;
    // 2.3 seconds are 138 frames. The tolerance of 0.06 allows three whole frames either way, so
    // 135 to 141 pass: 135 / 60 = 2.25 is 0.05 off, while 134 / 60 is already about 0.067 off.
    EXPECT_NEAR(seconds, 2.3, 0.06);
}

} // namespace
