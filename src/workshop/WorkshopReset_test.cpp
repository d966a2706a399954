// The workshop's heroine reset: which heroines are listed and in what order, the sort
// controls clearing the choice, the pay buttons against their prices, the confirmation and
// the one request, the reward dialog followed by one toast; and the refund preview.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "net/Packet_HeroesRefund.h"
#include "tables/HeroineRefund.h"
#include "workshop/UIWorkshop_Reset.h"
#include "workshop/UIWorkshop_ResetButtons.h"
#include "workshop/UIWorkshop_ResetToItem_Button.h"
#include "workshop/UIWorkshop_ResetToCash_Button.h"
#include "workshop/UIWorkshop_ResetCharacter_List.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"
#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"
#include "workshop/WorkshopGrowthFixture.h"

namespace
{
using M = MessageID;
using Tap = UIWorkshopTap;
using workshop_testing::HeroRecord;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

// Opens the workshop on its reset tab and looks the parts up anew on each accessor call instead of
// keeping pointers. A test may therefore destroy the workshop and open another one in the same
// body, as the price test does.
class WorkshopResetTest : public workshop_testing::GrowthTest
{
protected:
    UIWorkshop_ResetCharacter_List* List() const { return Part<UIWorkshop_ResetCharacter_List>(); }
    UIWorkshop_Reset_ChoiceCharacter* Preview() const { return Part<UIWorkshop_Reset_ChoiceCharacter>(); }
    UIWorkshop_Reset* Reset() const { return Part<UIWorkshop_Reset>(); }
    UIWorkshop_ResetToCash_Button* Cash() const { return Part<UIWorkshop_ResetToCash_Button>(); }
    UIWorkshop_ResetToItem_Button* Ticket() const { return Part<UIWorkshop_ResetToItem_Button>(); }
    // Ids in display order, so comparing the result checks the sorting as well as the membership.
    std::vector<int32_t> Listed() const { return Ids(List()->Shown()); }

    /// Taps the list entry of heroine `id`.
    void Choose(int32_t id)
    {
        // An entry has to be active as well as match the id: a hidden one may still carry the info
        // of a heroine that the current filter leaves out.
        for (auto* item : workshop->GetComponentsInChildren<UIWorkshop_ResetCharacter_ListItem>(true))
            if (item->ItemInfo() && item->ItemInfo()->valkyrie->ID() == id && item->GameObject().ActiveSelf())
            {
                RunFrames(20); // past the repeat guard of an earlier tap
                item->OnClick();
                RunFrames(2);
                return;
            }
        // FAIL ends this helper and not the calling test, which goes on with no new choice;
        // expectations after it may then fail as a consequence.
        FAIL() << "heroine " << id << " is not listed";
    }
    /// Answers the price dialog that was asked for last.
    void AnswerDialog(bool yes)
    {
        // The loop runs to the end, so the last dialog wins. Answering does not remove it from the
        // recorder, which lets the confirmation test answer the same dialog first with no and then
        // with yes.
        std::shared_ptr<Msg_Popup> dialog;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_ImmediatelyComplete)
                dialog = m.data.As<Msg_Popup>();
        ASSERT_TRUE(dialog);
        dialog->CallBack(yes, 0);
        RunFrames(2);
    }
    // Collects the refund requests recorded since the last Clear. Other packets travel under the
    // same message id; the cast yields null for them and they are skipped.
    std::vector<std::shared_ptr<Network::Packet_HeroesRefund>> Refunds() const
    {
        std::vector<std::shared_ptr<Network::Packet_HeroesRefund>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_HeroesRefund>())
                    out.push_back(packet);
        return out;
    }
    // Item id and count pairs in the order of the preview, so the comparison is sensitive to order
    // and to entries that failed to merge.
    Entries Shown() const
    {
        Entries out;
        for (const auto& entry : Preview()->Preview().items)
            out.emplace_back(entry.itemID, entry.count);
        return out;
    }
    // 2003 stands before 2002 on purpose: a list that kept the input order for equal heroines
    // would fail the id tie-break. 2005 sits exactly on the level limit of 10.
    static std::vector<HeroRecord> Roster()
    {
        // Equal grade and level: 2002 and 2003; 2005 is SR; 2004 is one level short.
        return {{.id = 2003, .level = 12}, {.id = 2002, .level = 12}, {.id = 2005, .level = 10},
                {.id = 2004, .level = 9}, {.id = 2001, .level = 15}};
    }
};

