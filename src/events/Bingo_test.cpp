// The bingo panel: the board's rules and animations, the action buttons and the reward popup.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Canvas_Bingo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "events/UIEventPanel_Bingo_Button_AllReward.h"
#include "events/UIEventPanel_Bingo_Effect.h"
#include "events/UIEventPanel_Bingo_Popup.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward_Item.h"
#include "events/UIEventPanel_Bingo_Popup_BasicReward.h"
#include "game/Audio.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/BingoFixture.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "ui/BackKeyController.h"
#include "ui/UICommonRewardSlot.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using M = MessageID;
using bingo_testing::Board;
using Effect = Msg_Canvas_Bingo::Effect_Type;

// Drives the panel through clicks, bus messages and hand-made server replies, and checks what it
// sends through one recorder. The counts run from the recorder's last Clear, so a test clears it
// when it wants to count a single step.
class BingoTest : public bingo_testing::BingoTestOf<ui_testing::UIFrameworkTest>
{
protected:
    BingoTest()
    {
        // Recording starts in the constructor, before a test makes its panel, so the messages of
        // the panel's start are caught too; Load drops them again.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_Audio_PlayFX,
                           M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Request_Get_Canvas,
                           M::Call_Popup_ShowDialog_ImmediatelyComplete, M::Call_Popup_ShowDialog_LackDiamond,
                           M::Call_UI_Push_Popup, M::Call_Message_Delay});
    }

    /// The slots whose effect was asked for, with their kinds, in order.
    std::vector<std::pair<int, Effect>> Effects() const
    {
        std::vector<std::pair<int, Effect>> out;
        // A canvas request without bingo data is skipped, so requests made for other reasons do
        // not count as effects.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Get_Canvas)
                if (const auto msg = m.data.As<Msg_Canvas_Bingo>())
                    out.emplace_back(msg->SelectIndex, msg->effect_Type);
        return out;
    }
    // Requests of every kind travel under one message id, as a pointer to the base packet. The
    // cast picks out those of type P, and a message without a packet counts as none.
    template <class P> size_t Posted() const
    {
        size_t n = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet && std::dynamic_pointer_cast<P>(m.data.As<Network::Packet_Base>()))
                ++n;
        return n;
    }
    /// Loads `board`, as the reply of the panel's first request.
    void Load(const Board& board)
    {
        Reply<Network::Packet_Bingo>(board);
        // Drops what making and loading the panel sent, so a test's counts begin with its own
        // first action.
        recorder->Clear();
    }
    /// A random pick whose reply opens `slot` on `after`, run to its end.
    void RandomPick(int slot, const Board& after, const std::string& rewards = "[]")
    {
        random->OnClick();
        Reply<Network::Packet_BingoSelectCom>(after, "\"bingo_slot\": " + std::to_string(slot) +
                                                         ", \"rewards\": " + rewards);
        RunFrames(120, 1.0 / 60.0);
    }
    // A button counts as dimmed when its dim face is active, the face that keeps taps from the
    // button.
    bool RandomDimmed() const { return Shown(random->RandomButtonDim); }
    bool SelectDimmed() const { return Shown(select->SelectButtonDim); }
    bool ResetDimmed() const { return Shown(reset->ResetButtonDim); }

    BusRecorder* recorder = nullptr;
};

