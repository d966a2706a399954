// The recruit slots: the four states drawn from the model, the countdown on the device clock,
// the instant price, unlocking with and without enough diamonds, instant completion,
// complete-all, the video resets, the tutorial hooks and the reveal of collected heroines.

#include <gtest/gtest.h>

#include <chrono>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_ValkyrieInfos.h"
#include "engine/Time.h"
#include "model/Data_ValkyrieProduction.h"
#include "engine/ui/Text.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "workshop/RecruitFixture.h"
#include "workshop/UIRecruit_SlotMode.h"

namespace
{
using workshop_testing::RecruitTest;
using M = MessageID;

// Fixture that puts the device clock under the test's control and adds helpers to read labels,
// answer dialogs and feed server replies. Tests describe the slots with Slot, open the screen with
// OpenRecruit, and then check the recorded messages and packets.
class RecruitSlotsTest : public RecruitTest
{
protected:
    RecruitSlotsTest()
    {
        // The clock reads `now` through `this` at each call, so changing the field is enough to
        // move the time. The destructor must reset the clock, or the lambda would outlive the
        // fixture it points to.
        engine::Time::SetUtcClock([this] { return now; });
        recorder->Listen(M::Call_Popup_ShowDialog_Reward);
    }
    ~RecruitSlotsTest() override { engine::Time::ResetWallClocks(); }

