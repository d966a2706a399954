// The banner carousel (filter, order, local counts, moves and swipes, the discount, the
// second free summon) and the banner panel (prices and tickets, shortfalls, the SSR
// countdown, the custom displays, the video cool-down).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_Popup.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_Gachas.h"
#include "shop/GachaFixture.h"
#include "shop/UIGacha_Item.h"
#include "shop/UIGacha_List.h"
#include "tables/Table_Tutorial.h"
#include "ui/UIProgressBarBase.h"

namespace
{

using M = MessageID;

std::string Text(const engine::Ref<engine::ui::Text>& t)
{
    return t ? t->GetText() : std::string("<none>");
}
// A missing object counts as hidden. An expectation that something is not shown therefore also
// holds when the reference is unset.
bool Shown(const engine::Ref<engine::GameObject>& o)
{
    return o && o->ActiveSelf();
}

// Drives the carousel through the opened window: a test sets the banner table, opens the window,
// answers the state request and then reads the resulting ids, index and messages.
class GachaBannerTest : public gacha_testing::GachaTest
{
protected:
    // Looks the list up on each call, so tests that destroy and reopen the window get the list of
    // the current one.
    UIGacha_List* List() const { return Part<UIGacha_List>(); }
    /// The banner ids shown, in carousel order.
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> out;
        for (const auto& row : List()->Banners())
            out.push_back(row->id);
        return out;
    }
    /// Answers the banner state request with `json` (the members of "gachas").
    void States(const std::string& json = "")
    {
        // The default empty argument yields {"gachas":[]}, a valid reply in which the server
        // reports no count for any banner.
        Reply(std::make_shared<Network::Packet_Gachas>(), R"({"gachas":[)" + json + "]}");
    }
    // Replaces the banner table with `rows`, each of which needs all 16 columns in the order of
    // the header line. Call it before Open, since the list is built from the loaded table.
    void Tables(const std::string& rows)
    {
        tables.Set<Table_Gacha_basic>("id,open_option,free_value,gacha_limit_num,gacha_type,limit_account_lv,"
                                      "condition_account_lv,open_tim,"
                                      "close_time,order_num,gacha_image,ticket_id,cost_type,cost_value,chain_"
                                      "cost_value,chain_ticket_id\n" +
                                      rows);
        tables.Load();
    }
    // Sends the begin and the end of a drag without steps between them, so the distance alone
    // decides. A negative dx is a swipe to the left. The 30 frames let a started move run before
    // the caller reads the index.
    void Drag(float dx)
    {
        engine::PointerEvent begin;
        begin.position = {600, 300};
        List()->OnBeginDrag(begin);
        engine::PointerEvent end;
        end.position = {600 + dx, 300};
        List()->OnEndDrag(end);
        RunFrames(30);
    }
};