// Begins in descending order. One order tap reverses grade and level but not the id: 2002 and
// 2003, both level 12, keep their places relative to each other while 2005 moves from first to
// last.
TEST_F(WorkshopResetTest, ListsLevelTenAndUpInTheChosenOrderAndFavouritesOnly)
{
    OpenWith(Roster(), Tap::ValKyrieReset);
    // Grade first, then level, then the id ascending in both orders.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2005, 2001, 2002, 2003}));
    Send(M::Event_Team_Click_Order);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2002, 2003, 2001, 2005}));
    // Back to descending, which the expected orders of the sort kinds below assume.
    Send(M::Event_Team_Click_Order);

    // The kinds in the order the taps reach them, starting from Grade and ending there after four.
    // Level is the one whose result differs: levels 15, 12, 12, 10 put 2005 last although her
    // grade is the highest.
    const std::pair<UIWorkshop_ResetCharacter_List::Type_Sort, std::vector<int32_t>> sorts[] = {
        {UIWorkshop_ResetCharacter_List::Type_Sort::Level, {2001, 2002, 2003, 2005}},
        {UIWorkshop_ResetCharacter_List::Type_Sort::Power, {2005, 2001, 2002, 2003}},
        {UIWorkshop_ResetCharacter_List::Type_Sort::Rebirth, {2005, 2001, 2002, 2003}},
        {UIWorkshop_ResetCharacter_List::Type_Sort::Grade, {2005, 2001, 2002, 2003}},
    };
    for (const auto& [sort, order] : sorts)
    {
        // Emptied before the tap so that the sequence collected below belongs to this change
        // alone.
        recorder->Clear();
        Send(M::Event_Team_Click_SortType);
        EXPECT_EQ(List()->SortType(), sort);
        EXPECT_EQ(Listed(), order) << static_cast<int>(sort);
        // The change is announced before the new kind, which the shared button reads.
        std::vector<M> seen;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_Workshop_Reset_ChangeSorting || m.id == M::Event_Team_ChangeSortType)
                seen.push_back(m.id);
        // Comparing the whole sequence also proves that each of the two messages went out exactly
        // once.
        EXPECT_EQ(seen, (std::vector<M>{M::Event_Workshop_Reset_ChangeSorting, M::Event_Team_ChangeSortType}));
    }

    // No favourite of level 10 or more: an empty list. One favourite: only her.
    SaveManager::SetInt(heroine_view::FavoriteKey(2004), 1);
    // 2004 is marked but has level 9, so the level limit still applies under the favourites
    // filter. The second tap turns the filter off, and the third turns it on again with 2002
    // marked too.
    Send(M::Event_Team_Click_Favorite);
    EXPECT_TRUE(Listed().empty());
    Send(M::Event_Team_Click_Favorite);
    SaveManager::SetInt(heroine_view::FavoriteKey(2002), 1);
    Send(M::Event_Team_Click_Favorite);
    EXPECT_EQ(Listed(), std::vector<int32_t>{2002});
    // The marks are written through static SaveManager calls, not into the fixture, so they are
    // set back to 0 for the tests that follow.
    SaveManager::SetInt(heroine_view::FavoriteKey(2002), 0);
    SaveManager::SetInt(heroine_view::FavoriteKey(2004), 0);
}