TEST(BingoRules, LinesAndBombNeighbours)
{
    EXPECT_EQ(bingo::LineSlots(0), (std::array<int32_t, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(bingo::LineSlots(4), (std::array<int32_t, 5>{20, 21, 22, 23, 24}));
    EXPECT_EQ(bingo::LineSlots(7), (std::array<int32_t, 5>{2, 7, 12, 17, 22}));
    EXPECT_EQ(bingo::LineSlots(10), (std::array<int32_t, 5>{0, 6, 12, 18, 24}));
    EXPECT_EQ(bingo::LineSlots(11), (std::array<int32_t, 5>{4, 8, 12, 16, 20}));
    const struct
    {
        int slot;
        // Listed as left, right, above, below, without those off the board. Slot 9 ends its row,
        // so 10 is no neighbour although it is the next number. The order is part of the check,
        // since the neighbours open in it.
        std::vector<int32_t> around;
    } bombs[] = {{0, {1, 5}}, {4, {3, 9}}, {24, {23, 19}}, {12, {11, 13, 7, 17}}, {20, {21, 15}}, {9, {8, 4, 14}}};
    for (const auto& bomb : bombs)
        EXPECT_EQ(bingo::BombNeighbours(bomb.slot), bomb.around) << bomb.slot;
}

// Wait k is the eased time at step k + 1 less that at step k. The waits grow from 0.012 to 0.156,
// so the roll slows down towards its target.
TEST(BingoRules, TheRollWaitsEaseOutOverOneSecond)
{
    // The values fit 1 − cos(tπ/20), rounded to three places; the tolerance below allows for that
    // rounding.
    const float expected[] = {0.012f, 0.037f, 0.060f, 0.082f, 0.102f, 0.119f, 0.134f, 0.145f, 0.153f, 0.156f};
    float sum = 0;
    for (int k = 0; k < 10; ++k)
    {
        const float wait =
            UIEventPanel_Bingo_BoxList::easeTest(static_cast<float>(k + 1), 0, 1, 10) -
            UIEventPanel_Bingo_BoxList::easeTest(static_cast<float>(k), 0, 1, 10);
        EXPECT_NEAR(wait, expected[k], 0.0006f) << k;
        sum += wait;
    }
    // The differences cancel out except for the ends of the curve, so the ten waits add up to the
    // full second.
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
}

// Two generators with the same seed give the same numbers, so the test can work out the order on
// its own. It holds as long as RollOrder makes one Range(0, 25) call per attempt.
TEST_F(BingoTest, TheRollDrawsNineOthersInOrderThenTheTarget)
{
    engine::Random::Current().Seed(42);
    engine::Random script(42);
    std::vector<int32_t> expected;
    while (expected.size() < 9)
    {
        const int32_t value = script.Range(0, 25);
        // A repeat or the target itself is thrown away but has still used up a draw. Skipping it
        // in any other way would shift the numbers that follow.
        if (value != 7 && std::find(expected.begin(), expected.end(), value) == expected.end())
            expected.push_back(value);
    }
    // The target is the tenth stop, which matches the ten waits of the roll.
    expected.push_back(7);
    EXPECT_EQ(UIEventPanel_Bingo_BoxList::RollOrder(7), expected);
}

TEST_F(BingoTest, AnAllOpenBoardDimsTheActionsUntilTheClaim)
{
    Make();
    Load(Board::AllOpen());
    RunFrames(3, 0.02);
    EXPECT_TRUE(Shown(board->AllBingoDim));
    EXPECT_TRUE(panel->AllClearBingo);
    EXPECT_TRUE(RandomDimmed() && SelectDimmed() && ResetDimmed());
    // A later refresh keeps them dimmed.
    Send(M::Event_Bingo_Info);
    // The panel gets no new board here; the refresh must not undim the buttons from coins and
    // diamonds alone, which the fixture supplies in plenty.
    EXPECT_TRUE(RandomDimmed() && SelectDimmed() && ResetDimmed());
    // The claim posts, and the fresh board it brings undims them.
    Send(M::Event_Bingo_OnClick_GetReward);
    EXPECT_EQ(Posted<Network::Packet_BingoComplete>(), 1u);
    // The flag falls with the claim itself, before the reply has come.
    EXPECT_FALSE(panel->AllClearBingo);
    // The claim's reply brings a board with every box closed and one finished all-bingo.
    Board fresh;
    fresh.completed = 1;
    Reply<Network::Packet_BingoComplete>(fresh, R"("rewards": [{"type": 2, "id": 0, "amount": 1000}])");
    // Two seconds, enough for the change to the fresh board to finish before the buttons are
    // checked.
    RunFrames(40, 0.05);
    EXPECT_FALSE(Shown(board->AllBingoDim));
    EXPECT_FALSE(RandomDimmed());
    EXPECT_FALSE(SelectDimmed());
    EXPECT_TRUE(ResetDimmed()) << "a fresh board cannot be dealt again";
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
}

// The effect depends on what the board showed before the reply, not on the reply alone. With the
// closed bomb at 0, box 1 was open already and fails, while box 5 was closed and succeeds, though
// both are open in the new board. Picking the opened bomb again makes the bomb and both neighbours
// fail.
TEST_F(BingoTest, RandomPicksOnOpenedBoxesAndBombs)
{
    // Box 6 is open; the bomb at 0 is closed on the board drawn, and 1 is open already.
    const struct
    {
        const char* what;
        // The board on screen when the pick is made; `after` is the one its reply carries.
        Board before;
        Board after;
        int slot;
        std::vector<std::pair<int, Effect>> effects;
        std::vector<Audio> sounds;
    } cases[] = {
        {"an opened box", {{{6, 2}}}, {{{6, 2}}}, 6, {{6, Effect::FAIL}},
         {Audio::ui_effect_bingo_start, Audio::ui_effect_bingo_fail}},
        {"a closed bomb", {{{1, 3}}}, {{{0, 0}, {1, 3}, {5, 4}}}, 0,
         {{0, Effect::BOMB}, {1, Effect::FAIL}, {5, Effect::SUCCESS}},
         {Audio::ui_effect_bingo_start, Audio::ui_effect_bingo_bomb, Audio::ui_effect_bingo_fail,
          Audio::ui_effect_bingo_open}},
        {"an opened bomb", {{{0, 0}, {1, 3}, {5, 4}}}, {{{0, 0}, {1, 3}, {5, 4}}}, 0,
         {{0, Effect::FAIL}, {1, Effect::FAIL}, {5, Effect::FAIL}},
         {Audio::ui_effect_bingo_start, Audio::ui_effect_bingo_fail, Audio::ui_effect_bingo_fail,
          Audio::ui_effect_bingo_fail}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Make();
        Load(c.before);
        random->OnClick();
        Reply<Network::Packet_BingoSelectCom>(c.after, "\"bingo_slot\": " + std::to_string(c.slot));
        // The roll takes one second; then the target opens at once, its neighbours 0.5 s later.
        RunFrames(66, 1.0 / 60.0);
        // Stops here if nothing was recorded, because front() on an empty vector is undefined.
        ASSERT_FALSE(Effects().empty());
        EXPECT_EQ(Effects().front(), c.effects.front());
        if (c.effects.size() > 1)
            EXPECT_EQ(Effects().size(), 1u) << "the neighbours wait half a second";
        // 40 frames are about 0.67 s, which is past the neighbours' half second.
        RunFrames(40, 1.0 / 60.0);
        EXPECT_EQ(Effects(), c.effects);
        std::vector<Audio> sounds;
        // The click sound of the button is left out, so the list holds just the sounds of the
        // pick, in order.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Audio_PlayFX)
                if (const auto* sound = m.data.As<Audio>())
                    if (*sound != Audio::ui_button)
                        sounds.push_back(*sound);
        EXPECT_EQ(sounds, c.sounds);
        for (const auto& [slot, state] : c.after.open)
            EXPECT_EQ(Box(slot)->state, state) << slot;
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
        // Removes this case's panel and gives it a frame to go, so it cannot answer the next
        // case's messages. The Clear afterwards drops anything sent on the way.
        panel->GameObject().Destroy();
        RunFrames(1, 0.02);
        recorder->Clear();
    }
}

// The lock has to last from the click to the end of the opening, bomb neighbours included, and
// must be lifted exactly once.
TEST_F(BingoTest, InputStaysLockedThroughARandomPick)
{
    Make();
    Load(Board());
    random->OnClick();
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u) << "locked before the request";
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(Posted<Network::Packet_BingoSelectCom>(), 1u);
    // Runs one frame instead of the usual two, so the loop below sees nearly the whole animation.
    Reply<Network::Packet_BingoSelectCom>(Board{{{12, 0}}}, "\"bingo_slot\": 12", 1);
    int frames = 0;
    // The limit of 200 ends the loop if the animation never stops; the upper bound below then
    // fails instead of the test hanging.
    while (board->IsAnimating() && frames < 200)
    {
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u) << "frame " << frames;
        RunFrames(1, 1.0 / 60.0);
        ++frames;
    }
    // The roll (1 s, 0.05 s of it run with the reply's frame; each step ends on a frame) and
    // the bomb's wait (0.5 s).
    EXPECT_GE(frames, 84);
    // 1.5 s are 90 frames at 60 per second. The time run with the reply takes about 3 off, and
    // rounding each step up to a frame adds some back, hence the range of 84 to 100.
    EXPECT_LE(frames, 100);
    // One frame more, because the unlock may come in the frame after the animation ends.
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
}

TEST_F(BingoTest, TheBackKeyWaitsForARandomPicksRewardDialog)
{
    controllers->AddComponent<BackKeyController>();
    // A second recorder, for the back message alone, so the shared one keeps its own list.
    auto* keys = Record({M::Call_BackKey_Back});
    Make();
    Load(Board());
    Send(M::Call_BackKey_Register, std::string("UIEvent"));
    // A full press and release. The 12 frames after it keep two presses 0.2 s apart, so the second
    // counts as a new one.
    const auto press = [this]
    {
        engine::Input::PushKeyDown(engine::Key::Escape);
        RunFrames(1, 1.0 / 60.0);
        engine::Input::PushKeyUp(engine::Key::Escape);
        RunFrames(12, 1.0 / 60.0);
    };

    // The pick's reply lifts the request's lock on the key; the roll and the open hold it.
    random->OnClick();
    RunFrames(1, 1.0 / 60.0);
    Reply<Network::Packet_BingoSelectCom>(Board{{{12, 0}}}, "\"bingo_slot\": 12, \"rewards\": [{\"type\": 2, \"id\": 0, \"amount\": 5}]", 1);
    // A press takes 13 frames, about 0.22 s, so four of them span some 0.87 s and stay within the
    // roll and the bomb's wait.
    for (int i = 0; i < 4 && board->IsAnimating(); ++i)
    {
        press();
        EXPECT_EQ(keys->Count(M::Call_BackKey_Back), 0u) << "press " << i << " during the pick";
    }
    RunFrames(120, 1.0 / 60.0);
    ASSERT_FALSE(board->IsAnimating());
    // The pick ends by opening its reward dialog, so the key was held back until that dialog was
    // there.
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);

    // The pick over, the key closes the window again.
    press();
    // The total is one, which also shows that no earlier press was stored up and delivered late.
    EXPECT_EQ(keys->Count(M::Call_BackKey_Back), 1u);
}

