// The workshop window's tabs and the rune research tab: tab switching and content creation,
// the opening faction, the success rate and event bonus, the bonus notice, paging, the single
// study with its cost checks and failure, the result popup, and the page reward.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_RewardInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/EventController.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIWorkshopAffiliationRune.h"
#include "workshop/UIWorkshopAffiliationPageInfo.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo_Rune.h"
#include "workshop/UIWorkshopAffiliationStatList.h"
#include "workshop/UIWorkshopAffiliationStatListSlot.h"
#include "workshop/UIWorkshopAffiliation_Button_PageReward.h"
#include "workshop/WorkshopFixture.h"

namespace
{

using M = MessageID;
using Tap = UIWorkshopTap;
using Panel = UIWorkshopAffiliationSelectionInfo_Rune;

// Shortcuts over the shared workshop fixture. The part getters look the component up on each call
// instead of keeping a pointer, which matters because several tests destroy the workshop and open
// a new one inside a loop.
class WorkshopResearchTest : public workshop_testing::WorkshopTest
{
protected:
    Panel* RunePanel() const { return Part<Panel>(); }
    UIWorkshopAffiliationPageInfo* Page() const { return Part<UIWorkshopAffiliationPageInfo>(); }
    // Needs an open research tab, since the page is dereferenced without a check.
    std::string Notice() const { return Page()->BonusStatNotice->GetText(); }
    /// Answers the pending study as the reply applier would: the rune's new level, then the
    /// result and the reply.
    void Reply(int32_t rune, bool success)
    {
        // The loop has no break, so the last request recorded wins. The recorder must therefore
        // not be cleared between the study and this call. If nothing is found, the assertion
        // leaves this helper alone; the calling test runs on.
        std::shared_ptr<Network::Packet_Base> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent = m.data.As<Network::Packet_Base>();
        ASSERT_TRUE(sent);
        // The model changes before either message is posted, so whoever handles them already reads
        // the new level. A failed study leaves the level as it was.
        if (success)
            player->SetRuneLevel(rune, Rune(rune)->Level + 1);
        // The result goes ahead of the packet reply, and both are posted before a frame runs, so
        // they reach the window in this order.
        recorder->SendMessage(M::Event_Workshop_Affiliation_RuneUpgradeResult, success);
        recorder->SendMessage(M::Response_Net_Packet, sent);
        RunFrames(2);
    }
    // Builds an event list from pairs of value and active flag. All entries share the same type
    // and differ in value and end time. An active entry ends decades ahead and an inactive one
    // closed a day after it began, so the outcome does not hang on the day the tests run.
    static std::vector<EventController::GameEventInfo> Events(std::vector<std::pair<int32_t, bool>> events)
    {
        std::vector<EventController::GameEventInfo> out;
        // Entries keep the order of the pairs, which the test about the first research event
        // relies on.
        for (const auto& [value, active] : events)
        {
            EventController::GameEventInfo info;
            info.EventInfo.type = 8;
            info.EventInfo.value = value;
            info.EventInfo.from = "2000-01-01T00:00:00Z";
            info.EventInfo.until = active ? "2099-12-31T00:00:00Z" : "2000-01-02T00:00:00Z";
            out.push_back(info);
        }
        return out;
    }
};

// Covers both halves of a tab change: the messages it posts and the content it creates. Contents
// are made on the first visit and kept afterwards.
TEST_F(WorkshopResearchTest, TheShownTabChangesNothingAndEachContentIsCreatedOnce)
{
    Open();
    EXPECT_EQ(Host()->CurrentTap(), Tap::None);
    Send(M::Event_Workshop_ChangedTap, Tap::ValkyrieGrind);
    EXPECT_EQ(recorder->Count(M::Call_Help_Index_Change), 1u);
    // Cleared so that the zero counts below speak of the repeated tap alone.
    recorder->Clear();
    Send(M::Event_Workshop_ChangedTap, Tap::ValkyrieGrind);
    EXPECT_EQ(recorder->Count(M::Call_Help_Index_Change), 0u) << "the tab already shown posts nothing";
    EXPECT_EQ(recorder->Count(M::Call_WindowBackButton_ChangeTextKey), 0u);

    Send(M::Event_Workshop_ChangedTap, Tap::Affiliation);
    // The pointer is kept to prove identity later: after leaving and coming back, the same window
    // object has to be found, not an equal new one.
    const UIWorkshopAffiliationWindow* research = Research();
    ASSERT_NE(research, nullptr);
    Send(M::Event_Workshop_ChangedTap, Tap::ValkyrieGrind);
    Send(M::Event_Workshop_ChangedTap, Tap::Affiliation);
    EXPECT_EQ(workshop->GetComponentsInChildren<UIWorkshopAffiliationWindow>(true).size(), 1u);
    EXPECT_EQ(Research(), research) << "the kept content is shown again";
    // Being created is separate from being shown: the grind tab is hidden by now but still exists,
    // while the transcendence tab was never visited and so was never built.
    EXPECT_TRUE(Host()->IsCreated(Tap::ValkyrieGrind));
    EXPECT_FALSE(Host()->IsCreated(Tap::Trans));

    // Help page and back title per tab.
    const std::pair<Tap, std::pair<int, const char*>> tabs[] = {{Tap::ValKyrieReset, {40, "ui_title_tavrin_reset"}},
                                                               {Tap::Trans, {42, "trans_name"}},
                                                               {Tap::Affiliation, {19, "ui_research_heraldry"}},
                                                               {Tap::ValkyrieGrind, {31, "ui_fragment_decomposition"}}};
    // The order of the table matters. The research tab is on show when the loop starts, and a tab
    // already shown posts nothing, so no entry may name the same tab as the one before it.
    for (const auto& [tap, expected] : tabs)
    {
        recorder->Clear();
        Send(M::Event_Workshop_ChangedTap, tap);
        std::vector<int> help;
        std::vector<std::string> titles;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Help_Index_Change)
                help.push_back(*m.data.As<int>());
            else if (m.id == M::Call_WindowBackButton_ChangeTextKey)
                titles.push_back(*m.data.As<std::string>());
        // Comparing whole vectors checks the value and also that it was posted exactly once.
        EXPECT_EQ(help, std::vector<int>{expected.first});
        EXPECT_EQ(titles, std::vector<std::string>{expected.second});
    }
}