// Puts a single banner through the filter under each condition in turn, so the result is either
// the list {1} or an empty one.
TEST_F(GachaBannerTest, TheFilterHidesBannersByItsRules)
{
    const std::string now = "2026-06-01T12:00:00";
    // The rules the cases pin down: a limit number of 0 means unlimited, otherwise the server
    // count must stay below it. The limit level is inclusive (10 passes, 11 does not), while the
    // condition level must be exceeded (10 fails, 11 passes). Both ends of a time window are
    // inclusive, a window with one empty bound is no restriction, and an unreadable bound hides
    // the banner. Type 3 needs a ticket in the player's hands.
    struct Case
    {
        const char* name;
        std::string row;   // open_option … chain_ticket_id after the id
        const char* state; // the server's count for the banner, or empty
        int level;
        bool listed;
    } const cases[] = {
        {"plain", "1,0,0,1,0,0,,,1,a,0,1,300,2700,0", "", 10, true},
        {"closed option", "0,0,0,1,0,0,,,1,a,0,1,300,2700,0", "", 10, false},
        {"server count below the limit", "1,0,5,1,0,0,,,1,a,0,1,300,2700,0", "4", 10, true},
        {"server count at the limit", "1,0,5,1,0,0,,,1,a,0,1,300,2700,0", "5", 10, false},
        {"no limit whatever the count", "1,0,0,1,0,0,,,1,a,0,1,300,2700,0", "99", 10, true},
        {"limit level 10 at 10", "1,0,0,1,10,0,,,1,a,0,1,300,2700,0", "", 10, true},
        {"limit level 10 at 11", "1,0,0,1,10,0,,,1,a,0,1,300,2700,0", "", 11, false},
        {"condition level 10 at 10", "1,0,0,1,0,10,,,1,a,0,1,300,2700,0", "", 10, false},
        {"condition level 10 at 11", "1,0,0,1,0,10,,,1,a,0,1,300,2700,0", "", 11, true},
        {"limited without tickets", "1,0,0,3,0,0,,,1,a,7001,1,300,2700,7002", "", 10, false},
        {"limited with a single ticket", "1,0,0,3,0,0,,,1,a,6003,1,300,2700,7002", "", 10, true},
        {"window running", "1,0,0,1,0,0,2026-01-01T00:00:00,2026-12-31T00:00:00,1,a,0,1,300,2700,0", "", 10,
         true},
        {"window in the future", "1,0,0,1,0,0,2026-07-01T00:00:00,2026-12-31T00:00:00,1,a,0,1,300,2700,0", "",
         10, false},
        {"window past", "1,0,0,1,0,0,2026-01-01T00:00:00,2026-05-31T00:00:00,1,a,0,1,300,2700,0", "", 10,
         false},
        {"opening bound", "1,0,0,1,0,0,2026-06-01T12:00:00,2026-12-31T00:00:00,1,a,0,1,300,2700,0", "", 10,
         true},
        {"closing bound", "1,0,0,1,0,0,2026-01-01T00:00:00,2026-06-01T12:00:00,1,a,0,1,300,2700,0", "", 10,
         true},
        {"offset ignored", "1,0,0,1,0,0,2026-06-01T12:00:00+09:00,2026-12-31T00:00:00Z,1,a,0,1,300,2700,0",
         "", 10, true},
        {"one bound only", "1,0,0,1,0,0,2027-01-01T00:00:00,,1,a,0,1,300,2700,0", "", 10, true},
        {"unreadable window", "1,0,0,1,0,0,soon,2026-12-31T00:00:00,1,a,0,1,300,2700,0", "", 10, false},
    };
    // Gives the player the one ticket that the "limited with a single ticket" case names. Tickets
    // 7001 and 7002 of the case before it stay unowned.
    builder.Item(6003, 1);
    // The server clock of the test stands at noon, 1 June 2026.
    const auto noon = *GameUtil::ParseWallClock(now);
    // The clock returns the same instant on every call. The two bound cases open or close exactly
    // at noon, so a running clock could push the closing one past its end.
    engine::Time::SetUtcClock([noon] { return noon; });
    engine::Time::SetLocalOffset(std::chrono::seconds(0));
    // The server time and the local moment it was taken are set as a pair, so that no time appears
    // to have passed since the last sync.
    GameDefine::Instance().ServerDateTime_LastSync = noon;
    GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tables("1," + c.row + "\n");
        builder.Level(c.level);
        // The window of the previous case has to go first, so that each case builds its list anew
        // from the table and level just set.
        if (window != nullptr)
            window->Destroy();
        Open();
        // With state "4" the reply holds {"gacha":1,"count":4}; an empty state sends no entry at
        // all, which is not the same as a count of 0.
        States(std::string(c.state).empty() ? "" : R"({"gacha":1,"count":)" + std::string(c.state) + "}");
        EXPECT_EQ(Ids(), c.listed ? std::vector<int32_t>{1} : std::vector<int32_t>{});
    }
}

TEST_F(GachaBannerTest, TheTutorialShowsItsBannerUntilTheFirstStateReply)
{
    // Banner 18 has open_option 0, which the ordinary filter rejects, so its appearance can come
    // from the tutorial alone. Banner 1 is the ordinary one that must stay away until the reply.
    Tables("1,1,0,0,1,0,0,,,20,a,0,1,300,2700,0\n18,0,0,0,1,0,0,,,1,a,0,1,0,0,0\n");
    tables.Set<Table_Tutorial>("id,start_event_key\n1,to_gacha\n");
    tables.Load();
    TutorialDataManager& tutorial = TutorialDataManager::Instance();
    // Set before Open, because the choice of the tutorial banner is made while the window opens.
    tutorial.IsTutorialPlay = true;
    tutorial.CurrentTutorial = Table_Manager::Instance().GetData<Table_Tutorial>(1);
    Open();
    // Cleared before the state reply so that the rebuild runs as outside the tutorial. The manager
    // is a shared instance, so values left here would also reach later tests.
    tutorial.IsTutorialPlay = false;
    tutorial.CurrentTutorial = nullptr;
    // No state request; the tutorial banner alone, though its option keeps it from the list.
    EXPECT_EQ(Requests(), std::vector<std::string>{});
    EXPECT_EQ(Ids(), std::vector<int32_t>{18});
    ASSERT_NE(List()->CurrentItem(), nullptr);
    // After a summon the state reply rebuilds the list as outside the tutorial.
    States();
    EXPECT_EQ(Ids(), std::vector<int32_t>{1});
}