// A line is redrawn in the moment it becomes complete. ClearLine remembers the finished lines, so
// a line complete on loading, or finished by an earlier pick, is left as it is.
TEST_F(BingoTest, LinesRedrawOnlyWhenNewlyComplete)
{
    Make();
    // Row 0 complete when loaded (rewards 0 to 3 taken, a bomb at 4): only its mark, the bomb
    // as its last box that keeps its flag, is drawn cleared.
    const Board loaded{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}}, {0, 1, 2, 3}};
    Load(loaded);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(Box(slot)->ItemInfo.isBombClear) << "no whole-line redraw on loading, box " << slot;
    // The flag means that the box is drawn cleared, whatever its name says; further down it is
    // also expected on boxes that hold no bomb.
    EXPECT_TRUE(Box(4)->ItemInfo.isBombClear);
    EXPECT_TRUE(Shown(Box(4)->ClearButton));
    EXPECT_TRUE(board->ClearLine[0]);
    EXPECT_FALSE(board->ClearLine[1]);
    // A chosen pick of 9 completes column 4 (4, 9, 14, 19, 24) and the diagonal 20 … 4 at once.
    Board after = loaded;
    // Box 4 belongs to both lines and is open already, so eight boxes are missing: four of the
    // column and four of the diagonal.
    for (int slot : {9, 14, 19, 24, 8, 12, 16, 20})
        after.open.emplace_back(slot, 2);
    after.taken = {0, 1, 2, 3, 9, 14, 19, 24, 8, 12, 16, 20};
    Reply<Network::Packet_BingoSelectUser>(after, "\"bingo_slot\": 9", 40);
    // Two lines of five sharing box 4 make nine boxes.
    for (int slot : {4, 9, 14, 19, 24, 8, 12, 16, 20})
        EXPECT_TRUE(Box(slot)->ItemInfo.isBombClear) << slot;
    for (int slot : {0, 1, 2, 3})
        EXPECT_FALSE(Box(slot)->ItemInfo.isBombClear) << "row 0 is not redrawn again, box " << slot;
    EXPECT_TRUE(board->ClearLine[9]);
    EXPECT_TRUE(board->ClearLine[11]);
}