// Opening the research tab picks a faction by itself. A navigation that wants another faction has
// to arrive after that choice, or it would be overwritten; the wrapped, delayed message provides
// this order.
TEST_F(WorkshopResearchTest, TheDelayedFactionOfTheNavigationIsHandledLast)
{
    Open();
    // As the router does for Research_Affiliation_Asirian: the tab, then the delayed faction.
    recorder->SendMessage(M::Event_Workshop_ChangedTap, Tap::Affiliation);
    // The real message travels inside the delivery data: its id and its payload are unpacked and
    // posted later. Both sends happen before any frame runs, as they would in one navigation step.
    recorder->SendMessage(M::Call_Message_Delay,
                          std::make_shared<Msg_DeliveryData>(M::Event_Workshop_Affiliation_Click_Tap,
                                                             engine::Payload(Type_Affiliation::Asirian)));
    RunFrames(4);
    // Pairs the frame with the faction in recorded order, so the checks can tell "same frame"
    // apart from "right order".
    std::vector<std::pair<int64_t, Type_Affiliation>> factions;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Event_Workshop_Affiliation_Click_Tap)
            factions.emplace_back(m.frame, *m.data.As<Type_Affiliation>());
    ASSERT_EQ(factions.size(), 2u);
    EXPECT_EQ(factions[0].second, Type_Affiliation::Rosemary) << "the opening choice";
    EXPECT_EQ(factions[1].second, Type_Affiliation::Asirian);
    EXPECT_EQ(factions[0].first, factions[1].first) << "both in the same later frame";
    EXPECT_EQ(Research()->CurrentAffiliation(), Type_Affiliation::Asirian);
}