// Higher order numbers come first, and the sort has to be stable for equal ones.
TEST_F(GachaBannerTest, BannersAreOrderedByOrderNumberAndEqualOnesKeepTheTableOrder)
{
    Tables("1,1,0,0,1,0,0,,,10,a,0,1,300,2700,0\n2,1,0,0,1,0,0,,,30,a,0,1,300,2700,0\n"
           "3,1,0,0,1,0,0,,,10,a,0,1,300,2700,0\n4,1,0,0,1,0,0,,,20,a,0,1,300,2700,0\n");
    Open();
    States();
    // Banner 2 has order 30 and banner 4 has 20. Banners 1 and 3 share 10 and keep their table
    // order.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_TRUE(Shown(List()->Pre));
    EXPECT_TRUE(Shown(List()->Next));
}

// Two banners are enough to reach both ends: next from index 1 wraps to 0, and previous from index
// 0 wraps to 1.
TEST_F(GachaBannerTest, ArrowsAndSwipesMoveAndWrap)
{
    Tables("1,1,0,0,1,0,0,,,20,a,0,1,300,2700,0\n2,1,0,0,1,0,0,,,10,a,0,1,300,2700,0\n");
    Open();
    States();
    ASSERT_EQ(List()->CurrentIndex(), 0);
    List()->OnClickNext();
    // A move is spread over frames, so it is given time to run before the index is read and the
    // next click is made.
    RunFrames(30);
    EXPECT_EQ(List()->CurrentIndex(), 1);
    List()->OnClickNext();
    RunFrames(30);
    EXPECT_EQ(List()->CurrentIndex(), 0);
    List()->OnClickPre();
    RunFrames(30);
    EXPECT_EQ(List()->CurrentIndex(), 1);
    // A swipe of 39 pixels does nothing; 40 to the left is next, 40 to the right previous.
    Drag(-39);
    // The index was 1 before the 39 pixel swipe and has to stay there, which puts the threshold
    // between 39 and 40.
    EXPECT_EQ(List()->CurrentIndex(), 1);
    Drag(-40);
    EXPECT_EQ(List()->CurrentIndex(), 0);
    Drag(40);
    EXPECT_EQ(List()->CurrentIndex(), 1);
}

// A swipe of 200 pixels is far beyond the threshold of 40, so only the number of banners can hold
// it back.
TEST_F(GachaBannerTest, OneBannerHasNoArrowsAndIgnoresSwipes)
{
    Tables("1,1,0,0,1,0,0,,,20,a,0,1,300,2700,0\n");
    Open();
    States();
    EXPECT_FALSE(Shown(List()->Pre));
    Drag(-200);
    EXPECT_EQ(List()->CurrentIndex(), 0);
    // With one banner a wrapped move would also end at index 0. The moving flag is what shows that
    // no move was started.
    EXPECT_FALSE(List()->IsMoving());
}