// A chosen pick has no roll and takes no input lock, so its dialog need not wait for the bomb's
// neighbours as a random pick's does.
TEST_F(BingoTest, AChosenPicksRewardDialogOpensWhileTheBombsNeighboursWait)
{
    Make();
    Load(Board());
    // Sends the message of a tapped box directly, so the test need not enter choose mode first.
    Send(M::Evnet_Bingo_OnClick_SelectBox, int32_t(12), 1);
    ASSERT_EQ(Posted<Network::Packet_BingoSelectUser>(), 1u);
    Reply<Network::Packet_BingoSelectUser>(Board{{{12, 0}, {11, 1}, {13, 2}, {7, 3}, {17, 4}}},
                                           R"("bingo_slot": 12, "rewards": [{"type": 2, "id": 0, "amount": 100}])", 2);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_EQ(Box(12)->state, 0);
    // The reply already has box 11 open with state 1. The box keeps its old state until its own
    // turn comes.
    EXPECT_EQ(Box(11)->state, -1) << "the neighbours still wait";
    EXPECT_EQ(Effects(), (std::vector<std::pair<int, Effect>>{{12, Effect::BOMB}}));
    // 0.6 s, just past the half second the neighbours wait.
    RunFrames(12, 0.05);
    EXPECT_EQ(Effects(), (std::vector<std::pair<int, Effect>>{{12, Effect::BOMB},
                                                             {11, Effect::SUCCESS},
                                                             {13, Effect::SUCCESS},
                                                             {7, Effect::SUCCESS},
                                                             {17, Effect::SUCCESS}}));
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Audio_PlayFX)
            EXPECT_NE(*m.data.As<Audio>(), Audio::ui_effect_bingo_bomb) << "no bomb sound on a chosen pick";
    // Neither count can be negative, so a sum of zero means there was no lock and no unlock.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock) + recorder->Count(M::Call_InputEvent_Unlock), 0u);
}