TEST_F(WorkshopResearchTest, TheOpeningFactionIsTheFirstWithAClaimableReward)
{
    // Rune 31 is the one rune this test raises. At level 7 its page can be claimed, so the window
    // opens on Fairysong instead of Rosemary, the faction chosen in the navigation test above.
    builder.Rune(31, 7);
    OpenResearch();
    EXPECT_EQ(Research()->CurrentAffiliation(), Type_Affiliation::Fairysong);
}

TEST_F(WorkshopResearchTest, TheFirstPageShownIsTheFirstUnfinishedOrUnclaimedOne)
{
    struct Case
    {
        int page1, page2, rewarded;
        int shown;
    };
    // Page 1 at level 7 stays on show while its reward is unclaimed (7, 0, 0). Once claimed, page
    // 2 follows, whether it is unfinished (7, 0, 1) or finished and unclaimed (7, 7, 1). The final
    // case also ends on page 2, the last one.
    const Case cases[] = {{7, 0, 0, 1}, {7, 0, 1, 2}, {7, 7, 1, 2}, {7, 7, 3, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.page1 << " " << c.page2 << " " << c.rewarded);
        // A new builder drops the runes and rewards of the previous case, which would otherwise
        // add up.
        builder = {};
        builder.Gold(50000).Item(110, 20).Item(4, 20).RewardedPages(1, c.rewarded);
        for (int id : {11, 12, 13})
            builder.Rune(id, c.page1);
        for (int id : {21, 22})
            builder.Rune(id, c.page2);
        // On the first turn there is no window yet. Later turns must remove the old one, so that
        // the opening logic runs again on the new data.
        if (workshop != nullptr)
            engine::GameObject::Destroy(workshop);
        OpenResearch();
        // The opening faction depends on claimable rewards, so Rosemary is tapped explicitly to
        // keep the page check independent of that choice.
        Send(M::Event_Workshop_Affiliation_Click_Tap, Type_Affiliation::Rosemary);
        EXPECT_EQ(Page()->CurrentPage(), c.shown);
    }
}

// Pins down the displayed text, including its rounding. Each level takes 6 percent off the base
// chance: 10000 at level 3 gives 100 - 18 = 82%, and 5000 at level 1 gives 50 x 0.94 = 47%.
TEST_F(WorkshopResearchTest, TheRateFollowsLevelAndChanceInSinglePrecision)
{
    struct Case
    {
        int32_t chance;
        // The position in the list is the rune's level, so a list with one entry checks level 0
        // alone.
        std::vector<const char*> byLevel;
    };
    // The last three rows differ from exact arithmetic on purpose: 3000, 1000 and 8000 read 29%,
    // 9% and 79% rather than 30%, 10% and 80%. The fraction is cut off, so a tiny float error
    // below a whole number costs a full percent. Reordering the arithmetic can change these texts.
    const Case cases[] = {{10000, {"100%", "94%", "88%", "82%", "76%", "70%", "64%"}},
                          {5000, {"50%", "47%", "44%", "41%", "38%", "35%", "32%"}},
                          {3000, {"29%"}},
                          {1000, {"9%"}},
                          {8000, {"79%"}}};
    for (const Case& c : cases)
        for (size_t level = 0; level < c.byLevel.size(); ++level)
            EXPECT_EQ(Panel::RateText(static_cast<int32_t>(level), c.chance), c.byLevel[level])
                << c.chance << " at " << level;
}