// Both banners have a limit number of 1 and the server reports no counts, so the count kept on the
// client decides. It goes from 1 to 0 with the paid summon, and at 0 the banner leaves the list.
TEST_F(GachaBannerTest, ALocalCountOfOneRemovesTheBannerAfterAPaidSummon)
{
    Tables("1,1,1,1,1,0,0,,,20,a,0,1,300,2700,0\n2,1,0,1,1,0,0,,,10,a,0,1,300,2700,0\n");
    Open();
    States();
    ASSERT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
    // A free summon leaves the count.
    Send(M::Event_Gacha_Request, 1);
    Reply(std::make_shared<Network::Packet_GachaFree>(1), R"({"gacha_hero_ids":[1002]})");
    EXPECT_EQ(List()->LocalCount(1), 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
    // The request message precedes the reply as in a real summon. This time the answer is the paid
    // packet type, which is the one that lowers the count.
    Send(M::Event_Gacha_Request, 1);
    Reply(std::make_shared<Network::Packet_Gacha>(1), R"({"gacha_hero_ids":[1002]})");
    EXPECT_EQ(List()->LocalCount(1), 0);
    // The default of -1 separates a stored 0 from a value that was not saved at all.
    EXPECT_EQ(SaveManager::GetInt("EnableGachas1", -1), 0);
    EXPECT_EQ(Ids(), std::vector<int32_t>{2});
    // The count is kept for the account: a new window does not list the banner.
    window->Destroy();
    Open();
    // The reply is empty again, so the server gives no reason to hide banner 1; the stored count
    // has to do it.
    States();
    EXPECT_EQ(Ids(), std::vector<int32_t>{2});
}

// Banner 2 has a limit number of 1 and stands at index 1. Its paid summon shrinks the list to one
// entry, so the old index would point past the end and has to fall back to 0.
TEST_F(GachaBannerTest, ARebuildPastTheEndShowsTheLastBanner)
{
    Tables("1,1,0,0,1,0,0,,,20,a,0,1,300,2700,0\n2,1,0,1,1,0,0,,,10,a,0,1,300,2700,0\n");
    Open();
    States();
    List()->OnClickNext();
    RunFrames(30);
    ASSERT_EQ(List()->CurrentIndex(), 1);
    Send(M::Event_Gacha_Request, 2);
    Reply(std::make_shared<Network::Packet_Gacha>(2), R"({"gacha_hero_ids":[1002]})");
    EXPECT_EQ(Ids(), std::vector<int32_t>{1});
    EXPECT_EQ(List()->CurrentIndex(), 0);
    // Checked with ASSERT because the next line reads through the pointer.
    ASSERT_NE(List()->CurrentItem(), nullptr);
    EXPECT_EQ(List()->CurrentItem()->Info()->id, 1);
}

// Position in the event list decides, not the size of the discount: with 10 and 30 both running
// the rate is 10. If the first has expired the second applies, giving 30. An event of type 5 gives
// no rate.
TEST_F(GachaBannerTest, TheDiscountIsTheFirstActiveEventOfItsType)
{
    const auto event = [](int32_t type, int32_t value, const char* until)
    {
        EventController::GameEventInfo info;
        info.EventInfo.type = type;
        info.EventInfo.value = value;
        // The start lies in the past for every event, so `until` alone makes one active or
        // expired.
        info.EventInfo.from = "2000-01-01T00:00:00Z";
        info.EventInfo.until = until;
        return info;
    };
    struct Case
    {
        std::vector<EventController::GameEventInfo> events;
        int32_t rate;
    } const cases[] = {
        {{}, 0},
        {{event(6, 10, "2100-01-01T00:00:00Z"), event(6, 30, "2100-01-01T00:00:00Z")}, 10},
        {{event(6, 10, "2001-01-01T00:00:00Z"), event(6, 30, "2100-01-01T00:00:00Z")}, 30},
        {{event(5, 10, "2100-01-01T00:00:00Z")}, 0},
    };
    for (const Case& c : cases)
    {
        *gameEvents = c.events;
        if (window != nullptr)
            window->Destroy();
        // The window is opened after the events are replaced, so the rate is worked out from the
        // events of this case.
        Open();
        States();
        EXPECT_EQ(List()->DiscountRate(), c.rate);
        ASSERT_NE(List()->CurrentItem(), nullptr);
        // The current banner's label follows the rate: hidden at 0, shown for 10 and 30.
        EXPECT_EQ(Shown(List()->CurrentItem()->DisCount), c.rate > 0);
    }
}

// Each refused case breaks one condition of the first, offered case: another video banner, another
// heroine, or reward 6 already used. The last case shows that a different used reward, 2, does not
// block the offer.
TEST_F(GachaBannerTest, TheSecondFreeOfferNeedsTheVideoBannerAnRAndNoSecondVideoYet)
{
    struct Case
    {
        int32_t videoBanner;       // the banner of the last rewarded-video summon
        int32_t hero;              // drawn by the last summon on banner 1
        std::vector<int32_t> used; // the player's used video rewards
        bool offered;
    } const cases[] = {
        {1, 1002, {}, true},   {3, 1002, {}, false}, {1, 1003, {}, false},
        {1, 1002, {6}, false}, {1, 1007, {2}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hero);
        if (window != nullptr)
            window->Destroy();
        Open();
        player->SetAdsRewardIDs(c.used);
        States();
        // Notes the banner of the video before the summon reply for banner 1 arrives. With a video
        // banner of 3 the two differ and no offer follows.
        Send(M::Event_Gacha_ReadyFree, c.videoBanner);
        Reply(std::make_shared<Network::Packet_Gacha>(1),
              R"({"gacha_hero_ids":[)" + std::to_string(c.hero) + "]}");
        // Drops what opening and summoning posted, so the popups read below come from the reward
        // window message alone.
        recorder->Clear();
        Send(M::Event_Gacha_RewardWindowAction);
        EXPECT_EQ(Values<std::string>(M::Call_UI_Push_Popup),
                  c.offered ? std::vector<std::string>{"UIPopDialog_FreeGacha"} : std::vector<std::string>{});
    }
}

// Neither relayed message carries a banner id. The 1 in both results has to come from the earlier
// ready message, which the code under test remembers.
TEST_F(GachaBannerTest, RewardedVideosRelayTheFreeSummons)
{
    Open();
    States();
    Send(M::Event_Gacha_ReadyFree, 1);
    recorder->Clear();
    Send(M::Event_RewardVideo_FreeGachaEnd);
    Send(M::Call_Gacha_FreeGacha2);
    EXPECT_EQ(Values<int32_t>(M::Event_Gacha_Free), std::vector<int32_t>{1});
    EXPECT_EQ(Values<int32_t>(M::Event_Gacha_Free2), std::vector<int32_t>{1});
}

// Tests one banner panel by itself, without the window and the carousel around it. Messages are
// read from the recorder after each click.
class GachaPanelTest : public gacha_testing::GachaTest
{
protected:
    /// A panel of banner `id` for the player, with the server state `state` (none if empty).
    UIGacha_Item* Panel(int32_t id, const std::string& state = "")
    {
        // A player that the test has already built, for example with tickets, is kept. Its
        // diamonds are overwritten either way, so a test sets `diamonds` and `paid` before calling
        // this.
        if (!player)
            player = builder.Build();
        player->SetDiamond(diamonds);
        player->SetPDiamond(paid);
        engine::GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UIGacha_Item", canvasObject);
        auto* panel = o->GetComponent<UIGacha_Item>();
        std::shared_ptr<Network::GachaInfo> info;
        if (!state.empty())
        {
            // The state goes through the response parser of the real packet, so the panel gets the
            // same structure that a server reply produces.
            auto packet = std::make_shared<Network::Packet_Gachas>();
            packet->SetResponseJsonText(R"({"gachas":[)" + state + "]}");
            info = std::make_shared<Network::GachaInfo>(packet->ResponseData()->gachas.at(0));
        }
        panel->SetItemInfo(Table_Manager::Instance().GetData<Table_Gacha_basic>(id), player, info);
        RunFrames(1);

        // Messages posted while the panel was set up are dropped, so counts in the tests start
        // from zero.
        recorder->Clear();
        return panel;
    }
    // High enough by default that price checks pass unless a test lowers them.
    int32_t diamonds = 100000;
    int32_t paid = 100000;
};

// Ticket 6004 pays for single summons and 6005 for tens. A single ticket replaces the price of one
// with the number held; the ten shows tickets from ten singles upward or from one ten-ticket. With
// 12 and 2 held it shows "2", so the ten-ticket goes first.
TEST_F(GachaPanelTest, PricesAndTicketsTakeTheirPlaces)
{
    struct Case
    {
        int32_t tickets, chainTickets;
        const char* single;
        const char* multy;
        bool discount; // the 10 % discount label shown
    } const cases[] = {
        {0, 0, "300", "3,000", true}, {1, 0, "1", "3,000", true}, {9, 0, "9", "3,000", true},
        {10, 0, "10", "10", false},   {0, 1, "300", "1", false},  {12, 2, "12", "2", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tickets) + "/" + std::to_string(c.chainTickets));
        // Built anew for each case so that tickets from the previous one do not add up. A count of
        // 0 leaves the item unset.
        player = builder.Build();
        if (c.tickets)
            player->SetItem(6004, c.tickets);
        if (c.chainTickets)
            player->SetItem(6005, c.chainTickets);
        UIGacha_Item* panel = Panel(1);
        panel->SetDiscountRate(10);
        EXPECT_EQ(Text(panel->TMP_SingleCost), c.single);
        EXPECT_EQ(Text(panel->TMP_MultyCost), c.multy);
        // The discount concerns a diamond price, so its label goes away as soon as tickets pay for
        // the ten.
        EXPECT_EQ(Shown(panel->DisCount), c.discount);
        if (c.discount)
        {
            EXPECT_EQ(Text(panel->TMP_DiscountCost), "2,700");
            // The badge names the sale its price belongs to.
            std::vector<std::string> captions;
            // Collects the texts inside the badge except the price. Comparing the whole list also
            // fails on an additional caption.
            for (const auto* text : panel->DisCount->GetComponentsInChildren<engine::ui::Text>())
                if (text != panel->TMP_DiscountCost.Get())
                    captions.push_back(text->GetText());
            EXPECT_EQ(captions, std::vector<std::string>{"Summon Sale"});
        }
        // Ten percent off 3,000 is 2,700. The price is the same in the cases where tickets would
        // pay.
        EXPECT_EQ(panel->Get10GachPrice(), 2700);
        panel->SetDiscountRate(0);
        EXPECT_FALSE(Shown(panel->DisCount));
    }
}