// The reward shown is the one after those completed: with 0 done it is row 1, with 8 done row 9.
// From 9 on no row is left and the slot shows type 2 with id 15000, while the number in the text
// goes on counting.
TEST_F(BingoTest, TheNextAllBingoReward)
{
    Make();
    const struct
    {
        int completed;
        int type, id, count;
        const char* text;
    } cases[] = {{0, 2, 0, 1000, "Bingo reward 1"}, {8, 2, 0, 9000, "Bingo reward 9"},
                 {9, 2, 15000, 15000, "Bingo reward 10"}, {12, 2, 15000, 15000, "Bingo reward 13"}};
    for (const auto& c : cases)
    {
        Board board;
        board.completed = c.completed;
        Reply<Network::Packet_Bingo>(board);
        EXPECT_EQ(panel->RewardText->GetText(), c.text);
        EXPECT_EQ(panel->RewardSlot->ShownCurrencyID(), c.type) << c.completed;
        EXPECT_EQ(panel->RewardSlot->ShownItemID(), c.id) << c.completed;
    }
}

TEST_F(BingoTest, RepliesTheBoardCannotDrawAreRefused)
{
    // Made before the panel, so that warnings from its start are caught as well.
    engine::testing::LogRecorder log;
    Make();
    Load(Board());
    const struct
    {
        // The first case sends a board of the wrong size; the other two send a full board with a
        // slot outside 0 to 24.
        const char* what;
        Board board;
        const char* slot;
    } cases[] = {{"nine boxes", Board{{}, {}, 0, 9}, "0"}, {"a box outside", Board(), "30"},
                 {"a box below", Board(), "-1"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        random->OnClick();
        Reply<Network::Packet_BingoSelectCom>(c.board, std::string("\"bingo_slot\": ") + c.slot, 3);
        // The click locked the input, so a refused reply has to unlock it too, or the player could
        // do nothing more.
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
        EXPECT_EQ(Posted<Network::Packet_Bingo>(), 1u) << "the board is asked again";
        EXPECT_FALSE(board->IsAnimating());
        EXPECT_FALSE(RandomDimmed());
        RunFrames(10, 0.05); // past the button's repeat guard
        recorder->Clear();
    }
    // One entry for each of the three cases: a slot off the board is logged with the same words as
    // a board of the wrong size.
    EXPECT_EQ(log.Count("carries no board of 25 boxes"), 3u);

    // A failed random pick unlocks input too.
    random->OnClick();
    // The packet stays empty; its type is what tells the panel which request failed.
    auto failed = std::make_shared<Network::Packet_BingoSelectCom>();
    Send(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(failed));
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(RandomDimmed());
}

TEST_F(BingoTest, UnknownRowsAndCountsAreWarned)
{
    engine::testing::LogRecorder log;
    // Three rows in place of nine, loaded before the panel is made. With 5 completed the next
    // reward is missing although the count is still below nine.
    tables.Set<Table_All_bingo_list>(bingo_testing::AllBingoRows(3));
    tables.Load();
    Make();
    // Box 3 names reward row 99, which the Bingo table lacks, and box 4 the existing row 1, as a
    // comparison.
    Board board{{{3, 99}, {4, 1}}};
    board.completed = 5;
    Load(board);
    // The box is still drawn open; just its reward picture is hidden, as there is nothing to show
    // in it.
    EXPECT_TRUE(Shown(Box(3)->OpenButton));
    EXPECT_FALSE(Box(3)->RewardImg->GameObject().ActiveSelf());
    EXPECT_TRUE(Box(4)->RewardImg->GameObject().ActiveSelf());
    EXPECT_FALSE(panel->RewardSlot->GameObject().ActiveSelf());
    EXPECT_EQ(log.Count("names Bingo row 99"), 1u);
    EXPECT_EQ(log.Count("no All_bingo_list row for 5"), 1u);
}

// Buttons and popup ---------------------------------------------------------------------------

TEST_F(BingoTest, PickButtonsDimByCoins)
{
    const struct
    {
        int coins;
        bool random, select;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, true}, {3, false, false}};
    Make();
    for (const auto& c : cases)
    {
        // Changing the coins alone is not enough for the check; the reply that follows makes the
        // panel draw its buttons anew.
        player->SetItem(ID_Item::Event_Bingo_Coin, c.coins);
        Reply<Network::Packet_Bingo>(Board{{{0, 1}}});
        // The fixture's prices are 1 coin for a random pick and 3 for a chosen one, so 1 and 2
        // coins allow the first but not the second.
        EXPECT_EQ(RandomDimmed(), c.random) << c.coins;
        EXPECT_EQ(SelectDimmed(), c.select) << c.coins;
    }
    EXPECT_EQ(random->RandomOpen->GetText(), "Random\n X 1");
    EXPECT_EQ(random->RandomOpenDim->GetText(), "Random\n X 1");
    EXPECT_EQ(select->SelectOpen->GetText(), "Choose\n X 3");
    EXPECT_EQ(reset->ResetBingoCost->GetText(), "100");
}

