// The party popup of a world search over fixture worlds and heroines: the income percent and
// its gauges, auto forming, sorting, the tutorial's picks, and the start rules with the
// start request and its reply or failure.

#include "modes/UISearch.h"
#include "modes/UISearch_Button_AutoForming.h"
#include "modes/UISearch_Portrait_List.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UISearch_SearchMember.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "net/Packet_WorldSearchStart.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using SortType = UISearch_Portrait_List::SortType;

// Pins the rounding at the start threshold: a power of 9,999 against 10,000 is 99.99 percent and
// must count as 100, while 10,001 must already show 101. The two rows with a recommended power of
// 0 fix the results that a plain division couldn't give.
TEST(SearchIncome, PercentIsTheSinglePrecisionCeilingCappedAt300)
{
    const struct
    {
        int32_t power, recommended, percent;
    } cases[] = {
        {9999, 10000, 100},                // ceil(99.99): the search may start
        {10001, 10000, 101},               // a hair over a hundred
        {12000, 3000, 300},                // 400 shown as the cap
        {1500, 1000, 150},   {0, 1000, 0}, // an empty party
        {0, 0, 0},                         // a world without a recommended power: no party, nothing
        {5, 0, 300},                       // ... and any party counts as full, never a division by zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(UISearch_SearchInfo::Percent(c.power, c.recommended), c.percent)
            << c.power << " of " << c.recommended;
}

// Gauge i, counted from 0, covers the hundred points above i times 100. At 150 the fills are
// therefore 1, 0.5 and 0. A rise lists its steps from gauge 0 upward and a fall from gauge 2
// downward, and a gauge already at its target gets no step.
TEST(SearchIncome, GaugesMoveOneAfterAnotherInTheTablesOrder)
{
    using Steps = std::vector<UISearch_SearchInfo::GaugeStep>;
    const struct
    {
        int32_t from, to;
        std::array<float, 3> fills;
        Steps steps;
        const char* what;
    } cases[] = {
        {250, 150, {1, 1, 0.5f}, {{2, 0.0f}, {1, 0.5f}}, "down: gauge 3 empties, then gauge 2 to half"},
        {50, 150, {0.5f, 0, 0}, {{0, 1.0f}, {1, 0.5f}}, "up: gauge 1 fills, then gauge 2 to half"},
        {0, 300, {0, 0, 0}, {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}}, "the cap fills all three"},
        {300, 0, {1, 1, 1}, {{2, 0.0f}, {1, 0.0f}, {0, 0.0f}}, "an empty party empties them from the top"},
        {150, 100, {1, 0.5f, 0}, {{1, 0.0f}}, "down to 100: gauge 1 is full already"},
        {100, 250, {1, 0, 0}, {{1, 1.0f}, {2, 0.5f}}, "up past 200: gauge 1 is full already"},
        {290, 250, {1, 1, 0.9f}, {{2, 0.5f}}, "down within gauge 3 moves it alone"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Compared exactly, which works because the target fills here are 0, 0.5 and 1, values a
        // float holds without rounding.
        EXPECT_EQ(UISearch_SearchInfo::GaugeSteps(c.from, c.to, c.fills), c.steps);
    }
}

// Opens the whole popup from its template over fixture tables and drives it with clicks and
// messages, while a recorder collects the outgoing requests, toasts and pops. A test calls Open
// first, since the accessors below search the popup that Open creates.
class SearchPopupTest : public ui_testing::UIFrameworkTest
{
protected:
    SearchPopupTest()
    {
        UseTexts(
            {{"KO", "ui_search_count_notice\tNo searches left\npopup_msg_research_under\tToo weak\n"
                    "ui_alarm_startsearch\tSearch started\nui_recommended_power\tRecommended\n"
                    "ui_incomepercent\tIncome\nui_searchtime\tTime\nui_time_type1_min\t{0} min\n"
                    "ui_time_hour_min\t{0} h {1} min\nui_search_count\t{0}/{1}\nworld_name_1\tMeadow\n"}});
        RegisterCommonWidgetTemplates();
        RegisterModesTemplates();
        // The daily limit lives in a singleton that outlasts the test, so the destructor puts it
        // back to 0 together with the tutorial flag.
        GameDefine::Instance().ServerSetting.world_daily_limit = 5;
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast, M::Call_UI_Pop});
    }
    ~SearchPopupTest() override
    {
        GameDefine::Instance().ServerSetting.world_daily_limit = 0;
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// Opens the popup on world 1 of `recommended` power and 90 minutes for heroines 1 to n
    /// of `powers` (levels 10 + id, grades cycling 3, 4, 5), with `done` of the day's 5
    /// searches made.
    void Open(int32_t recommended, const std::vector<int32_t>& powers, int32_t done = 0)
    {
        tables.Set<Table_World>(
            "id,local_name,local_attackpoint,local_search_time,info_background\n1,world_name_1," +
            std::to_string(recommended) + ",90,bg_world_1\n");
        std::string characters = "id,grade,image_key\n";
        // Ids are i + 1 and grades 3 + i % 3, so a fourth heroine has grade 3 again. An empty list
        // of powers leaves just the header line.
        for (size_t i = 0; i < powers.size(); ++i)
            characters += std::to_string(i + 1) + "," + std::to_string(3 + i % 3) + ",hero" +
                          std::to_string(i + 1) + "\n";
        tables.Set<Table_Character>(characters);
        tables.Load();
        for (size_t i = 0; i < powers.size(); ++i)
            builder.Hero({static_cast<int32_t>(i + 1), static_cast<int32_t>(11 + i)});
        player = builder.Build();
        // Powers are written over the built heroines, so a case states the exact number it needs
        // whatever the level is.
        for (size_t i = 0; i < powers.size(); ++i)
            player->GetValkyrie(static_cast<int32_t>(i + 1))->Power = powers[i];
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_world_count = done;
        player->SetActivityInfo(activity);
        user->User = player;
        popup = engine::Templates::Instantiate("UI/UISearch", canvasObject);
        RunFrames(1);
        // User data goes before the world, because the party looks up the world's record through
        // the user when Event_Search_Enter arrives.
        Send(M::Event_Info_UserData, player);
        Send(M::Event_Search_Enter, engine::Payload(Table_Manager::Instance().GetData<Table_World>(1)));
        RunFrames(2);
        // Drops whatever opening the popup recorded, so Toasts and Sent report what the test
        // itself caused.
        recorder->Clear();
    }
    // The component is looked up afresh on every call, so the pointer follows the current popup
    // when a test destroys one and opens another. A wrong path would fail at the dereference and
    // not as an expectation.
    template <class C> C* Part(const char* path) const { return popup->Find(path)->GetComponent<C>(); }
    UISearch_SearchMember* Party() const { return Part<UISearch_SearchMember>("Frame/Body/SearchMember"); }
    UISearch_Portrait_List* List() const
    {
        return Part<UISearch_Portrait_List>("Frame/Body/PortraitSide/Portrait_List");
    }
    UISearch_SearchInfo* Info() const { return Part<UISearch_SearchInfo>("Frame/Body/SearchInfo"); }
    void AutoForm()
    {
        // Calls the component's own click handler, then gives the messages between list, slots and
        // income a few frames to settle.
        Part<UISearch_Button_AutoForming>("Frame/Body/SearchMember/Button_AutoForming")->OnClick();
        RunFrames(3);
    }
    void Start()
    {
        popup->Find("Frame/Body/SearchMember/StartSearchButton")
            ->GetComponent<engine::ui::Button>()
            ->OnClick()
            .Invoke();
        RunFrames(1);
    }
    bool StartInteractable() const
    {
        return popup->Find("Frame/Body/SearchMember/StartSearchButton")
            ->GetComponent<engine::ui::Button>()
            ->Interactable();
    }
    // Ids in the order the list holds them now, which is how the sorting tests see a new order.
    std::vector<int32_t> ListIDs() const
    {
        std::vector<int32_t> ids;
        for (const auto& info : List()->Infos())
            ids.push_back(info->ValkyrieData->ID());
        return ids;
    }
    // Toast texts in the order they were sent; comparing the whole vector also catches a toast too
    // many.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    // Finds the first recorded net request that carries a packet, so a test clears the recorder
    // before it looks for a second start. The result is null when nothing was sent, and also when
    // that packet is of another kind.
    std::shared_ptr<Network::Packet_WorldSearchStart> Sent() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto base = m.data.As<Network::Packet_Base>())
                    return std::dynamic_pointer_cast<Network::Packet_WorldSearchStart>(base);
        return nullptr;
    }
    static void Send(M id, engine::Payload data = {})
    {
        // Delivered at once with no sender; the tests run frames afterwards when they wait for
        // what the handlers set off.
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    engine::GameObject* popup = nullptr;
    BusRecorder* recorder = nullptr;
};