// The limited banner offers only what its tickets cover: 5 give the single summon, 10 also the
// ten, 0 neither. Its odds stay available in all three cases.
TEST_F(GachaPanelTest, ButtonsByBannerType)
{
    struct Case
    {
        const char* name;
        int32_t id;
        int32_t tickets; // of the banner's single ticket
        bool single, multy, free, percentage;
    } const cases[] = {
        {"normal", 1, 0, true, true, true, true},
        {"limited with 5 tickets", 2, 5, true, false, false, true},
        {"limited with 10 tickets", 2, 10, true, true, false, true},
        {"limited without tickets", 2, 0, false, false, false, true},
        {"custom without a group", 3, 0, false, false, false, false},
        {"banner 5 has no odds", 5, 0, true, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        player = builder.Build();
        if (c.tickets)
            player->SetItem(c.id == 2 ? 6003 : 6004, c.tickets);
        // Banner 2 takes ticket 6003. The other id is used for banner 1 and matters only when a
        // case sets a ticket count.
        UIGacha_Item* panel = Panel(c.id);
        EXPECT_EQ(Shown(panel->Single), c.single);
        EXPECT_EQ(Shown(panel->Multy), c.multy);
        EXPECT_EQ(Shown(panel->Free), c.free);
        EXPECT_EQ(Shown(panel->Percentage), c.percentage);
    }
    // A normal banner without a single price and no ticket has no single summon.
    tables.Set<Table_Gacha_basic>(
        "id,open_option,free_value,gacha_type,cost_type,cost_value,chain_cost_value\n"
        "1,1,0,1,1,0,2700\n");
    tables.Load();
    player = builder.Build();
    EXPECT_FALSE(Shown(Panel(1)->Single));
}

// Prices are tested at their edges: 299 diamonds are one short of 300 and 2,699 one short of the
// discounted 2,700, while the exact amounts pass. Banner 5 looks at paid diamonds alone, so
// 100,000 ordinary ones do not make up for 99 paid.
TEST_F(GachaPanelTest, ShortfallsByCurrency)
{
    struct Case
    {
        int32_t banner;
        bool ten;
        int32_t diamonds, paid;
        M posted; // the summon, or the shortfall's reaction
        int32_t tradeCount;
    } const cases[] = {
        {1, false, 299, 0, M::Call_UI_Push_Popup, 300},
        {1, false, 300, 0, M::Event_Gacha_Single, 0},
        {1, true, 2699, 0, M::Call_UI_Push_Popup, 2700},
        {1, true, 2700, 0, M::Event_Gacha_Multy, 0},
        {5, false, 100000, 99, M::Call_Popup_ShowDialog_LackPDiamond, 0},
        {5, true, 0, 1000, M::Event_Gacha_Multy, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.banner) + (c.ten ? " ten" : " one") + " " + std::to_string(c.diamonds));
        player = builder.Build();
        // The members are set before Panel, which writes them into the player just built.
        diamonds = c.diamonds;
        paid = c.paid;
        UIGacha_Item* panel = Panel(c.banner);
        panel->SetDiscountRate(10);
        c.ten ? panel->OnClickMulty() : panel->OnClickSingle();
        RunFrames(1);
        // Checks all four possible reactions, so the expected one has to be posted exactly once
        // and the other three not at all.
        for (M id : {M::Call_UI_Push_Popup, M::Event_Gacha_Single, M::Event_Gacha_Multy,
                     M::Call_Popup_ShowDialog_LackPDiamond})
            EXPECT_EQ(recorder->Count(id), id == c.posted ? 1u : 0u) << EnumToString(id);
        if (c.tradeCount)
        {
            // The trade offer travels inside a delivery message, so the search unwraps that first
            // and compares the inner message id.
            std::shared_ptr<Msg_CurrencyTradeInfo> trade;
            for (const auto& m : recorder->Messages())
                if (auto d = m.data.As<Msg_DeliveryData>();
                    d && d->SendMessageID == M::Call_CurrencyTrade_SetInfo)
                    trade = d->SendMessageData.As<Msg_CurrencyTradeInfo>();
            ASSERT_NE(trade, nullptr);
            EXPECT_EQ(trade->Count, c.tradeCount);
            EXPECT_EQ(trade->TradeType, c.ten ? 1 : 0);
            recorder->Clear();
            // Stands in for a finished exchange. The summon that was short then has to go out by
            // itself as one request, with the count of the button pressed.
            trade->TradeComplete();
            RunFrames(1);
            ASSERT_EQ(Packets().size(), 1u);
            EXPECT_EQ(Packets()[0]->RequestJsonText(), c.ten ? "{\"count\":10}" : "{\"count\":1}");
        }
    }
}

