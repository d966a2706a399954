// The welcome-back popup: the row of the days away, the choice, the reply and the closing.

#include <gtest/gtest.h>

#include "core/Msg_Popup_Reward.h"
#include "game/GameUtil.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "missions/UIRestReward.h"
#include "missions/UIRestReward_Reward.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using M = MessageID;
using Tag = UIRestReward::RewardTag;

// Opens the popup through the regular push by name, so the template, the user data and the table
// of the base fixture are all exercised together.
class RestRewardTest : public reward_testing::RewardTest
{
protected:
    UIRestReward* Open(int32_t days)
    {
        Network::UserInfo login;
        login.welcome_back_reward = days;
        // The days must be in the player's data before the push, because the popup reads them when
        // it receives its user.
        player->SetLoginData(login);
        Push(UIRestReward::PopupName);
        return Top() ? Top()->GetComponent<UIRestReward>() : nullptr;
    }
    static std::string CountOf(const UIRestReward_Reward* item) { return item->Slot->Count->GetText(); }
};

TEST(RestRewardRow, DayKUsesRowKAndFifteenDaysOrMoreTheFifteenth)
{
    struct Case
    {
        int32_t days, rows, index;
        bool warning;
    };
    // For {10, 5} the index would be 9 and is clamped to 4. {40, 15} is capped to the last row,
    // which is the normal case and gives no warning. An empty table gives -1 silently.
    const Case cases[] = {
        {1, 15, 0, false},  {14, 15, 13, false}, {15, 15, 14, false}, {40, 15, 14, false},
        // Clamped, with one warning: below 1 the first row, beyond a short table the last.
        {0, 15, 0, true},   {-3, 15, 0, true},   {10, 5, 4, true},    {40, 5, 4, true},
        {3, 5, 2, false},   {7, 0, -1, false},
    };
    for (const Case& c : cases)
    {
        // A fresh recorder for each case keeps the warnings of earlier cases out of the count.
        engine::testing::LogRecorder log;
        EXPECT_EQ(UIRestReward::RowIndexOf(c.days, c.rows), c.index) << c.days << " of " << c.rows;
        EXPECT_EQ(log.Count("UIRestReward", engine::LogType::Warning), c.warning ? 1u : 0u) << c.days;
    }
}

TEST_F(RestRewardTest, ThePopupShowsTheRowOfTheDaysAway)
{
    // Row k of the fixture gives 10k stamina, 100k gold, k arena tickets and k + 100 chips.
    struct Case
    {
        int32_t days, row;
    };
    // 14 and 15 are the last two rows of their own; 40 must repeat row 15 while the text still
    // says 40 days.
    for (const Case c : {Case{1, 1}, Case{14, 14}, Case{15, 15}, Case{40, 15}})
    {
        UIRestReward* popup = Open(c.days);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TMP_RestDays->GetText(), "Away " + std::to_string(c.days) + " days");
        EXPECT_EQ(popup->DefaultReward->Tag(), Tag::Active);
        EXPECT_EQ(popup->DefaultReward->Slot->ShownCurrencyID(), 3);
        EXPECT_EQ(CountOf(popup->DefaultReward.Get()), std::to_string(10 * c.row));
        ASSERT_EQ(popup->SelectRewards.size(), 3u);
        // Each entry holds the tag, currency id, item id and count text. For row 15 the pieces
        // show item 110 with a count of 115.
        const std::tuple<Tag, int, int, std::string> expected[] = {
            {Tag::Gold, 2, 0, GameUtil::ToNumberText(100 * c.row)},
            {Tag::Ticket, 11, 0, c.row > 1 ? std::to_string(c.row) : "1"},
            {Tag::Piece, 6, 110, std::to_string(c.row + 100)},
        };
        for (size_t i = 0; i < 3; ++i)
        {
            auto* item = popup->SelectRewards[i].Get();
            EXPECT_EQ(item->Tag(), std::get<0>(expected[i]));
            EXPECT_EQ(item->Slot->ShownCurrencyID(), std::get<1>(expected[i]));
            EXPECT_EQ(item->Slot->ShownItemID(), std::get<2>(expected[i]));
            EXPECT_EQ(CountOf(item), std::get<3>(expected[i])) << c.days << " " << i;
            EXPECT_FALSE(item->Disable->ActiveSelf());
        }
        // The popup is closed before the next case, so that the next Open finds its own popup on
        // top and not this one.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        ASSERT_EQ(Top(), nullptr);
    }
}

// Walks one claim from the tap to the closing of the popup, with a failed answer in between to
// show that the choices stay open until a real reply.
TEST_F(RestRewardTest, AChoiceIsSentTheReplyShownAndTheChoicesMarkedTakenUntilTheDialogCloses)
{
    UIRestReward* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    // Drops what opening the popup recorded, so the count of sent packets covers the tap alone.
    recorder->Clear();
    popup->SelectRewards[1]->OnClickReward();
    RunFrames(2);
    ASSERT_EQ(Sent().size(), 1u);
    auto claim = std::dynamic_pointer_cast<Network::Packet_UserWalcomBackReward>(Sent()[0]);
    ASSERT_NE(claim, nullptr);
    // SelectRewards[1] is the ticket, whose tag is 2: the request carries the tag, not the index.
    EXPECT_EQ(claim->RequestJsonText(), R"({"select":2})");

    // A failed claim changes nothing.
    Reply(claim, "", M::Response_Net_Error);
    EXPECT_FALSE(popup->SelectRewards[0]->Disable->ActiveSelf());
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u);

    // The two entries of type 11 add up to 2 + 1 = 3 and the gold of 0 falls out, which leaves
    // stamina first and the tickets at index 1.
    Reply(claim, R"({"rewards":[{"type":3,"id":0,"amount":30},{"type":11,"id":0,"amount":2},)"
                 R"({"type":11,"id":0,"amount":1},{"type":2,"id":0,"amount":0}],"welcome_back_reward":0})");
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
        {
            const auto dialog = m.data.As<Msg_Popup_Reward>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->Rewards.size(), 2u) << "equal rewards summed, zero amounts dropped";
            EXPECT_EQ(dialog->Rewards[1].Count, 3);
        }
    for (auto& item : popup->SelectRewards)
        EXPECT_TRUE(item->Disable->ActiveSelf());
    recorder->Clear();
    // A different choice from the claimed one is tapped, which proves that the claim closed them
    // all.
    popup->SelectRewards[0]->OnClickReward();
    RunFrames(2);
    EXPECT_TRUE(Sent().empty()) << "a taken choice sends nothing";

    // Only the event is sent here, as no real dialog needs to close; the popup must pop itself on
    // it.
    recorder->SendMessage(M::Event_Popup_CloseRewardDialog);
    RunFrames(6);
    EXPECT_EQ(Top(), nullptr);
}

} // namespace