TEST_F(WorkshopResearchTest, TheRunePanelShowsRateAndOnlyTheFirstResearchEvent)
{
    // Level 3 fixes the base rate at 82%, the number the case names count from: 82 + 5 = 87, and
    // 82 + 20 = 102, which is capped.
    builder.Rune(11, 3);
    OpenResearch();
    Select(11);
    struct Case
    {
        const char* name;
        std::vector<std::pair<int32_t, bool>> events;
        bool shown;
        const char* bonus;
    };
    const Case cases[] = {{"no event", {}, false, ""},
                          {"20 on 82 is capped at 100", {{20, true}}, true, "100%"},
                          {"5 on 82", {{5, true}}, true, "87%"},
                          {"a first inactive event hides a later active one", {{10, false}, {20, true}}, false, ""}};
    // The window stays open across the cases, so each list has to replace the previous one. The
    // last case follows one that showed 87% and thereby also checks that an old bonus text is
    // emptied.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Send(M::Response_GameEvent_List, std::make_shared<std::vector<EventController::GameEventInfo>>(Events(c.events)));
        // The base rate never includes the bonus; the raised rate has a text of its own.
        EXPECT_EQ(RunePanel()->SuccessRate->GetText(), "82%");
        EXPECT_EQ(RunePanel()->Discount->ActiveSelf(), c.shown);
        EXPECT_EQ(RunePanel()->DiscountValue->GetText(), c.bonus);
    }
}