// Covers the texts before anyone is enrolled. The 90 minutes of the fixture world split into 1
// hour and 30 minutes, while 45 minutes use the form without hours.
TEST_F(SearchPopupTest, TheWorldIsDrawnWithItsPowerTimeAndAnEmptyIncome)
{
    Open(2000, {500});
    EXPECT_EQ(Info()->WorldName->GetText(), "Meadow");
    EXPECT_EQ(Info()->ReconmmanPower->GetText(), "Recommended : 2,000");
    EXPECT_EQ(Info()->SearchTime->GetText(), "Time : 1 h 30 min");
    // At 0 the text has two spaces and no gap before the sign, unlike "Income : 300 %" at the cap.
    // The comparison is exact, so the spacing counts.
    EXPECT_EQ(Info()->IncomePercent->GetText(), "Income :  0%");
    EXPECT_EQ(UISearch_SearchInfo::SearchTimeText(45), "Time : 45 min");
    // None of the day's 5 searches is made, so 5 of 5 are left.
    EXPECT_EQ(List()->TMP_SearchCount->GetText(), "5/5");
}

// Heroines are taken by falling power until the sum reaches three times the recommended power or
// the three slots are full. In the second case 1,500 + 1,400 = 2,900 stays below 3,000, so both
// go, the stronger one first. In the third, 3,000 meets the mark exactly and the one of 200 stays
// behind.
TEST_F(SearchPopupTest, AutoFormingTakesTheStrongestUntilThreeTimesTheRecommendedPower)
{
    const struct
    {
        int32_t recommended;
        std::vector<int32_t> powers;
        std::vector<int32_t> party;
        const char* what;
    } cases[] = {
        {1000, {900, 3500, 800}, {2}, "3,500 alone reaches 3,000"},
        {1000, {1400, 1500}, {2, 1}, "two free heroines below three times go both"},
        {1000, {3000, 200}, {1}, "the stronger one alone at three times goes alone"},
        {10000, {100, 400, 300, 200}, {2, 3, 4}, "at most three"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh builder, so the heroines of the case before aren't built again into this player.
        builder = {};
        Open(c.recommended, c.powers);
        AutoForm();
        EXPECT_EQ(Party()->PartyIDs(), c.party);
        // Slots fill from the front without gaps: with a party of one, slot 0 shows its enrolled
        // look and the others their empty look.
        for (size_t i = 0; i < Party()->Member.size(); ++i)
        {
            EXPECT_EQ(Party()->Member[i]->EnrolledSlot->ActiveSelf(), i < c.party.size()) << "slot " << i;
            EXPECT_EQ(Party()->Member[i]->EmptySlot->ActiveSelf(), i >= c.party.size()) << "slot " << i;
        }
        // Forming again empties the party first: the same party, each heroine once.
        AutoForm();
        EXPECT_EQ(Party()->PartyIDs(), c.party);
        int32_t enrolled = 0;
        for (const auto& info : List()->Infos())
            enrolled += info->Enrolled ? 1 : 0;
        // Counts the flags on the portraits as well as the ids in the slots. A portrait that
        // stayed marked after the first party was emptied would show up here.
        EXPECT_EQ(enrolled, static_cast<int32_t>(c.party.size()));
        // Removes this popup before the next case opens its own, so two popups don't answer the
        // same messages.
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

// One heroine of 12,000 against 3,000 is 400 percent, which the text and the gauges must both show
// as 300.
TEST_F(SearchPopupTest, ThreeFullGaugesAtTheCap)
{
    Open(3000, {12000});
    AutoForm();
    // Four seconds of game time in steps of 0.02, because the gauges fill one after another and
    // not at once.
    RunFrames(200, 0.02f);
    EXPECT_EQ(Info()->IncomePercent->GetText(), "Income : 300 %");
    for (auto* gauge :
         {Info()->ImageUnder100.Get(), Info()->ImageUnder200.Get(), Info()->ImageUnder300.Get()})
        EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);
}

// The fixture makes power disagree with the other keys: level and grade both put heroine 3 first,
// power puts heroine 1 first. A step that failed to return to power would be noticed.
TEST_F(SearchPopupTest, SortStepsLevelGradePowerAndTheOrderFlips)
{
    // Powers 300, 100, 200; levels 11, 12, 13; grades 3, 4, 5.
    Open(1000, {300, 100, 200});
    EXPECT_EQ(ListIDs(), (std::vector<int32_t>{1, 3, 2})); // by power, highest first
    const struct
    {
        SortType kind;
        std::vector<int32_t> ids;
    } steps[] = {{SortType::Level, {3, 2, 1}}, {SortType::Grade, {3, 2, 1}}, {SortType::Power, {1, 3, 2}}};
    for (const auto& step : steps)
    {
        // The list opens sorted by power, so the first step leads to level and the third comes
        // back round to power.
        List()->StepSort();
        EXPECT_EQ(List()->CurrentSort(), step.kind);
        EXPECT_EQ(ListIDs(), step.ids);
        // The label index is the numeric value of the sort type, so SortTexts must keep the order
        // of that enum.
        for (size_t i = 0; i < List()->SortTexts.size(); ++i)
            EXPECT_EQ(List()->SortTexts[i]->ActiveSelf(), i == static_cast<size_t>(step.kind));
    }
    List()->FlipOrder();
    // Lowest power first: 100, 200, 300 are heroines 2, 3 and 1.
    EXPECT_EQ(ListIDs(), (std::vector<int32_t>{2, 3, 1}));
}

// Without a tie-break, heroines of equal power could change places from one sort to the next.
TEST_F(SearchPopupTest, EqualSortKeysFallBackToTheId)
{
    Open(1000, {500, 900, 500, 900});
    EXPECT_EQ(ListIDs(), (std::vector<int32_t>{2, 4, 1, 3}));
    List()->FlipOrder();
    // Flipping turns the power order but keeps equal heroines by rising id. A plain reversal of
    // the list would give 3, 1, 4, 2 instead.
    EXPECT_EQ(ListIDs(), (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_TRUE(List()->Greater->ActiveSelf());
    EXPECT_FALSE(List()->Less->ActiveSelf());
}

// Walks the scripted steps through the same slots and start request that a player's taps use, so
// ids, total and flags must agree after each step.
TEST_F(SearchPopupTest, ATutorialPicksTheFirstTwoOfTheUnsortedListAndLetsTheSecondGo)
{
    // Set before opening, so the list comes up in tutorial order. Sorted by power it would read 2,
    // 3, 1.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    Open(100, {100, 900, 500});
    EXPECT_EQ(ListIDs(), (std::vector<int32_t>{1, 2, 3}));
    Send(M::Call_Tutorial_Search_SelectErica);
    RunFrames(2);
    Send(M::Call_Tutorial_Search_SelectEricaNext);
    RunFrames(2);
    EXPECT_EQ(Party()->PartyIDs(), (std::vector<int32_t>{1, 2}));
    // 100 + 900 for heroines 1 and 2; letting the second go takes 900 off again and leaves 100.
    EXPECT_EQ(Party()->TotalPower(), 1000);
    Send(M::Call_Tutorial_Search_Unselect);
    RunFrames(2);
    EXPECT_EQ(Party()->PartyIDs(), (std::vector<int32_t>{1}));
    EXPECT_EQ(Party()->TotalPower(), 100);
    // The released portrait must be free again, not just missing from the slots.
    EXPECT_FALSE(List()->Infos()[1]->Enrolled);
    // The remaining heroine's 100 meets the recommended 100 exactly, so the income is 100 percent
    // and the start isn't refused.
    Send(M::Call_Tutorial_Search_Start);
    RunFrames(1);
    ASSERT_NE(Sent(), nullptr);
    EXPECT_EQ(Sent()->RequestData()->hero_ids, (std::vector<int32_t>{1}));
}

// Checks both the choice of toast and its order. In the first case the power is 200 percent of
// what is recommended, so the day's limit is the one thing that can refuse it.
TEST_F(SearchPopupTest, EachRefusalIsItsToastWithNothingSent)
{
    const struct
    {
        int32_t done;
        std::vector<int32_t> powers;
        const char* toast;
    } cases[] = {
        {5, {20000}, "No searches left"}, // the day's limit comes first
        {0, {9999}, nullptr},             // 99.99 % rounds up to 100: it starts
        {0, {9899}, "Too weak"},          // 98.99 % gives 99
        {0, {}, "Too weak"},              // an empty party
    };
    for (const auto& c : cases)
    {
        // A null toast marks the case that starts, and the trace needs a text for it.
        SCOPED_TRACE(c.toast ? c.toast : "starts");
        builder = {};
        Open(10000, c.powers, c.done);
        AutoForm();
        Start();
        if (c.toast)
        {
            EXPECT_EQ(Toasts(), (std::vector<std::string>{c.toast}));
            EXPECT_EQ(Sent(), nullptr);
            // A refusal returns before the button is switched off, so the player can change the
            // party and try again.
            EXPECT_TRUE(StartInteractable());
        }
        else
            EXPECT_NE(Sent(), nullptr);
        engine::GameObject::Destroy(popup);
        RunFrames(1);
        recorder->Clear();
    }
}

// Follows one start through a failure and a second one through success. The powers sum to 1,500,
// which is 150 percent and below three times 1,000, so auto forming takes all three heroines.
TEST_F(SearchPopupTest, AStartSendsThePartyInSlotOrderAndClosesOnItsReply)
{
    Open(1000, {400, 500, 600});
    AutoForm();
    Start();
    const auto sent = Sent();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->WorldId, 1);
    // Strongest first, as auto forming filled the slots: 600, 500, 400 are heroines 3, 2 and 1.
    EXPECT_EQ(sent->RequestData()->hero_ids, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_FALSE(StartInteractable());
    recorder->Clear();

    // A failure leaves the party and makes the button usable again.
    Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(sent)));
    RunFrames(1);
    EXPECT_TRUE(StartInteractable());
    EXPECT_EQ(Party()->PartyIDs(), (std::vector<int32_t>{3, 2, 1}));
    // The party popup adds no toast and no pop of its own on an error.
    EXPECT_TRUE(recorder->Messages().empty());

    // Goes through only if the failure cleared the pending flag, since StartSearch returns early
    // while it is set.
    Start();
    const auto again = Sent();
    ASSERT_NE(again, nullptr);
    recorder->Clear();
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(again)));
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Search started"}));
    // The pop is looked for anywhere among the messages, so its order relative to the toast isn't
    // tested.
    bool popped = false;
    for (const auto& m : recorder->Messages())
        popped = popped || m.id == M::Call_UI_Pop;
    EXPECT_TRUE(popped);
}

// Fills the party by tapping until one tap finds no slot. The list is sorted by power, so indices
// 1 to 3 are heroines 2 to 4, and the last of them is the one turned away.
TEST_F(SearchPopupTest, AFullPartyLeavesATappedPortraitAvailable)
{
    Open(100, {400, 300, 200, 100});
    AutoForm();
    ASSERT_EQ(Party()->PartyIDs().size(), 1u); // 400 alone is already four times 100
    for (int32_t index : {1, 2, 3})
    {
        MessageManager::Instance().SendImmediate(
            M::Request_Search_Enrollment, nullptr,
            engine::Payload(List()->Infos()[static_cast<size_t>(index)]));
        RunFrames(2);
    }
    EXPECT_EQ(Party()->PartyIDs(), (std::vector<int32_t>{1, 2, 3}));
    // With no slot free, the party answers with that portrait's index, and the portrait must not
    // stay marked as enrolled.
    EXPECT_FALSE(List()->Infos()[3]->Enrolled);
    // 400 + 300 + 200; the refused 100 must not be added.
    EXPECT_EQ(Party()->TotalPower(), 900);
}

} // namespace