// With no diamonds at all the single summon goes through on its ticket, without a currency check.
TEST_F(GachaPanelTest, ATicketPaysWithoutAPriceCheck)
{
    diamonds = 0;
    builder.Item(6004, 1);
    UIGacha_Item* panel = Panel(1);
    panel->OnClickSingle();
    RunFrames(1);
    EXPECT_EQ(Values<int32_t>(M::Event_Gacha_Single), std::vector<int32_t>{1});
    // One ticket is not ten: the ten-summon checks the diamonds.
    panel->OnClickMulty();
    RunFrames(1);
    // The paid diamonds are still at their default of 100,000, so this also shows that banner 1
    // does not draw on them.
    EXPECT_EQ(recorder->Count(M::Event_Gacha_Multy), 0u);
}

TEST_F(GachaPanelTest, TheSsrCountdownCountsTheGroupsSummons)
{
    UIGacha_Item* panel = Panel(1, R"({"gacha":1,"gacha_groups":[{"group":1,"count":12,"max_count":30}]})");
    EXPECT_TRUE(panel->TMP_SSRGachaLeftCount->GameObject().ActiveSelf());
    // With 12 of 30 summons counted, the 19 shown equals 30 - 12 + 1.
    EXPECT_EQ(Text(panel->TMP_SSRGachaLeftCount), "SSR in 19");
    // Without groups, or on a banner without a counted step, there is none.
    EXPECT_FALSE(Panel(1, R"({"gacha":1})")->TMP_SSRGachaLeftCount->GameObject().ActiveSelf());
    // This state does contain a group with a count, so the label is hidden because of the banner
    // and not for lack of data.
    EXPECT_FALSE(Panel(5, R"({"gacha":5,"gacha_groups":[{"group":1,"count":1,"max_count":30}]})")
                     ->TMP_SSRGachaLeftCount->GameObject()
                     .ActiveSelf());
}