// Two conditions free the reset button: at least one opened box and diamonds for the price of 100.
// The diamonds are tested again when the player says yes, as they may have changed while the
// dialog was open.
TEST_F(BingoTest, ResetWaitsForAnOpenedBoxAndAsksForDiamonds)
{
    Make();
    Load(Board());
    RunFrames(3, 0.02);
    EXPECT_TRUE(ResetDimmed()) << "a fresh board, whatever the diamonds";
    Reply<Network::Packet_BingoSelectUser>(Board{{{3, 1}}}, "\"bingo_slot\": 3", 6);
    EXPECT_FALSE(ResetDimmed());
    player->SetDiamond(99);
    Reply<Network::Packet_Bingo>(Board{{{3, 1}}}, "", 4);
    EXPECT_TRUE(ResetDimmed()) << "too few diamonds";

    const struct
    {
        int diamonds;
        bool yes;
        // How many lack-of-diamonds dialogs and reset requests the answer must bring. 99 with a
        // yes gives the dialog, 100 is just enough and posts, and a no does neither.
        size_t lack, posted;
    } cases[] = {{99, true, 1, 0}, {100, true, 0, 1}, {500, false, 0, 0}};
    for (const auto& c : cases)
    {
        player->SetDiamond(c.diamonds);
        recorder->Clear();
        // Called directly, so the click gets through even where the dim face would catch a tap.
        reset->OnClick();
        RunFrames(1, 0.02);
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_ImmediatelyComplete), 1u);
        std::shared_ptr<Msg_Popup> popup;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_ImmediatelyComplete)
                popup = m.data.As<Msg_Popup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Text, "Deal a fresh board?");
        // Currency 1 is diamonds, the same number that the reward rows use as goods type.
        EXPECT_EQ(popup->CurrenchID, 1);
        // Answers the dialog by hand, as its yes or no button would.
        popup->CallBack(c.yes, 0);
        RunFrames(1, 0.02);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackDiamond), c.lack) << c.diamonds;
        EXPECT_EQ(Posted<Network::Packet_BingoReset>(), c.posted) << c.diamonds;
        // One second, so the button's guard against repeated clicks is over before the next case.
        RunFrames(20, 0.05);
    }
}