TEST_F(WorkshopResetTest, EverySortChangeClearsTheChoiceThePreviewAndTheButtons)
{
    // One ticket and 500 diamonds cover both prices, 1 and 100. Both buttons are thus enabled
    // before the change, and finding them disabled afterwards can't come from a lack of funds.
    builder.Item(10004, 1);
    OpenWith(Roster(), Tap::ValKyrieReset);
    player->SetPDiamond(500);
    for (M change : {M::Event_Team_Click_SortType, M::Event_Team_Click_Order, M::Event_Team_Click_Favorite})
    {
        Choose(2001);
        ASSERT_TRUE(Reset()->SelectCharacter());
        ASSERT_TRUE(Preview()->SelectCharacter());
        EXPECT_TRUE(Cash()->IsPayEnabled());
        EXPECT_TRUE(Ticket()->IsPayEnabled());
        Send(change);
        EXPECT_FALSE(Reset()->SelectCharacter()) << static_cast<int>(change);
        EXPECT_FALSE(Preview()->SelectCharacter());
        EXPECT_TRUE(Preview()->Preview().items.empty());
        EXPECT_EQ(Preview()->Gold->GetText(), "0");
        EXPECT_EQ(Preview()->ItemName->GetText(), "");
        EXPECT_FALSE(Cash()->IsPayEnabled());
        EXPECT_FALSE(Ticket()->IsPayEnabled());
        // A second tap takes the filter off again. No heroine is marked here, so leaving it on
        // would leave 2001 off the list for a change added after this one.
        if (change == M::Event_Team_Click_Favorite)
            Send(change);
    }
}

TEST_F(WorkshopResetTest, ThePayButtonsOpenAtTheirExactPrice)
{
    struct Case
    {
        int32_t pcash;
        int32_t tickets;
        bool cash;
        bool ticket;
    };
    // The cases sit on the borders: exactly both prices, one below each, and no diamonds with
    // tickets to spare. The last shows that the two buttons are judged independently.
    for (const Case& c : {Case{100, 1, true, true}, Case{99, 0, false, false}, Case{0, 3, false, true}})
    {
        SCOPED_TRACE(c.pcash);
        // A fresh builder keeps the tickets of the previous case from being carried into this one.
        builder = {};
        if (c.tickets > 0)
            builder.Item(10004, c.tickets);
        OpenWith(Roster(), Tap::ValKyrieReset);
        player->SetPDiamond(c.pcash);
        // Matters most in the first case, where the funds suffice and the missing choice alone
        // keeps the button shut.
        EXPECT_FALSE(Cash()->IsPayEnabled()) << "disabled until a heroine is chosen";
        Choose(2001);
        EXPECT_EQ(Cash()->IsPayEnabled(), c.cash);
        EXPECT_EQ(Ticket()->IsPayEnabled(), c.ticket);
        EXPECT_EQ(Cash()->Dim->ActiveSelf(), !c.cash);
        // A disabled button asks nothing.
        recorder->Clear();
        if (!c.cash)
        {
            Cash()->OnClick();
            RunFrames(2);
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_ImmediatelyComplete), 0u);
        }
        // The old workshop goes before the next case opens its own, so that the part lookups can't
        // land on the previous one.
        workshop->Destroy();
        RunFrames(1);
    }
}

