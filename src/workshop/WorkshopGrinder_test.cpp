// The token grinder tab: choosing heroines and counts, the gold, the chain of grind requests
// with its input lock and failure, the point gauge and its reward, the token list and the
// grinder's own stepper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "ui/UIProgressBarBase.h"
#include "workshop/GrinderRecords.h"
#include "workshop/UIWorkshopGrinder.h"
#include "workshop/UIWorkshopGrinderCharList.h"
#include "workshop/UIWorkshopGrinder_Button_Reset.h"
#include "workshop/UIWorkshopGrinder_Button_Grind.h"
#include "workshop/UIWorkshopGrinderSlot.h"
#include "workshop/UIWorkshopGrinder_NumberInput.h"
#include "workshop/UIWorkshopGrinder_Point.h"
#include "workshop/GrinderFixture.h"

namespace
{
using M = MessageID;
using Tap = UIWorkshopTap;

// Works the tab through taps, button clicks and messages, and answers the requests by hand. As no
// reply comes until Answer is called, a test can look at the grinder between two steps of a run;
// the model changes a reply would bring are made by the test itself.
class WorkshopGrinderTest : public workshop_testing::GrinderTestOf<ui_testing::UIFrameworkTest>
{
protected:
    /// The heroine each slot holds (0 for none) and its count.
    std::vector<std::pair<int32_t, int>> Slots() const
    {
        std::vector<std::pair<int32_t, int>> out;
        // An empty slot is reported as {0, 0}, whatever count it may still hold.
        for (const auto& slot : Grinder()->GrinderSlots)
            out.emplace_back(slot->ValkyrieData() ? slot->ValkyrieData()->ID() : 0,
                             slot->ValkyrieData() ? slot->SelectedCount() : 0);
        return out;
    }
    std::string Shown(int32_t id) const { return Entry(id)->ValueText->GetText(); }
    void Click(UIButtonBase* button)
    {
        // Calls the click handlers directly, without pointer input, and then lets 0.6 seconds
        // pass.
        button->Button->OnClick().Invoke();
        RunFrames(3, 0.2);
    }
    // Payloads of another type are skipped, so a message sent with the wrong type shows up as a
    // missing value.
    template <class T> std::vector<T> Payloads(MessageID id) const
    {
        std::vector<T> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const auto* value = m.data.As<T>())
                    out.push_back(*value);
        return out;
    }
    /// The grind requests sent so far: heroine and amount.
    std::vector<std::pair<int32_t, int32_t>> Grinds() const
    {
        // Packets travel as their base type, so the cast picks out the grinds and leaves other
        // requests, such as the reward claim, aside.
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto grind = std::dynamic_pointer_cast<Network::Packet_ResearchBreakHero>(m.data.As<Network::Packet_Base>()))
                    out.emplace_back(grind->RequestData()->hero_id, grind->RequestData()->amount);
        return out;
    }
    std::shared_ptr<Network::Packet_Base> LastRequest() const
    {
        std::shared_ptr<Network::Packet_Base> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent = m.data.As<Network::Packet_Base>();
        return sent;
    }
    /// Answers the last request with `json`, or fails it without.
    void Answer(const char* json)
    {
        // The reply goes out in the very packet that was sent, which is how a sender can match it
        // to its request.
        auto sent = LastRequest();
        ASSERT_TRUE(sent);
        if (json == nullptr)
        {
            Send(M::Response_Net_Error, sent);
            return;
        }
        // The text has to be in the packet before the response message goes out, since the
        // receiver reads the rewards from it.
        ASSERT_TRUE(sent->SetResponseJsonText(json));
        Send(M::Response_Net_Packet, sent);
    }
    /// The rewards of the reward dialogs shown: (kind, id, count) per dialog.
    std::vector<std::vector<std::array<int32_t, 3>>> Dialogs() const
    {
        std::vector<std::vector<std::array<int32_t, 3>>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Reward)
                if (const auto popup = m.data.As<Msg_Popup_Reward>())
                {
                    out.emplace_back();
                    for (const auto& item : popup->Rewards)
                        out.back().push_back({item.Currency, item.ItemID, item.Count});
                }
        return out;
    }
    // The name of the animation on track 0 of the background, or an empty string when none is
    // playing.
    std::string Playing() const
    {
        const auto entry = Grinder()->Background->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }
};