// The bonus step of a page is the lowest level among its runes. The notice therefore depends on
// whether studying the selected rune would lift that minimum.
TEST_F(WorkshopResearchTest, TheBonusNoticeNamesTheStepTheNextStudyReaches)
{
    struct Case
    {
        const char* name;
        int l11, l12, l13;
        int selected; // 0: none
        const char* notice;
    };
    // Levels 2, 3, 4 with rune 11 selected: the minimum goes from 2 to 3, so the text names both
    // steps. Levels 4, 2, 2: raising rune 11 leaves the minimum at 2, so the present bonus is
    // shown. Levels 0, 0, 2: rune 12 would still hold the page at 0, so there is nothing to
    // announce.
    const Case cases[] = {
        {"nothing selected and a rune at 0", 0, 2, 2, 0, ""},
        {"the only rune at 0 selected", 0, 2, 3, 11, "first Attack 200"},
        {"the only rune at the minimum 2 selected", 2, 3, 4, 11, "up 2 210 to 3 220"},
        {"a rune above the minimum selected", 4, 2, 2, 11, "bonus 2 210"},
        {"another rune still at 0", 0, 0, 2, 11, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        builder = {};
        builder.Rune(11, c.l11).Rune(12, c.l12).Rune(13, c.l13);
        if (workshop != nullptr)
            engine::GameObject::Destroy(workshop);
        OpenResearch();
        // Zero stands for no selection and must not reach Select as a rune id.
        if (c.selected != 0)
            Select(c.selected);
        EXPECT_EQ(Notice(), c.notice);
    }
}

TEST_F(WorkshopResearchTest, PagingStopsAtBothEndsAndBehindAnUnstudiedRune)
{
    // Rune 13 stays at 0 and is what keeps the next page locked.
    builder.Rune(11, 1).Rune(12, 1);
    OpenResearch();
    ASSERT_EQ(Page()->CurrentPage(), 1);
    Send(M::Event_Workshop_Affiliation_Click_PrevPage);
    EXPECT_EQ(Page()->CurrentPage(), 1);
    EXPECT_FALSE(Research()->CurrentRune()) << "no rune selected";
    Send(M::Event_Workshop_Affiliation_Click_NextPage);
    EXPECT_EQ(Page()->CurrentPage(), 1);
    // The recorder has not been cleared since opening, so this also shows that the step back on
    // the first page raised no toast.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"page locked"});

    // The last rune at 0 studied: the next page opens with its first rune selected.
    player->SetRuneLevel(13, 1);
    // The level was changed directly in the player data, so the lock has to be worked out from
    // current levels at each tap rather than remembered from the refusal.
    Send(M::Event_Workshop_Affiliation_Click_NextPage);
    EXPECT_EQ(Page()->CurrentPage(), 2);
    ASSERT_TRUE(Research()->CurrentRune());
    EXPECT_EQ(Research()->CurrentRune()->TableDataID(), 21);
    ASSERT_EQ(Page()->Runes().size(), 2u);

    // On the last page with every rune studied, next changes nothing.
    player->SetRuneLevel(21, 1);
    player->SetRuneLevel(22, 1);
    // Turning to page 2 selected a rune. Closing that selection first lets the later check prove
    // that a tap on the last page selects nothing again.
    Send(M::Event_Workshop_Affiliation_Click_CloseSelectionInfo);
    // Removes the earlier "page locked" toast, which would make the empty check at the end fail.
    recorder->Clear();
    Send(M::Event_Workshop_Affiliation_Click_NextPage);
    EXPECT_EQ(Page()->CurrentPage(), 2);
    EXPECT_FALSE(Research()->CurrentRune());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(WorkshopResearchTest, AStudyChecksGoldThenMaterialsAndSendsOneRequestAtATime)
{
    // The toasts and lackGold fields describe a single tap, while requests is the total after both
    // taps.
    struct Case
    {
        const char* name;
        int gold, ether, dust;
        std::vector<std::string> toasts;
        size_t lackGold;
        size_t requests;
    };
    // The order of the checks shows in the second row: with gold and both materials missing, the
    // gold dialog appears and no toast does. Gold stops the study before materials are looked at,
    // and the first missing material stops it before the second.
    const Case cases[] = {{"short of gold", 500, 20, 20, {}, 1, 0},
                          {"short of gold and materials: gold first", 500, 0, 0, {}, 1, 0},
                          {"short of the first material", 50000, 0, 20, {"lack Ether"}, 0, 0},
                          {"short of the second material", 50000, 20, 1, {"lack Rosemary Dust"}, 0, 0},
                          {"enough", 50000, 20, 20, {}, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        builder = {};
        builder.Gold(c.gold).Item(110, c.ether).Item(4, c.dust);
        if (workshop != nullptr)
            engine::GameObject::Destroy(workshop);
        OpenResearch();
        Select(11);
        // Drops whatever opening and selecting posted, so the counts below belong to the two taps.
        recorder->Clear();
        // A refused study leaves no guard behind, so the second tap is refused again and every
        // message is doubled. An accepted study sets the guard, so the second tap is swallowed.
        Send(M::Event_Workshop_Affiliation_Click_Study);
        Send(M::Event_Workshop_Affiliation_Click_Study);
        EXPECT_EQ(Toasts().size(), c.toasts.size() * 2);
        if (!c.toasts.empty())
            EXPECT_EQ(Toasts().front(), c.toasts.front());
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackGold), c.lackGold * 2);
        // The study button wears its frame whether or not the gold suffices.
        EXPECT_FALSE(RunePanel()->CostBack->GameObject().GetComponent<engine::ui::Image>()->Sprite().empty());
        EXPECT_EQ(Requests().size(), c.requests) << "a second tap while the first is on its way sends nothing";
        if (c.requests == 1)
        {
            EXPECT_EQ(Requests()[0], "/house/runes/11");
            // The window and the panel each keep a guard of their own, and both have to be set.
            EXPECT_TRUE(Research()->IsStudying());
            EXPECT_TRUE(RunePanel()->IsStudying());
        }
    }
}

// After a successful reply the player data is ahead of the panel. The window holds the redraw back
// until the popup reports its end, so the new level is not given away early.
TEST_F(WorkshopResearchTest, TheResultPopupComesFirstAndTheRedrawAfterItsEnd)
{
    OpenResearch();
    Select(11);
    Send(M::Event_Workshop_Affiliation_Click_Study);
    Reply(11, true);
    EXPECT_FALSE(Research()->IsStudying());
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_Push_Popup)
            EXPECT_EQ(*m.data.As<std::string>(), "UIEnhanceDirection");
    EXPECT_EQ(recorder->Count(M::Event_Workshop_Affiliation_RuneUpgradeResultUIApply), 0u);
    // The player data already holds level 1 here; the old text proves that the panel was not
    // redrawn by the reply.
    EXPECT_EQ(RunePanel()->RuneLevel->GetText(), "Lv0") << "the panel waits for the popup";

    Send(M::Event_EnhanceDirection_End);
    EXPECT_EQ(recorder->Count(M::Event_Workshop_Affiliation_RuneUpgradeResultUIApply), 1u);
    EXPECT_FALSE(RunePanel()->IsStudying());
    // The end of the popup posts the apply message; the panel's texts are read after further
    // frames.
    RunFrames(2);
    EXPECT_EQ(RunePanel()->RuneLevel->GetText(), "Lv1");
    // Level 1 at full base chance: 100 - 6 = 94.
    EXPECT_EQ(RunePanel()->SuccessRate->GetText(), "94%");
}