TEST_F(WorkshopResetTest, AConfirmedResetSendsOneRequestAndTheToastFollowsTheRewardDialogOnce)
{
    builder.Item(10004, 2);
    OpenWith(Roster(), Tap::ValKyrieReset);
    player->SetPDiamond(100);
    // Both payments run through one workshop. Clearing the recorder at the top of the pass makes
    // the counts below per payment, and the heroine is chosen again because a completed reset
    // drops the choice.
    for (bool ticket : {false, true})
    {
        SCOPED_TRACE(ticket);
        recorder->Clear();
        Choose(2001);
        (ticket ? static_cast<UIWorkshop_ResetPay_Button*>(Ticket()) : Cash())->OnClick();
        RunFrames(2);
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_ImmediatelyComplete), 1u);
        std::shared_ptr<Msg_Popup> dialog;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_ImmediatelyComplete)
                dialog = m.data.As<Msg_Popup>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Text, "reset 70%");
        // The cash pass expects 101, item 0 and a price of 100; the ticket pass expects 6, item
        // 10004 and a price of 1. ValueOr turns a missing price into 0, which matches neither.
        EXPECT_EQ(dialog->CurrenchID, ticket ? 6 : 101);
        EXPECT_EQ(dialog->ItemID, ticket ? 10004 : 0);
        EXPECT_EQ(dialog->Value1.ValueOr<int32_t>(0), ticket ? 1 : 100);
        AnswerDialog(false);
        EXPECT_TRUE(Refunds().empty()) << "cancelling sends nothing";
        AnswerDialog(true);
        const auto sent = Refunds();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->WebPath, "/heroes/2001/refund");
        // The heroine is named in the path and the payment in the body. Comparing with a filled
        // optional means that a field left unset fails too, even in the cash pass where the value
        // is false.
        EXPECT_EQ(sent[0]->RequestData()->use_ticket, std::optional<bool>(ticket));

        // A refusal: nothing changes, the heroine stays chosen.
        recorder->SendMessage(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(sent[0])));
        RunFrames(2);
        EXPECT_TRUE(Reset()->SelectCharacter());
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u);

        // The reply: the reward dialog, the list rebuilt, the toast only when the dialog closes.
        ASSERT_TRUE(sent[0]->SetResponseJsonText(R"({"hero":{"hero_id":2001,"level":1},"rewards":[)"
                                     R"({"type":6,"id":1002,"amount":3},{"type":6,"id":1002,"amount":2}]})"));
        // The packet already used for the refusal is delivered again, now with a response text, so
        // one request object plays through both outcomes.
        recorder->SendMessage(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(sent[0])));
        RunFrames(2);
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Reward)
            {
                const auto reward = m.data.As<Msg_Popup_Reward>();
                ASSERT_TRUE(reward);
                // The reply lists item 1002 twice, with 3 and 2; the dialog has to show it as a
                // single reward of 5.
                ASSERT_EQ(reward->Rewards.size(), 1u);
                EXPECT_EQ(reward->Rewards[0].Count, 5);
            }
        EXPECT_EQ(recorder->Count(M::Call_Workshop_Reset_Complete), 1u);
        EXPECT_FALSE(Reset()->SelectCharacter());
        EXPECT_FALSE(Cash()->IsPayEnabled());
        EXPECT_TRUE(Toasts().empty());
        // The first close brings the toast and the second adds none, so closing a later, unrelated
        // reward dialog must not repeat it.
        Send(M::Event_Popup_CloseRewardDialog);
        Send(M::Event_Popup_CloseRewardDialog);
        EXPECT_EQ(Toasts(), std::vector<std::string>{"reset done"});
    }
}

TEST_F(WorkshopResetTest, ThePreviewShowsTheRefundOnceAndTheShareIsFixedAtCreation)
{
    OpenWith({{.id = 2001, .level = 10, .exp = 90, .awake = 2, .equipLevels = {2, 1}, .prefixes = {1, 0},
               .skills = {3, 1, 2}}},
             Tap::ValKyrieReset);
    // The share is read once: a later setting changes nothing here.
    GameDefine::Instance().ServerSetting.hero_refund_pct = 10;
    Choose(2001);
    EXPECT_EQ(Preview()->CurrentRefundPct(), 70);
    EXPECT_EQ(Preview()->ExplText->GetText(), "returns 70%");
    EXPECT_EQ(Shown(), (Entries{{1002, 8}, {5, 21}, {20, 3}, {21, 1}, {101, 1}, {201, 4}, {30, 3}, {31, 1}, {51, 2}}));
    // The level now and the level after the reset.
    EXPECT_EQ(Preview()->Level_1->GetText(), "10");
    EXPECT_EQ(Preview()->Level_2->GetText(), "1");
    EXPECT_EQ(Preview()->ItemName->GetText(), "Ada");
    // 3000 awakening + 300 enhancement + 200 stone + 500 enchantment + 250 enchant stone
    // + 3000 + 5000 skills, at 70 %.
    EXPECT_EQ(Preview()->Gold->GetText(), "8,575");
    EXPECT_EQ(Preview()->DataCount(), 9);
    // The same heroine again recomputes nothing.
    Choose(2001);
    // Counts both choices of 2001: the first computed the refund and the second reused it.
    EXPECT_EQ(Preview()->ComputeCount(), 1);
}