// Rows with the same goods type and id become one entry, placed where the kind first appears. The
// entry's count is the number of rows, not the sum of their goods, and the default count comes
// from the first row.
TEST_F(BingoTest, TheBoxRewardListMergesRowsOfOneKind)
{
    tables.Set<Table_Bingo>("id,group_id,goods_type,goods_id,goods_count\n"
                            "1,1,2,0,100\n2,1,2,0,500\n3,1,6,7,1\n4,1,6,8,1\n5,1,6,7,2\n");
    tables.Load();
    const auto entries = UIEventPanel_Bingo_Popup_BasicReward::MergedRows();
    ASSERT_EQ(entries.size(), 3u);
    // Type, id, number of rows, goods count. Rows 1 and 2 are both gold, so they give 2 rows with
    // the first row's 100; row 5 joins row 3 although row 4 lies between them.
    const int expected[3][4] = {{2, 0, 2, 100}, {6, 7, 2, 1}, {6, 8, 1, 1}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(entries[i].itemType, expected[i][0]) << i;
        EXPECT_EQ(entries[i].itemID, expected[i][1]) << i;
        EXPECT_EQ(entries[i].itemCount, expected[i][2]) << i;
        EXPECT_EQ(entries[i].itemDefaltCount, expected[i][3]) << i;
    }
}