TEST_F(WorkshopResearchTest, AFailedStudyClearsBothGuards)
{
    OpenResearch();
    Select(11);
    Send(M::Event_Workshop_Affiliation_Click_Study);
    ASSERT_EQ(Requests().size(), 1u);
    // The error has to carry the very packet that was sent, so it is picked out of the recorded
    // messages.
    std::shared_ptr<Network::Packet_Base> sent;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet)
            sent = m.data.As<Network::Packet_Base>();
    Send(M::Response_Net_Error, sent);
    EXPECT_FALSE(Research()->IsStudying());
    // The window's guard falls with the packet error. The panel's guard is checked separately,
    // after the error message the window passes on.
    EXPECT_EQ(recorder->Count(M::Event_Workshop_Affiliation_StudyError), 1u);
    EXPECT_FALSE(RunePanel()->IsStudying());
    Send(M::Event_Workshop_Affiliation_Click_Study);
    // The recorder was not cleared, so 2 means the first request plus the new one.
    EXPECT_EQ(Requests().size(), 2u) << "a new study may go out";
}

TEST_F(WorkshopResearchTest, ThePageRewardIsSentOnceWhileOnItsWay)
{
    // All three runes of page 1 at level 7 complete the page and enable the button.
    for (int id : {11, 12, 13})
        builder.Rune(id, 7);
    OpenResearch();
    auto* button = Part<UIWorkshopAffiliation_Button_PageReward>();
    EXPECT_FALSE(button->Disable->ActiveSelf());
    EXPECT_TRUE(button->NewNotice->ActiveSelf());
    Send(M::Event_Workshop_Affiliation_Click_Reward);
    // Sent before any reply, so the pending claim has to hold it back.
    Send(M::Event_Workshop_Affiliation_Click_Reward);
    ASSERT_EQ(Requests(), std::vector<std::string>{"/house/reward"});

    // The reply: the page is stamped and no longer claimable.
    std::shared_ptr<Network::Packet_Base> sent;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet)
            sent = m.data.As<Network::Packet_Base>();
    auto reward = std::dynamic_pointer_cast<Network::Packet_HouseReward>(sent);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->RequestData()->faction, 1);
    EXPECT_EQ(reward->RequestData()->page, 1);
    // The reply text is parsed into the same packet object that is sent back below, so handlers
    // find the response in it.
    ASSERT_TRUE(reward->SetResponseJsonText(
        R"({"house_reward_progress":[1],"rewards":[{"type":2,"id":0,"amount":10000},{"type":2,"id":0,"amount":5}]})"));
    // As in a study reply, the player data is updated before the response goes out; the button's
    // stamp and its notice depend on the claimed page.
    player->GetAffiliationData(Type_Affiliation::Rosemary)->SetRewardedPages(1);
    Send(M::Response_Net_Packet, sent);
    // Two reward entries still lead to a single dialog.
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_TRUE(button->ClearStamp->ActiveSelf());
    EXPECT_FALSE(button->NewNotice->ActiveSelf());
    Send(M::Event_Workshop_Affiliation_Click_Reward);
    EXPECT_EQ(Requests().size(), 2u) << "the guard is released by the reply";
}