TEST_F(WorkshopGrinderTest, ChoosingHeroinesFillsSlotsAndSetsTheSharedInput)
{
    // Seven heroines for six slots, so the last one finds no place.
    OpenGrinder({{1001, 10}, {1002, 5}, {1003, 3}, {1005, 4}, {1006, 4}, {1007, 4}, {1008, 4}});
    TapToken(1001);
    EXPECT_EQ(Slots()[0], (std::pair<int32_t, int>{1001, 1}));
    EXPECT_EQ(Payloads<int>(M::Call_Workshop_SetNumberInput), std::vector<int>{1});
    EXPECT_EQ(Payloads<int>(M::Call_Workshop_SetNumberInputMinValue), std::vector<int>{1});
    // The upper limit is her 10 tokens; the stepper starts at 1.
    EXPECT_EQ(Payloads<int>(M::Call_Workshop_SetNumberInputMaxValue), std::vector<int>{10});
    EXPECT_EQ(Payloads<std::string>(M::Call_Workshop_SetNumberInputSelectionName), std::vector<std::string>{"Aster"});
    EXPECT_EQ(Grinder()->RequiredGold(), 100);

    // Two Plus: the entry shows three fewer, the slot 3.
    Press(Stepper()->PlusButton);
    Press(Stepper()->PlusButton);
    EXPECT_EQ(Slots()[0], (std::pair<int32_t, int>{1001, 3}));
    EXPECT_EQ(Shown(1001), "7");
    EXPECT_EQ(Grinder()->RequiredGold(), 300);

    // Choosing her again hands back her count and moves nothing.
    TapToken(1002);
    recorder->Clear();
    TapToken(1001);
    EXPECT_EQ(Payloads<int>(M::Call_Workshop_SetNumberInput), std::vector<int>{3});
    EXPECT_EQ(Stepper()->NumberText->GetText(), "3");
    EXPECT_EQ(Slots()[0], (std::pair<int32_t, int>{1001, 3}));
    EXPECT_EQ(Slots()[1], (std::pair<int32_t, int>{1002, 1}));

    // A count below 1 is ignored.
    Send(M::Event_Workshop_NumberInputValue, 0);
    // Still 3: the 0 neither changes the count nor removes the heroine.
    EXPECT_EQ(Grinder()->SelectedValues().at(1001), 3);

    // Six slots: a seventh heroine changes nothing.
    for (int32_t id : {1003, 1005, 1006, 1007})
        TapToken(id);
    const auto full = Slots();
    EXPECT_EQ(full[5].first, 1007);
    TapToken(1008);
    EXPECT_EQ(Slots(), full);
    EXPECT_FALSE(Grinder()->SelectedValues().contains(1008));
    // Three of 1001 at 100, one each of 1002 and 1003 at 200 and three heroines at 300 make 1600.
    EXPECT_EQ(Grinder()->RequiredGold(), 300 + 200 + 200 + 3 * 300) << "the first row of a grade counts";

    // Removing a slot's heroine and the reset recompute the gold.
    Click(Grinder()->GrinderSlots[1].Get());
    // The slot stays empty and the later ones keep their places; the gold falls by her 200 to
    // 1400.
    EXPECT_EQ(Slots()[1].first, 0);
    EXPECT_EQ(Grinder()->RequiredGold(), 300 + 200 + 3 * 300);
    // Her entry shows all 5 tokens again, as the chosen one went back.
    EXPECT_EQ(Shown(1002), "5");
    Click(Part<UIWorkshopGrinder_Button_Reset>());
    EXPECT_EQ(Grinder()->RequiredGold(), 0);
    EXPECT_TRUE(Grinder()->SelectedValues().empty());
    EXPECT_TRUE(Part<UIWorkshopGrinder_Button_Grind>()->Disable->ActiveSelf());

    // Hiding the panel clears the selection.
    TapToken(1002);
    ASSERT_EQ(Grinder()->SelectedValues().size(), 1u);
    Send(M::Event_Workshop_ChangedTap, Tap::Affiliation);
    EXPECT_TRUE(Grinder()->SelectedValues().empty());
    EXPECT_EQ(Slots()[0].first, 0);
    // The gauge keeps its own list of the chosen heroines, which has to be emptied along with the
    // slots.
    EXPECT_TRUE(Gauge()->Selected().empty());
}