    std::string Label(const std::string& path) const
    {
        const engine::GameObject* o = Find(path);
        const auto* text = o != nullptr ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Object names count from 1 while slot indexes count from 0: index 1 is "RecruitSlot2".
    std::string SlotName(int index) const { return "RecruitSlot" + std::to_string(index + 1); }
    /// The last dialog request of `id`.
    std::shared_ptr<Msg_Popup> Dialog(M id) const
    {
        const auto all = Received(id);
        return all.empty() ? nullptr : all.back().As<Msg_Popup>();
    }
    void Answer(M id, bool yes)
    {
        // Answers the latest dialog of this id by calling its callback directly, as a press on yes
        // or no would. The two frames let the follow-up packets and messages go out before the
        // test looks at them.
        const auto popup = Dialog(id);
        ASSERT_TRUE(popup);
        popup->CallBack(yes, 0);
        RunFrames(2);
    }
    void Advance(int seconds)
    {
        // The clock jumps by the full amount at once, and the 40 frames of 0.05 then add up to 2
        // seconds of frame time whatever `seconds` is. A countdown that summed frame time instead
        // of reading the clock would therefore show a wrong value after Advance(3).
        now += std::chrono::seconds(seconds);
        RunFrames(40, 0.05);
    }
    template <class P> void Reply(const char* json)
    {
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        Send(M::Response_Net_Packet, std::static_pointer_cast<Network::Packet_Base>(packet));
    }
    /// A reply and the heroine update the player model posts while it applies the reply: as
    /// in the live client, the update is posted for the next frame from inside the reply's
    /// delivery, so it reaches the routine pass of the frame after, once the components'
    /// Updates of that frame have run.
    template <class P> void ReplyWithUpdate(const char* json, std::vector<int32_t> newValkyries)
    {
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        auto infos = std::make_shared<Msg_ValkyrieInfos>();
        infos->NewValkyries = std::move(newValkyries);
        // The recorder must listen to the reply itself, since the reaction below runs only for
        // messages it receives.
        recorder->Listen(M::Response_Net_Packet);
        recorder->SetReaction(
            [infos](BusRecorder& self, const BusRecorder::Received& message)
            {
                // The recorder hears other messages too, so without this check each of them would
                // post another heroine update.
                if (message.id == M::Response_Net_Packet)
                    self.SendMessage(M::Event_InfoUpdate_Valkyries, infos);
            });
        recorder->SendMessage(M::Response_Net_Packet, std::static_pointer_cast<Network::Packet_Base>(packet));
        RunFrames(4);
        // The reaction is removed so that a plain Reply later in the same test is not followed by
        // an update again.
        recorder->SetReaction({});
    }
    std::vector<UICommonGachaCharacterProduction::CharInfo> Reveal() const
    {
        // A missing component and a hidden one both give an empty list, so an empty result means
        // that nothing is being revealed at the moment.
        const auto* production = Part<UICommonGachaCharacterProduction>();
        return production != nullptr && production->GameObject().ActiveSelf() ? production->List()
                                                                              : std::vector<UICommonGachaCharacterProduction::CharInfo>{};
    }

    // A fixed start time, so that countdown results do not depend on when the tests are run.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + std::chrono::hours(500000);
};

TEST_F(RecruitSlotsTest, EachSlotShowsItsState)
{
    // The arguments are the locked flag, the heroine and the seconds left, with -1 for no
    // production. In order, these are an empty slot, a running one, a finished one and a locked
    // one.
    Slot(false, 0, -1); Slot(false, 1, 3661); Slot(false, 2, 0); Slot(true, 0, -1);
    OpenRecruit();
    EXPECT_TRUE(Shown("RecruitSlot1/EmptyWindow"));
    EXPECT_TRUE(Shown("RecruitSlot2/ProductionWindow/ProductWindow"));
    // 3661 seconds are 1 hour, 1 minute and 1 second. From one hour on, the text drops the
    // seconds.
    EXPECT_EQ(Label("RecruitSlot2/ProductionWindow/ProductWindow/RemainingTrainingTime"), "1h 1m");
    EXPECT_TRUE(Shown("RecruitSlot3/ProductionWindow/CompleteWindow")) << "eta 0 is done at once";
    EXPECT_FALSE(Shown("RecruitSlot3/ProductionWindow/ProductWindow"));
    EXPECT_TRUE(Shown("RecruitSlot4/LockWindow"));
    EXPECT_EQ(Label("RecruitSlot4/LockWindow/UnlockLevel"), "Lv99");
    EXPECT_EQ(Label("RecruitSlot4/LockWindow/UnlockPrice"), "x99,999");
}

TEST_F(RecruitSlotsTest, TheTimeTextAndTheInstantPrice)
{
    EXPECT_EQ(UIRecruitSlot::TimeText(59), "0m 59s");
    EXPECT_EQ(UIRecruitSlot::TimeText(61), "1m 1s");
    EXPECT_EQ(UIRecruitSlot::TimeText(3661), "1h 1m");
    // The price does not grow in proportion to the time: one hour costs 200, but 24 hours cost
    // 2600 and not 4800. At the short end 60 and 30 seconds both cost 10.
    const std::pair<int32_t, int32_t> prices[] = {{3600, 200}, {60, 10}, {30, 10}, {86400, 2600}};
    for (const auto& [seconds, price] : prices)
    {
        SCOPED_TRACE(seconds);
        // Each round starts from a new builder with the slot flag reset, so slots of the round
        // before do not carry over into this one.
        slotsGiven = false;
        builder = model_testing::PlayerBuilder();
        Slot(false, 1, seconds);
        OpenRecruit(5000);
        Press(SlotName(0));
        const auto popup = Dialog(M::Call_Popup_ShowDialog_ImmediatelyComplete);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Value1.ValueOr<int>(0), price);
        EXPECT_EQ(popup->CurrenchID, 1);
        EXPECT_EQ(popup->Text, "Finish now?");
        // The screen is destroyed and given a frame before the next round opens its own, so that
        // Press and Dialog do not meet two screens at once.
        workshop->Destroy();
        RunFrames(1);
    }
}

TEST_F(RecruitSlotsTest, ARunningSlotTurnsDoneOnTheDeviceClock)
{
    Slot(false, 1, 5);
    OpenRecruit();
    EXPECT_EQ(Label("RecruitSlot1/ProductionWindow/ProductWindow/RemainingTrainingTime"), "0m 5s");
    // After 3 of the 5 seconds 2 are left. The next 3 seconds pass the end by one, and the slot
    // must turn done without any message from the server.
    Advance(3);
    EXPECT_EQ(Label("RecruitSlot1/ProductionWindow/ProductWindow/RemainingTrainingTime"), "0m 2s");
    Advance(3);
    EXPECT_TRUE(Shown("RecruitSlot1/ProductionWindow/CompleteWindow"));
    // A done slot is collected without a dialog.
    recorder->Clear();
    Press(SlotName(0));
    ASSERT_EQ(Packets().size(), 1u);
    EXPECT_EQ(Packets()[0]->WebPath, "/research/hero/complete");
    EXPECT_TRUE(Received(M::Call_Popup_ShowDialog_ImmediatelyComplete).empty());
}

TEST_F(RecruitSlotsTest, UnlockingPaysOrTradesForTheDiamonds)
{
    // The unlock costs 200. With exactly 200 it is paid straight away, while 150 leads through the
    // currency trade first, and both paths must end in the same single packet.
    for (int32_t diamonds : {200, 150})
    {
        SCOPED_TRACE(diamonds);
        slotsGiven = false;
        builder = model_testing::PlayerBuilder();
        Slot(false, 0, -1); Slot(true, 0, -1); Slot(true, 0, -1);
        OpenRecruit(diamonds);
        Press(SlotName(2));
        const auto popup = Dialog(M::Call_Popup_ShowDialog_Unlock);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Value1.ValueOr<int>(0), 200);
        Answer(M::Call_Popup_ShowDialog_Unlock, true);
        if (diamonds < 200)
        {
            EXPECT_TRUE(Packets().empty());
            const auto pushed = Received(M::Call_UI_Push_Popup);
            ASSERT_EQ(pushed.size(), 1u);
            EXPECT_EQ(*pushed[0].As<std::string>(), "UICurrencyTrade");
            const auto after = Received(M::Call_UI_MessageAfterPush);
            ASSERT_EQ(after.size(), 1u);
            const auto delivery = after[0].As<Msg_DeliveryData>();
            // The trade details travel inside a delivery message that names the message to send
            // once the popup has been pushed, so the popup exists when they reach it.
            ASSERT_EQ(delivery->SendMessageID, M::Call_CurrencyTrade_SetInfo);
            const auto trade = delivery->SendMessageData.As<Msg_CurrencyTradeInfo>();
            ASSERT_TRUE(trade);
            EXPECT_EQ(trade->TradeType, 3);
            // The trade is told the full price of 200, not the 50 diamonds that are missing.
            EXPECT_EQ(trade->Count, 200);
            // Calling TradeComplete plays the part of a finished trade. The unlock must then go
            // out without a second question to the player.
            trade->TradeComplete();
            RunFrames(2);
        }
        ASSERT_EQ(Packets().size(), 1u);
        EXPECT_EQ(Packets()[0]->WebPath, "/research/hero/unlock");
        // The server gets the index counted from 0, so RecruitSlot3 is sent as 2.
        EXPECT_EQ(Packets()[0]->RequestJsonText(), R"({"index":2})");
        workshop->Destroy();
        RunFrames(1);
    }
}