// Before the page is complete, the same button shows what can be won instead of asking the server.
TEST_F(WorkshopResearchTest, AnUnfinishedPagePreviewsItsThreeRewards)
{
    OpenResearch();
    auto* button = Part<UIWorkshopAffiliation_Button_PageReward>();
    EXPECT_TRUE(button->Disable->ActiveSelf());
    // Calls the button itself rather than posting the reward message, because choosing between
    // preview and claim is its task.
    button->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Requests().empty());
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
        {
            // The popup's data is wrapped twice: the message sent after the push carries a
            // delivery, whose own id and payload are what the reward popup receives.
            const auto delivery = m.data.As<Msg_DeliveryData>();
            ASSERT_TRUE(delivery);
            EXPECT_EQ(delivery->SendMessageID, M::Event_RewardInfo_Info);
            const auto info = delivery->SendMessageData.As<Msg_RewardInfo>();
            ASSERT_TRUE(info);
            ASSERT_EQ(info->Rewards.size(), 3u);
            EXPECT_EQ(info->Rewards[1].ID, 4);
            EXPECT_EQ(info->Rewards[2].Count, 50);
        }
}

TEST_F(WorkshopResearchTest, TheStatListListsNonZeroTotalsInStatOrder)
{
    // Rune 12 is raised before rune 11, so the expected order, attack before HP, cannot come from
    // the order in which the runes were added. Stats with a total of 0 get no slot.
    builder.Rune(12, 2).Rune(11, 1);
    OpenResearch();
    const auto& slots = Part<UIWorkshopAffiliationStatList>()->Slots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->GetInfo().Attribution, Type_Attribution::Attack);
    EXPECT_EQ(slots[0]->GetInfo().Value, 10);
    EXPECT_EQ(slots[1]->GetInfo().Attribution, Type_Attribution::HP);
    EXPECT_EQ(slots[1]->GetInfo().Value, 200);
    // The list held two slots a moment ago, so this also checks that a faction change removes old
    // ones. The slots are fetched anew instead of through the reference above.
    Send(M::Event_Workshop_Affiliation_Click_Tap, Type_Affiliation::Volkslock);
    EXPECT_TRUE(Part<UIWorkshopAffiliationStatList>()->Slots().empty()) << "a faction without research";
}

TEST_F(WorkshopResearchTest, TheTutorialTapsRuneOne)
{
    // Replaces the rune table by one that holds ids 1 and 2. It must be set and loaded before the
    // window opens, because the pages are built from it.
    tables.Set<Table_House>("id,affiliation,page_number,icon_file,attribution,attribution_value,percent,position,house_type\n"
                            "1,1,1,icon_rune_1,1,10,10000,1_1,1\n2,1,1,icon_rune_2,1,10,10000,2_1,1\n");
    tables.Load();
    OpenResearch();
    Send(M::Call_Tutorial_AffiliationRune);
    ASSERT_TRUE(Research()->CurrentRune());
    EXPECT_EQ(Research()->CurrentRune()->TableDataID(), 1);
}

} // namespace

// "<faction> research completed" stands only on a faction whose every page is complete (it
// stood on a faction at 0 %).
TEST_F(WorkshopResearchTest, TheCompletedLineShowsOnlyOnAFactionWhosePagesAreAllComplete)
{
    // Gives the level shared by all runes of each page and whether the completed line is expected.
    struct Case
    {
        int page1, page2;
        bool shown;
    };
    // The middle case is the telling one: a finished first page alone must not bring up the line.
    for (const Case& c : {Case{0, 0, false}, Case{7, 0, false}, Case{7, 7, true}})
    {
        SCOPED_TRACE(testing::Message() << c.page1 << " " << c.page2);
        builder = {};
        builder.Gold(50000).Item(110, 20).Item(4, 20);
        for (int id : {11, 12, 13})
            builder.Rune(id, c.page1);
        for (int id : {21, 22})
            builder.Rune(id, c.page2);
        if (workshop != nullptr)
            engine::GameObject::Destroy(workshop);
        OpenResearch();
        Send(M::Event_Workshop_Affiliation_Click_Tap, Type_Affiliation::Rosemary);
        ASSERT_TRUE(Page()->ResearchCompleted);
        // Asks for visibility in the hierarchy, so a hidden parent counts as hidden as well.
        EXPECT_EQ(Page()->ResearchCompleted->GameObject().ActiveInHierarchy(), c.shown);
    }
}