// Names item 1 twice, to be merged into 3, and item 77, which has no row and must drop out of the
// dialog.
constexpr const char* GrindReply1001 = R"({"rewards":[{"type":6,"id":1,"amount":2},{"type":6,"id":1001,"amount":1},
{"type":6,"id":77,"amount":5},{"type":6,"id":1,"amount":1}],"break_hero_point":8,"gold":99000})";
constexpr const char* GrindReply1002 = R"({"rewards":[{"type":6,"id":2,"amount":4},{"type":6,"id":1001,"amount":2}],
"break_hero_point":12,"gold":98000})";
constexpr const char* GrindReply1003 = R"({"rewards":[{"type":6,"id":1,"amount":1}],"break_hero_point":16,"gold":97000})";

TEST_F(WorkshopGrinderTest, ThreeHeroinesAreGroundInSequenceUnderOneLockThenShownTogether)
{
    OpenGrinder({{1001, 10}, {1002, 5}, {1003, 3}});
    // The taps are out of id order, so the order of the requests cannot come from the slots.
    for (int32_t id : {1003, 1001, 1002})
        TapToken(id);
    Press(Stepper()->PlusButton); // 1002 ×2
    recorder->Clear();
    Click(Part<UIWorkshopGrinder_Button_Grind>());
    // The second request waits for the first reply, so only one is out at this point.
    EXPECT_EQ(Grinds(), (std::vector<std::pair<int32_t, int32_t>>{{1001, 1}})) << "in heroine id order, one at a time";
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u) << "locked from the first request";
    EXPECT_TRUE(Part<UIWorkshopGrinder_Button_Grind>()->Disable->ActiveSelf());

    // A tab switch while the run is under way (posted by navigation, the player's input being
    // locked) leaves the run whole.
    Send(M::Event_Workshop_ChangedTap, Tap::Affiliation);
    Send(M::Event_Workshop_ChangedTap, Tap::ValkyrieGrind);
    Answer(GrindReply1001);
    // The reply to the first grind sends the second at once. Had the tab switch cleared the
    // selection, nothing would follow.
    EXPECT_EQ(Grinds().size(), 2u);
    Answer(GrindReply1002);
    EXPECT_EQ(Grinds(), (std::vector<std::pair<int32_t, int32_t>>{{1001, 1}, {1002, 2}, {1003, 1}}));
    // Between replies the lock holds and the rewards are only collected.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u);
    EXPECT_TRUE(Dialogs().empty());
    Answer(GrindReply1003);
    // The last reply starts the animation, and the dialog comes while it plays.
    EXPECT_EQ(Playing(), "start_bg");
    RunFrames(4, 0.2);
    // Main rewards first, then the others in order of first appearance; item 77 has no row.
    ASSERT_EQ(Dialogs().size(), 1u);
    // Summed over the three replies: 1001 gives 1 + 2 = 3, item 1 gives 3 + 1 = 4 and item 2 gives
    // 4. The heroine's token leads although item 1 came first in the first reply.
    EXPECT_EQ(Dialogs()[0], (std::vector<std::array<int32_t, 3>>{{6, 1001, 3}, {6, 1, 4}, {6, 2, 4}}));
    EXPECT_EQ(recorder->Count(M::Call_Workshop_Grinder_Update_GrinderPoint), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u) << "still locked until the animation ends";
    // Another 0.8 seconds take the animation past its end, where the unlock, the idle look and the
    // empty slots are due.
    RunFrames(4, 0.2);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_FALSE(Grinder()->BackgroundFx->GameObject().ActiveSelf());
    EXPECT_EQ(Slots()[0].first, 0);
    EXPECT_TRUE(Grinder()->SelectedValues().empty());
    EXPECT_FALSE(Grinder()->Running());
}

TEST_F(WorkshopGrinderTest, TooLittleGoldOpensOnlyTheLackOfGoldDialog)
{
    // Set before the grinder opens, since opening builds the player. The choice below costs 100 +
    // 200, so 50 gold are lacking.
    builder.Gold(250);
    OpenGrinder({{1001, 10}, {1002, 5}});
    TapToken(1001);
    TapToken(1002);
    ASSERT_EQ(Grinder()->RequiredGold(), 300);
    recorder->Clear();
    Click(Part<UIWorkshopGrinder_Button_Grind>());
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackGold), 1u);
    EXPECT_TRUE(Grinds().empty());
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 0u);
    EXPECT_EQ(Grinder()->SelectedValues().size(), 2u) << "the selection stays";
}