TEST_F(BingoTest, ThePopupsPages)
{
    Make();
    Board loaded;
    // With three completed, items 0 to 2 are claimed, item 3 is the next and the rest are still to
    // come.
    loaded.completed = 3;
    Load(loaded);
    engine::GameObject* root = engine::Templates::Instantiate("UI/UIEventPanel_event_Bingo_popup_ZR", canvasObject);
    auto* popup = root->GetComponent<UIEventPanel_Bingo_Popup>();
    RunFrames(1, 0.02);
    Send(M::Event_Bingo_OnClick_AllReward);
    EXPECT_TRUE(Shown(popup->AllReward));
    EXPECT_FALSE(Shown(popup->BasicReward));
    const auto& items = popup->AllRewardList->items;
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 0; i < items.size(); ++i)
    {
        const auto* item = items[i].Get();
        const char* face = i < 3 ? "Clear" : i == 3 ? "Select" : "Basic";
        // Each item must show exactly one of its three faces; the checks run over all three, so a
        // leftover face is noticed too.
        EXPECT_EQ(Shown(item->Clear), i < 3) << i;
        EXPECT_EQ(Shown(item->Select), i == 3) << i;
        EXPECT_EQ(Shown(item->Basic), i > 3) << i;
        const auto& text = i < 3 ? item->Clear_RewardText : i == 3 ? item->Select_RewardText : item->Basic_RewardText;
        EXPECT_EQ(text->GetText(), "Bingo reward " + std::to_string(i + 1)) << face;
    }
    Send(M::Event_Bingo_OnClick_BasicReward);
    EXPECT_TRUE(Shown(popup->BasicReward));
    EXPECT_FALSE(Shown(popup->AllReward));
    // The fixture's four Bingo rows differ in type or id, so none of them merge.
    EXPECT_EQ(popup->BasicRewardList->DataCount(), 4);
    EXPECT_EQ(popup->BasicRewardList->PopupTitle->GetText(), "Box rewards");

    // The list buttons push the popup and name the page a frame later.
    auto* button = panel->GameObject().GetComponentInChildren<UIEventPanel_Bingo_Button_AllReward>();
    recorder->Clear();
    button->OnClick();
    RunFrames(1, 0.02);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    std::shared_ptr<Msg_DeliveryData> delay;
    // The page message is wrapped in a delayed delivery, so it is the id inside the delivery that
    // names the page.
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Message_Delay)
            delay = m.data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->SendMessageID, M::Event_Bingo_OnClick_AllReward);
}

TEST_F(BingoTest, EffectsGoOnTheCanvasThatAnswers)
{
    Make();
    Load(Board());
    // The lobby canvas's answer: the effect copy lands under it at the box, and goes after 5 s.
    auto answer = std::make_shared<Msg_Canvas_Bingo>();
    // The answer carries the canvas back together with the slot and effect of the request, so the
    // board needs no memory of what it asked for.
    answer->canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    answer->SelectIndex = 6;
    answer->effect_Type = Effect::BOMB;
    const size_t before = canvasObject->ChildCount();
    Send(M::Response_Get_Canvas, answer, 1);
    // The copy comes last among the canvas's children, so it is found at the old child count; the
    // test stops if it is not there.
    ASSERT_EQ(canvasObject->ChildCount(), before + 1);
    EXPECT_NEAR(canvasObject->GetChild(before)->Transform().Position().x, Box(6)->Transform().Position().x, 0.01);
    // 5.5 s, a little past the effect's life of 5 s.
    RunFrames(110, 0.05);
    EXPECT_EQ(canvasObject->ChildCount(), before);
}

// The canvas draws its windows first and the dialogs after them: an effect copy goes right
// above the window layer that holds the board, so the reward dialog the opening ends on is
// drawn over it.
TEST_F(BingoTest, EffectsAreDrawnUnderTheDialogsThatTheCanvasDrawsAfterTheWindows)
{
    engine::GameObject* windows = engine::GameObject::Create("UILoader", canvasObject);
    engine::GameObject* dialogs = engine::GameObject::Create("PopupController", canvasObject);
    // The panel goes under the window layer, not directly under the canvas, so the copy's place
    // can be told from that layer.
    Make(windows);
    Load(Board());
    auto answer = std::make_shared<Msg_Canvas_Bingo>();
    answer->canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    answer->SelectIndex = 0;
    answer->effect_Type = Effect::BOMB;
    Send(M::Response_Get_Canvas, answer, 1);
    // The dialogs directly followed the windows; one copy put in between moves them to two places
    // after.
    ASSERT_EQ(dialogs->SiblingIndex(), windows->SiblingIndex() + 2);
    const engine::GameObject* copy = canvasObject->GetChild(static_cast<size_t>(windows->SiblingIndex() + 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<UIEventPanel_Bingo_Effect>(), nullptr);
    EXPECT_NEAR(copy->Transform().Position().x, Box(0)->Transform().Position().x, 0.01);
}

} // namespace