// The refund of one heroine, step by step, at 70 %.
TEST_F(WorkshopResetTest, RefundTable)
{
    using heroine_refund::Growth;
    struct Case
    {
        const char* what;
        Growth growth;
        Entries items;
        int32_t gold;
    };
    // A heroine with nothing but level and experience. Grade and affiliation are fixed at 2 so
    // that cases differ only in the fields they set themselves.
    const auto grown = [](int32_t level, int32_t exp) {
        Growth g;
        g.level = level;
        g.exp = exp;
        g.grade = 2;
        g.affiliation = 2;
        return g;
    };
    // Two awakening steps return 7 and 14 of a material. At grade 2 both are item 5 and merge into
    // 21; at grade 3 the 14 become item 15 and stay a separate entry.
    Growth merged = grown(10, 0);
    merged.awaken = 2;
    Growth apart = merged;
    apart.grade = 3;
    // Two pieces at level 1 cost 200 gold, which returns 140 and no stone. One more level makes it
    // 300 plus 200 for the stone, so 500 returns 350 along with item 101.
    Growth shortOfAStone = grown(10, 0);
    shortOfAStone.equipment[0].level = 1;
    shortOfAStone.equipment[1].level = 1;
    Growth oneStone = shortOfAStone;
    oneStone.equipment[0].level = 2;
    Growth enchanted = grown(10, 0);
    enchanted.equipment[1].enchant2 = 1;
    // Item 1002 follows the quotient named in the labels: 10 gives 7, 11 gives 7.7 and so 8, and 0
    // gives an entry with count 0 rather than no entry.
    const Case cases[] = {
        {"level 10 and nothing else", grown(10, 0), {{1002, 7}}, 0},
        {"a quotient of 11", grown(10, 90), {{1002, 8}}, 0},
        {"a quotient of 0 is still listed", grown(1, 80), {{1002, 0}}, 0},
        {"one material twice merges", merged, {{1002, 7}, {5, 21}, {20, 3}, {21, 1}}, 2100},
        {"two materials keep step order", apart, {{1002, 7}, {5, 7}, {15, 14}, {20, 3}, {21, 1}}, 2100},
        {"points under one stone: no stone, no stone gold", shortOfAStone, {{1002, 7}}, 140},
        {"points of one stone", oneStone, {{1002, 7}, {101, 1}}, 350},
        {"an enchantment", enchanted, {{1002, 7}, {201, 4}}, 525},
    };
    for (const Case& c : cases)
    {
        const heroine_refund::Refund refund = heroine_refund::Compute(c.growth, 70);
        Entries items;
        for (const auto& entry : refund.items)
            items.emplace_back(entry.itemID, entry.count);
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(refund.gold, c.gold) << c.what;
    }
    // Has to hold before the missing-row check below, whose expected count of 1 includes anything
    // logged up to here.
    EXPECT_EQ(log.Count("heroine refund", engine::LogType::Warning), 0u);

    // A step without its row adds nothing and says so once.
    Growth missing = merged;
    // Awakening 4 returns the same 2100 gold as awakening 2: the steps past the second add
    // nothing, and together they log a single warning.
    missing.awaken = 4;
    const heroine_refund::Refund refund = heroine_refund::Compute(missing, 70);
    EXPECT_EQ(refund.gold, 2100);
    EXPECT_EQ(log.Count("heroine refund", engine::LogType::Warning), 1u);
}

TEST(HeroineRefundRate, RoundsUpAnExactProduct)
{
    // Exact products stay put, 70 % of 10 being 7 and not 8, while fractions go up: 70 % of 1 is
    // 0.7 and gives 1. In the large cases 16,777,217 becomes 16,777,216 in single precision and
    // 16,777,220 at seven digits. Three billion fits the 64-bit input but is capped at the largest
    // int32_t.
    const std::tuple<int32_t, int64_t, int32_t> cases[] = {
        {70, 10, 7}, {70, 11, 8}, {70, 0, 0}, {30, 10, 3}, {70, 1, 1}, {100, 9'999'999, 9'999'999},
        // Above ten million the quantity counts as its single-precision value to seven digits.
        {100, 16'777'217, 16'777'220}, {50, 123'456'789, 61'728'400},
        {100, 3'000'000'000, 2'147'483'647},
    };
    for (const auto& [percent, value, expected] : cases)
        EXPECT_EQ(heroine_refund::CalRate(percent, value), expected) << percent << " of " << value;
}
} // namespace