// A custom group of 0 means that nothing is chosen yet: the panel offers the selection and no
// summon. Group 2 swaps this for the summons, the reselection and the heroine's details.
TEST_F(GachaPanelTest, TheCustomBannerShowsItsChosenHeroineAndProgress)
{
    UIGacha_Item* none = Panel(3, R"({"gacha":3,"custom_group":0})");
    EXPECT_TRUE(Shown(none->CustomSelection));
    EXPECT_FALSE(Shown(none->Single));
    EXPECT_TRUE(Shown(none->Help));
    UIGacha_Item* chosen =
        Panel(3, R"({"gacha":3,"custom_group":2,"gacha_groups":[{"group":2,"count":1,"max_count":3}]})");
    EXPECT_FALSE(Shown(chosen->CustomSelection));
    // The loop goes over pointers to the references, and a failure prints the name of the object
    // that was hidden.
    for (const auto* o : {&chosen->Single, &chosen->Multy, &chosen->Percentage, &chosen->CustomReselection,
                          &chosen->CustomCharacterInfo})
        EXPECT_TRUE(Shown(*o)) << (*o)->Name();
    ASSERT_NE(chosen->CustomInfo(), nullptr);
    EXPECT_EQ(chosen->CustomInfo()->tavrin1_id, 1006);
    EXPECT_EQ(Text(chosen->CustomSelectionCharacterName), "Ursa");
    // The group's count of 1 and maximum of 3 supply both numbers.
    EXPECT_EQ(Text(chosen->CustomProgressValue), "1/3");
    // Without any group limit the progress shows 0.
    UIGacha_Item* empty = Panel(3, R"({"gacha":3,"custom_group":2})");
    EXPECT_EQ(Text(empty->CustomProgressValue), "0/0");
    ASSERT_TRUE(empty->CustomProgressBar->Bar);
    // With a maximum of 0 the bar still has to get a plain 0, not the result of a division by
    // zero.
    EXPECT_FLOAT_EQ(empty->CustomProgressBar->Bar->Size(), 0.0f);
    // The odds of a chosen group carry the group's row.
    recorder->Clear();
    // `chosen` is still usable here, as building another panel does not remove the earlier ones.
    chosen->OnClickPercentage();
    RunFrames(1);
    bool group = false;
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>();
            d && d->SendMessageID == M::Evnet_Gacha_Percentage_CustomGacha)
            group = d->SendMessageData.As<Table_Gacha_custom_group>()->group == 2;
    EXPECT_TRUE(group);
}