TEST_F(WorkshopGrinderTest, AFailureShowsWhatWasPaidEmptiesTheGroundSlotAndKeepsTheRest)
{
    OpenGrinder({{1001, 10}, {1002, 5}, {1003, 3}}, 290);
    TapToken(1001);
    // Measured while 1001 is the only choice, so her share of the forecast can be told from that
    // of the other two.
    const int firstGain = Gauge()->Forecast() - Gauge()->UserGrinderPoint();
    for (int32_t id : {1002, 1003})
        TapToken(id);
    // What 1002 and 1003 add together; it has to be the whole forecast gain once 1001 has been
    // ground.
    const int restGain = Gauge()->Forecast() - Gauge()->UserGrinderPoint() - firstGain;
    recorder->Clear();
    Click(Part<UIWorkshopGrinder_Button_Grind>());
    Answer(GrindReply1001);
    player->SetBreakHeroPoint(315); // the total the first reply brought, as its applier stores it
    // Fails the request for 1002, the second in id order, so 1003 is never sent.
    Answer(nullptr);
    RunFrames(2);
    EXPECT_EQ(Grinds().size(), 2u) << "no request after the failure";
    EXPECT_EQ(recorder->Count(M::Event_Workshop_Grinder_GrindError), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(Playing(), "Idle");
    ASSERT_EQ(Dialogs().size(), 1u);
    // Only the first reply paid: one token of 1001 and 2 + 1 of item 1.
    EXPECT_EQ(Dialogs()[0], (std::vector<std::array<int32_t, 3>>{{6, 1001, 1}, {6, 1, 3}}));
    EXPECT_EQ(Slots()[0].first, 0) << "the ground heroine left her slot";
    EXPECT_EQ(Slots()[1].first, 1002) << "the failed one was not ground";
    EXPECT_EQ(Slots()[2].first, 1003);
    EXPECT_EQ(Grinder()->SelectedValues(), (std::map<int32_t, int>{{1002, 1}, {1003, 1}}));
    // 200 each for the two heroines left; the 100 for 1001 is gone from the sum.
    EXPECT_EQ(Grinder()->RequiredGold(), 400);
    EXPECT_FALSE(Part<UIWorkshopGrinder_Button_Grind>()->Disable->ActiveSelf()) << "the rest can be ground again";
    EXPECT_EQ(Gauge()->Selected().size(), 2u);
    // The gauge reads the total the server holds now and forecasts the heroines left.
    EXPECT_EQ(Gauge()->UserGrinderPoint(), 315);
    // The gain of 1001 must not be added again, as the 315 already contains it.
    EXPECT_EQ(Gauge()->Forecast(), 315 + restGain);
    EXPECT_TRUE(Gauge()->GetRewardButton->ActiveSelf()) << "the full gauge can be claimed";
    // 315 of 300 fills the bar and goes no further.
    EXPECT_NEAR(Gauge()->CurrentBar->Bar->Size(), 1.0f, 1e-4);
}

TEST_F(WorkshopGrinderTest, TheGaugeShowsTheForecastAndRefusesTapsOverFull)
{
    // Starts 10 points below full, so the gain of 12 chosen below takes the forecast over the
    // limit while the current points stay under it.
    OpenGrinder({{1001, 10}, {1002, 5}}, 290);
    EXPECT_EQ(Gauge()->ProgressText->GetText(), "290 / 300");
    EXPECT_FALSE(Gauge()->GetRewardButton->ActiveSelf());
    TapToken(1001);
    TapToken(1002);
    Press(Stepper()->PlusButton);
    RunFrames(3, 0.2);
    // The text keeps the current points and the gain apart, 290 and 12, and does not show their
    // sum of 302.
    EXPECT_EQ(Gauge()->ProgressText->GetText(), "290<color=#145529>( + 12)</color> / 300");
    EXPECT_FLOAT_EQ(Gauge()->ForecastBar->Bar->Size(), 1.0f) << "302 of 300 shows full";
    // This bar follows the points already held, about 0.967, and ignores the forecast.
    EXPECT_NEAR(Gauge()->CurrentBar->Bar->Size(), 290.0f / 300.0f, 1e-4);

    struct Case
    {
        int32_t points;
        bool button;
        bool accepted;
    };
    // The two sides of the limit: at exactly 300 a heroine can still be chosen, from 301 the tap
    // is refused. The reward button shows in both cases.
    for (const Case c : {Case{300, true, true}, Case{301, true, false}})
    {
        SCOPED_TRACE(c.points);
        // Changed in the model before the reset message, after which the gauge has to show the
        // state for these points.
        player->SetBreakHeroPoint(c.points);
        // The reset button's repeat guard runs on the real clock: the message it posts.
        Send(M::Event_Workshop_Grinder_Click_Reset);
        EXPECT_EQ(Gauge()->GetRewardButton->ActiveSelf(), c.button);
        recorder->Clear();
        TapToken(1001);
        EXPECT_EQ(Slots()[0].first, c.accepted ? 1001 : 0);
        // The refusal toast is Korean for "please take the reward and then continue".
        EXPECT_EQ(Toasts(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"보상을 받고 진행해 주세요"});
    }
}

// The gauge's text and the forecast gain's markup colour (#145529) read on both bars: a
// contrast of at least 3 to 1 on the current and on the forecast fill (the gain was dark green
// on a dark green bar).
TEST_F(WorkshopGrinderTest, TheGaugeTextAndItsGainReadOnBothBars)
{
    OpenGrinder({{1001, 10}}, 290);
    // Relative luminance as WCAG defines it: the channels are made linear first, because a ratio
    // of the stored sRGB values would not match what the eye sees.
    const auto luminance = [](engine::Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const auto contrast = [&](engine::Color a, engine::Color b) {
        const float la = luminance(a), lb = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter. Equal
        // colours give 1, black and white 21.
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    // Has to stay equal to the colour in the gauge's markup. A change there alone would leave this
    // test measuring the old colour.
    const engine::Color gain = engine::Color::FromBytes(0x14, 0x55, 0x29);
    const engine::Color text = Gauge()->ProgressText->GetColor();
    for (UIProgressBarBase* bar : {Gauge()->CurrentBar.Get(), Gauge()->ForecastBar.Get()})
    {
        ASSERT_NE(bar, nullptr);
        // The fill is found by the name of its object, so renaming it in the template breaks this
        // line.
        const auto* fill = bar->GameObject().FindInChildren("Fill")->GetComponent<engine::ui::Image>();
        ASSERT_NE(fill, nullptr);
        SCOPED_TRACE(bar->GameObject().Name());
        EXPECT_GE(contrast(gain, fill->GetColor()), 3.0f);
        EXPECT_GE(contrast(text, fill->GetColor()), 3.0f);
    }
}

TEST_F(WorkshopGrinderTest, TheGaugeRewardIsClaimedOnceAtATimeAndShownInTheSpecialReward)
{
    // 310 of 300 points, so the claim button is there from the start.
    OpenGrinder({{1001, 10}}, 310);
    auto* button = Gauge()->GetRewardButton->GetComponent<engine::ui::Button>();
    // Both clicks come before a frame has run, so the guard has to close during the first click
    // and not when the request goes out.
    button->OnClick().Invoke();
    button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Requests(), std::vector<std::string>{"/research/break-hero-reward"}) << "one request in flight";

    // An empty reward list opens nothing and leaves the gauge as it was.
    player->SetBreakHeroPoint(10);
    Answer(R"({"rewards":[],"break_hero_point":10})");
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    // The model already says 10, but the gauge is not read again after an empty reply.
    EXPECT_EQ(Gauge()->ProgressText->GetText(), "310 / 300");

    button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Requests().size(), 2u) << "the reply released the guard";
    // Two entries for the same token, which have to arrive in the popup as one entry of 3.
    Answer(R"({"rewards":[{"type":6,"id":1001,"amount":1},{"type":6,"id":1001,"amount":2}],"break_hero_point":10})");
    EXPECT_EQ(Payloads<std::string>(M::Call_UI_Push_Popup), std::vector<std::string>{"UISpecialReward"});
    std::vector<std::array<int32_t, 3>> handed;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (const auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Event_SpecialReward_Infos)
                for (const auto& item : delivery->SendMessageData.As<Msg_Popup_Reward>()->Rewards)
                    handed.push_back({item.Currency, item.ItemID, item.Count});
    EXPECT_EQ(handed, (std::vector<std::array<int32_t, 3>>{{6, 1001, 3}}));
    // This time the gauge is read again and shows the 10 points set in the model earlier.
    EXPECT_EQ(Gauge()->ProgressText->GetText(), "10 / 300");
    EXPECT_FALSE(Gauge()->GetRewardButton->ActiveSelf());
}

TEST_F(WorkshopGrinderTest, TheListHoldsTokensOfNonAsiriansInModelOrderAndIsRebuiltAfterARun)
{
    OpenGrinder({{1002, 5}, {1004, 4}, {1009, 0}, {1001, 3}, {1003, 1}});
    std::vector<int32_t> listed;
    for (const auto& info : List()->Infos())
        listed.push_back(info->ValkyrieData->ID());
    // 1004 is missing despite her 4 tokens and 1009 for having none. The rest keep the order of
    // the model, 1002 before 1001, and are not sorted by id.
    EXPECT_EQ(listed, (std::vector<int32_t>{1002, 1001, 1003}));
    EXPECT_FALSE(List()->EmptyNotice->ActiveSelf());
    const int builds = List()->Builds();

    // An unrelated model update leaves the list alone.
    player->GetValkyrie(1003)->SetAvatar(0);
    Send(M::Event_InfoUpdate_UserData, engine::Payload(player));
    EXPECT_EQ(List()->Builds(), builds);
    EXPECT_EQ(List()->Infos().size(), 3u);

    // The end of a run rebuilds it from the model.
    TapToken(1001);
    ASSERT_EQ(Grinder()->RequiredGold(), 100);
    ASSERT_FALSE(Part<UIWorkshopGrinder_Button_Grind>()->Disable->ActiveSelf());
    Click(Part<UIWorkshopGrinder_Button_Grind>());
    // Stands for the model change the reply would bring: one of her 3 tokens is ground.
    player->GetValkyrie(1001)->SetAvatar(2);
    // The request answered is the one for 1001. The reply named after 1003 serves as well, since
    // the list is read from the model and not from the rewards.
    Answer(GrindReply1003);
    RunFrames(10, 0.2);
    // Exactly one rebuild for the run, in which 1003, now without tokens, drops out.
    EXPECT_EQ(List()->Builds(), builds + 1);
    listed.clear();
    for (const auto& info : List()->Infos())
        listed.push_back(info->ValkyrieData->ID());
    EXPECT_EQ(listed, (std::vector<int32_t>{1002, 1001}));
    EXPECT_EQ(Shown(1001), "2");
}

TEST_F(WorkshopGrinderTest, TheStepperKeepsTheCountBetweenOneAndTheSmallerOfTokensAndAThousand)
{
    struct Case
    {
        const char* what;
        int32_t tokens;
        // The state before the action; a tap alone gives 1, so a higher start has to be entered.
        int start; // a pad entry first, when above 1
        enum Action { Plus, BigPlus, BigMinus, Pad } action;
        int pad;
        int expected;
    };
    // The limit is the smaller of the tokens and 1000: with 5 tokens Plus stays at 5, with 3000
    // tokens a pad entry of 5000 becomes 1000. The lower end is 1, for BigMinus as for a pad entry
    // of 0.
    const Case cases[] = {
        {"Plus at the last token", 5, 5, Case::Plus, 0, 5},
        {"BigPlus stops at a thousand", 2500, 1, Case::BigPlus, 0, 1000},
        {"BigMinus from a thousand", 2500, 1000, Case::BigMinus, 0, 1},
        {"a pad 0 is 1", 3000, 1, Case::Pad, 0, 1},
        {"a pad entry over the tokens and a thousand", 3000, 1, Case::Pad, 5000, 1000},
    };
    OpenGrinder({{1001, 1}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without the reset the tap would return to the earlier choice with its old count instead
        // of starting at 1.
        Send(M::Event_Workshop_Grinder_Click_Reset);
        // Comes before the tap, because choosing a heroine is what sets the stepper's limit from
        // her tokens.
        player->GetValkyrie(1001)->SetAvatar(c.tokens);
        TapToken(1001);
        if (c.start > 1)
            Send(M::Event_NumberPad_InputNumber, c.start);
        // Checks the start itself, so that a wrong start is not taken for a fault of the action.
        ASSERT_EQ(Stepper()->Record()->selectedCount, c.start);
        switch (c.action)
        {
        case Case::Plus: Press(Stepper()->PlusButton); break;
        case Case::BigPlus: Press(Stepper()->BigPlusButton); break;
        case Case::BigMinus: Press(Stepper()->BigMinusButton); break;
        case Case::Pad: Send(M::Event_NumberPad_InputNumber, c.pad); break;
        }
        EXPECT_EQ(Stepper()->Record()->selectedCount, c.expected);
        // The slot has to follow the stepper to the limited value, not to the number entered.
        EXPECT_EQ(Slots()[0], (std::pair<int32_t, int>{1001, c.expected}));
        EXPECT_EQ(Gauge()->Selected().at(0).SelectedCount, c.expected) << "the gauge's record is the stepper's";
    }
}
} // namespace