TEST_F(RecruitSlotsTest, InstantCompletionShortOfDiamondsSendsNothing)
{
    Slot(false, 1, 3600);
    // One hour costs 200, so 199 is the largest balance that must still be refused.
    OpenRecruit(199);
    Press(SlotName(0));
    Answer(M::Call_Popup_ShowDialog_ImmediatelyComplete, true);
    EXPECT_EQ(Received(M::Call_Popup_ShowDialog_LackDiamond).size(), 1u);
    EXPECT_TRUE(Packets().empty());
}

TEST_F(RecruitSlotsTest, CompleteAll)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> etas;
        bool dialog;
        bool sent;
    };
    // The etas follow the same convention as Slot: -1 is empty, 0 is done and a positive number is
    // running. Empty slots do not stop finished ones from being collected, and only a running slot
    // brings up the paid dialog.
    const Case cases[] = {
        {"every occupied slot done", {0, -1, 0}, false, true},
        {"every slot empty", {-1, -1, -1}, false, false},
        {"one running for 200", {0, 3600, -1}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        slotsGiven = false;
        builder = model_testing::PlayerBuilder();
        for (int32_t eta : c.etas)
            Slot(false, eta < 0 ? 0 : 1, eta);
        // 1000 diamonds cover the 200 of the running slot, so the yes below reaches the packet and
        // not the lack of diamonds dialog.
        OpenRecruit(1000);
        Press("Button_BatchComplete");
        const auto popup = Dialog(M::Call_Popup_ShowDialog_ImmediatelyComplete);
        EXPECT_EQ(popup != nullptr, c.dialog);
        if (popup)
        {
            EXPECT_EQ(popup->Value1.ValueOr<int>(0), 200);
            Answer(M::Call_Popup_ShowDialog_ImmediatelyComplete, true);
        }
        EXPECT_EQ(Packets().size(), c.sent ? 1u : 0u);
        if (c.sent)
            EXPECT_EQ(Packets()[0]->WebPath, "/research/hero/complete-all");
        workshop->Destroy();
        RunFrames(1);
    }
}