// The click alone must not send anything. The reset depends on the answer passed to the popup's
// callback.
TEST_F(GachaPanelTest, TheReselectionAsksBeforeTheReset)
{
    UIGacha_Item* panel = Panel(3, R"({"gacha":3,"custom_group":1})");
    panel->OnClickCustomReselection();
    RunFrames(1);
    EXPECT_EQ(Requests(), std::vector<std::string>{});
    std::shared_ptr<Msg_Popup> popup;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_YesNo)
            popup = m.data.As<Msg_Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text, "reset?");
    EXPECT_EQ(popup->YesText, "OK") << "the button's text, not its key";
    EXPECT_EQ(popup->NoText, "Cancel");
    // Refuses first and then accepts through the same popup. The request has to appear after the
    // second answer only, with the banner id 3 in its path.
    popup->CallBack(false, 1);
    RunFrames(1);
    EXPECT_EQ(Requests(), std::vector<std::string>{});
    popup->CallBack(true, 0);
    RunFrames(1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"/gacha/3/reset"});
}

// The key opens the same question as the reselection button, and only where GC_DEV_TOOLS is
// defined. In both builds no request goes out.
TEST_F(GachaPanelTest, TheKeyAAsksForTheResetOnlyInDevelopmentBuilds)
{
    Panel(3, R"({"gacha":3,"custom_group":1})");
    engine::Input::PushKeyDown(engine::Key::A);
    RunFrames(1);
    // Releases the key again so that it does not stay pressed in the shared input state.
    engine::Input::PushKeyUp(engine::Key::A);
    RunFrames(1);
    // Never a reset without the confirmation.
    EXPECT_EQ(Requests(), std::vector<std::string>{});
#ifdef GC_DEV_TOOLS
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 1u);
#else
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u);
#endif
}

// A free video summon already used today puts the panel into its cool-down from the start, which
// needs the activity set before the panel is built.
TEST_F(GachaPanelTest, TheVideoCoolDownRunsOnRealTimeToMidnight)
{
    builder.Level(20);
    player = builder.Build();
    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->daily_play_free_gacha = true;
    player->SetActivityInfo(activity);
    UIGacha_Item* panel = Panel(1);
    ASSERT_TRUE(panel->IsAdDisabled());
    EXPECT_TRUE(Shown(panel->AdOff));
    // Ending the cool-down at once: two seconds left, real seconds counted with the game paused.
    const int32_t left = panel->AdLeftTime();
    EXPECT_GT(left, 0);
    // The time left reads as a clock: hours, then minutes and seconds in two digits.
    const auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // A remainder of 3725 seconds would read "1:02:05": 3725 / 3600 is 1, the rest of 125 gives 2
    // minutes and 5 seconds.
    EXPECT_EQ(panel->TMP_AdTime->GetText(),
              std::to_string(left / 3600) + ":" + twoDigits(left % 3600 / 60) + ":" + twoDigits(left % 60));
    engine::Time::SetTimeScale(0.0f);
    // 61 frames of 1/60 second are just over one second. The one frame beyond 60 makes sure the
    // full second is passed, and two seconds are still far off. A countdown on game time would not
    // move at scale 0.
    RunFrames(61, 1.0 / 60.0);
    EXPECT_EQ(panel->AdLeftTime(), left - 1);
    // The scale is global, so it goes back to 1 for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// One click has to do three things before any answer arrives: announce the banner for the free
// summon, ask for the video once, and disable the button so that it cannot be used twice.
TEST_F(GachaPanelTest, TheVideoButtonStartsTheRewardedVideo)
{
    UIGacha_Item* panel = Panel(1);
    panel->OnclickAd();
    RunFrames(1);
    EXPECT_EQ(Values<int32_t>(M::Event_Gacha_ReadyFree), std::vector<int32_t>{1});
    EXPECT_EQ(recorder->Count(M::Call_RewardVideo_FreeGacha), 1u);
    EXPECT_TRUE(panel->IsAdDisabled());
    // The used state is also written to the shared UI state, outside the panel.
    EXPECT_EQ(*UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Gacha_AD).As<int32_t>(), 1);
}

} // namespace