TEST_F(RecruitSlotsTest, TwoResetsUsedDisableEveryFreeButton)
{
    Slot(false, 1, 600); Slot(false, 2, 900);
    // One id 7 in the list leaves one of the two resets. The list set further down holds 7 twice
    // and leaves none, while id 3 is in both lists.
    OpenRecruit(1000, {3, 7});
    EXPECT_EQ(Label("ResetCount"), "Free resets 1/2");
    EXPECT_FALSE(Shown("RecruitSlot1/ProductionWindow/ProductWindow/RecruitSlot_Button_Free/Disable"));
    Press("RecruitSlot2/ProductionWindow/ProductWindow/RecruitSlot_Button_Free");
    const auto resets = Received(M::Call_RewardVideo_ResetProduct);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].ValueOr<int>(-1), 1);

    player->SetAdsRewardIDs({7, 3, 7});
    // The user data update alone has to redraw the counter and the buttons; the screen is not
    // opened again.
    Send(M::Event_InfoUpdate_UserData, player);
    EXPECT_EQ(Label("ResetCount"), "Free resets 0/2");
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(Shown(SlotName(slot) + "/ProductionWindow/ProductWindow/RecruitSlot_Button_Free/Disable"));
    // The earlier press already recorded one reset message, so the recorder is emptied before
    // checking that a disabled button posts none.
    recorder->Clear();
    Press("RecruitSlot1/ProductionWindow/ProductWindow/RecruitSlot_Button_Free");
    EXPECT_TRUE(Received(M::Call_RewardVideo_ResetProduct).empty());
}

TEST_F(RecruitSlotsTest, TheTutorialClicksOnlyItsSlot)
{
    Slot(false, 0, -1); Slot(false, 0, -1); Slot(false, 0, -1);
    OpenRecruit();
    Send(M::Call_Tutorial_Recruit_Slot2);
    // The payloads are gathered into a list rather than only the last one being checked, so a
    // second slot reacting to the tutorial message would be noticed.
    std::vector<int> opened;
    for (const auto& payload : Received(M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode))
        opened.push_back(payload.ValueOr<int>(-1));
    EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(RecruitSlotsTest, ABatchOfOneHeroineTwiceRevealsHerNewOnceThenTheRewards)
{
    Slot(false, 1, 0); Slot(false, 1, 0);
    OpenRecruit();
    // Three results come in: 1001 twice and 5555, which has no row. Two entries remain, and only
    // the first 1001 counts as new although the update names her once for the whole batch.
    ReplyWithUpdate<Network::Packet_ResearchHeroCompleteAll>(
        R"({"research_hero_results":[{"hero_id":1001,"items":[]},{"hero_id":1001,"items":[]},{"hero_id":5555,"items":[]}],)"
        R"("updated_heroes":[{"hero_id":1001,"level":1}]})",
        {1001});
    const auto reveal = Reveal();
    ASSERT_EQ(reveal.size(), 2u) << "a heroine without a row is left out";
    EXPECT_TRUE(reveal[0].IsNew);
    EXPECT_FALSE(reveal[1].IsNew);
    EXPECT_TRUE(Received(M::Call_Popup_ShowDialog_Reward).empty()) << "the dialog waits for the introduction";

    auto* production = Part<UICommonGachaCharacterProduction>();
    // The limit of six steps keeps a reveal that never closes from looping forever; the check at
    // the end of the test then fails instead.
    for (int step = 0; step < 6 && production->GameObject().ActiveSelf(); ++step)
    {
        RunFrames(130);
        production->OnClickSkip();
        RunFrames(2);
    }
    const auto dialogs = Received(M::Call_Popup_ShowDialog_Reward);
    ASSERT_EQ(dialogs.size(), 1u);
    const auto reward = dialogs[0].As<Msg_Popup_Reward>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Title, "Done");
    EXPECT_FALSE(reward->countBelowOneVisible);
    ASSERT_EQ(reward->Rewards.size(), 2u);
    // The first copy is rewarded as the heroine herself. The second copy of the same heroine comes
    // as ValkyrieAvatar under the same id, 1001.
    EXPECT_EQ(reward->Rewards[0].Currency, ID_Currency::Valkyrie);
    EXPECT_EQ(reward->Rewards[1].Currency, ID_Currency::ValkyrieAvatar);
    EXPECT_EQ(reward->Rewards[1].ItemID, 1001);
    EXPECT_FALSE(production->GameObject().ActiveSelf());
}

// The reveal waited for a heroine update that a reply changing no heroine never brings: it
// was lost, or shown later for another reply.
TEST_F(RecruitSlotsTest, WithoutAHeroineUpdateTheRevealRunsOneFrameAfterTheReply)
{
    Slot(false, 1, 0);
    OpenRecruit();
    // This reply has no updated_heroes, so there is no update to wait for and the reveal has to
    // start without one.
    Reply<Network::Packet_ResearchHeroComplete>(R"({"research_hero_result":{"hero_id":1002,"items":[]}})");
    EXPECT_FALSE(Part<UIRecruit_SlotMode>()->ResultInfoReady());
    const auto reveal = Reveal();
    ASSERT_EQ(reveal.size(), 1u);
    EXPECT_FALSE(reveal[0].IsNew) << "nothing new without the update";

    // A later update with no reply pending starts nothing.
    auto* production = Part<UICommonGachaCharacterProduction>();
    // The reveal is hidden by hand, so if it is active again below, only the late update can have
    // started it.
    production->GameObject().SetActive(false);
    auto infos = std::make_shared<Msg_ValkyrieInfos>();
    infos->NewValkyries = {1002};
    Send(M::Event_InfoUpdate_Valkyries, infos);
    EXPECT_FALSE(production->GameObject().ActiveSelf());
    EXPECT_TRUE(Received(M::Call_Popup_ShowDialog_Reward).empty());
}

// A reply that changed heroines waits for the player model's update, which arrives with the
// deferred messages of the frame after; it reveals without it only once the wait is over.
TEST_F(RecruitSlotsTest, TheHeroineUpdateAfterTheReplyMarksTheNewHeroine)
{
    Slot(false, 1, 0);
    OpenRecruit();
    // The updated_heroes part is what makes the slot mode hold the reveal back until the heroine
    // update arrives.
    const char* reply =
        R"({"research_hero_result":{"hero_id":1002,"items":[]},"updated_heroes":[{"hero_id":1002,"level":1}]})";
    ReplyWithUpdate<Network::Packet_ResearchHeroComplete>(reply, {1002});
    auto reveal = Reveal();
    ASSERT_EQ(reveal.size(), 1u);
    EXPECT_TRUE(reveal[0].IsNew) << "revealed as her first get, not as a duplicate";

    Part<UICommonGachaCharacterProduction>()->GameObject().SetActive(false);
    // The same reply comes again, this time with no update after it. The reveal must stay away
    // until HeroUpdateWaitFrames have passed and then run with nothing marked as new.
    Reply<Network::Packet_ResearchHeroComplete>(reply);
    EXPECT_TRUE(Reveal().empty()) << "still waiting for the update";
    RunFrames(static_cast<int>(UIRecruit_SlotMode::HeroUpdateWaitFrames));
    reveal = Reveal();
    ASSERT_EQ(reveal.size(), 1u);
    EXPECT_FALSE(reveal[0].IsNew);
}
} // namespace
