// The raid's buff popup, ticket trade, reward popup, and the lobby's point bar and member
// ranking, on one small raid: two seasons whose buff rows differ (the other season's rows
// first in the table), the running season's personal and guild rewards, and its members.

#include <gtest/gtest.h>

#include <chrono>

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/GuildRaidRules.h"
#include "guild/RaidRewardTemplates.h"
#include "guild/UIGuild_Button_RaidBuffs.h"
#include "guild/UIGuild_RaidBuffs_info.h"
#include "guild/UIGuildRaid_RewardBarList.h"
#include "guild/UIGuild_PT_Progress.h"
#include "guild/UIGuild_PointList.h"
#include "guild/UIGuild_Raid_UserRanking.h"
#include "guild/UIGuild_Button_PersonalRewardInfo.h"
#include "guild/UIGuild_Button_Reward.h"
#include "guild/UIGuild_GuildReward_userListItem.h"
#include "guild/UIGuild_RewardInfo.h"
#include "guild/UIGuild_Reward_userList.h"
#include "guild/UIGuild_Reward_userListItem.h"
#include "guild/UIGuildRaid_TradeTicketInfo.h"
#include "guild/UIGuild_Button_RaidDonation.h"
#include "model/Data_GuildRaid.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "net/Packet_GuildRaidDonation.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "ui/UICommonRewardSlot.h"
#include "guild/UIGuildRaid_TradeTicketList.h"
#include "guild/UIGuild_BuffStat.h"

namespace
{

using M = MessageID;
using guild_testing::Me;
using nlohmann::json;

// The season the fixture's clock falls in; the table rows of season 1 are there to be told apart
// from it.
constexpr int32_t Season = 2;
// Both ticket ids appear in the season table below, which gives the points each is worth.
constexpr int32_t Ticket1 = 10005;
constexpr int32_t Ticket2 = 10006;

// Builds a member as the server would describe one. The points stay text, so a test can also pass
// an empty one, and `claimed` lists thresholds rather than row ids: 100 marks the row that is
// reached at 100 points.
Network::GuildRaidUser Member(const std::string& id, const std::string& point, std::vector<int32_t> claimed = {},
                              std::vector<int32_t> guildClaimed = {})
{
    Network::GuildRaidUser member;
    member._id = id;
    member.name = "name-" + id;
    member.level = 30;
    member.profile_hero_id = 0;
    member.point = point;
    member.point_reward_ids = std::move(claimed);
    member.guild_point_reward_ids = std::move(guildClaimed);
    return member;
}

// Sets up the tables, texts, clock and recorder shared by the raid tests. A test opens a popup
// with a payload from Info, drives it with Send or a button click, answers its packets with Reply,
// and then reads the widgets and the recorded messages.
class RaidTest : public guild_testing::GuildTest
{
protected:
    // Everything a popup reads has to be in place before it opens: texts, table rows, the clock
    // and the donation price. Tests that need other values change them after this and before their
    // call to Open.
    RaidTest()
    {
        // Formats the screens fill; the other texts read as their keys.
        std::string texts = "s2_expl\tatk {0}%\\ncrit {1}%\nui_guildraid_ticket_donate_point\t+{0}\n";
        // Each of these keys is its own text, so a test can compare a toast or label with the key
        // and need not know any wording.
        for (const char* key : {"s1_title", "s2_title", "s1_expl", "ui_guildraid_buff_max_msg", "ui_guildraid_buff_min_msg",
                                "ui_guildraid_buff_repopup", "ui_guildraid_buff_donate_popup",
                                "ui_guildraid_popup_confirm_msg", "ui_clearticket_popup_subtitle"})
            texts += std::string(key) + "\t" + key + "\n";
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(
            std::map<std::string, std::string, std::less<>>{{std::string(TextManager::TableName) + "KO", texts}}));
        TextManager::Instance().Init_AssetBundle();
        // The other season's rows come first and cost 10 a level: a popup reading them shows
        // other requirements and values than the running season's.
        std::string buffs = "season_id,buff_id,buff_lv,buff_title,buff_explain,buff_resource,buff_meteor,attribution1,"
                            "attribution1_value,attribution2,attribution2_value\n";
        for (int lv = 1; lv <= 5; ++lv)
            buffs += fmt::format("1,1,{0},s1_title,s1_expl,b1,10,1,{0}0,2,{0}0\n", lv);
        // The values are hundredths of a percent: 550 reads as 5.5% and 1200 as 12.0%. A level
        // costs `lv * 100`, so the experience needed in total is 100, 300, 600, 1000 and 1500 for
        // levels 1 to 5.
        const int32_t values[] = {550, 1200, 1500, 2000, 2500};
        for (int lv = 1; lv <= 5; ++lv)
            buffs += fmt::format("2,1,{},s2_title,s2_expl,b1,{},1,{},2,{}\n", lv, lv * 100, values[lv - 1], lv * 10);
        tables.Set<Table_Guild_buff_info>(buffs);
        // The seasons follow each other without overlapping, so a date picks at most one. Ticket 1
        // is worth 100 points in season 1 and 150 in season 2, which makes a value read from the
        // wrong season visible.
        tables.Set<Table_Guild_raid_season_info>(
            "id,season_name,start_date,end_date,enter_ticket1_id,ticket1_reward_pt,enter_ticket2_id,ticket2_reward_pt\n"
            "1,n1,2026-01-01T00:00:00Z,2026-06-30T23:59:59Z,10005,100,10006,250\n"
            "2,n2,2026-07-01T00:00:00Z,2026-12-31T23:59:59Z,10005,150,10006,250\n");
        PersonalRows({100, 300, 600, 1000, 1500});
        // Both seasons have rows at 1000 and 5000 points, so a raid of an ended season also gets a
        // list of two. Row 1 fills one reward column and row 2 all five, which the slot test
        // counts.
        tables.Set<Table_Guild_raid_guild_reward>(
            "id,season_id,target_pt,reward1_type,reward1_id,reward1_count,reward2_type,reward2_id,reward2_count,"
            "reward3_type,reward3_id,reward3_count,reward4_type,reward4_id,reward4_count,reward5_type,reward5_id,"
            "reward5_count\n"
            "1,2,1000,2,0,100,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "2,2,5000,2,0,100,12,0,10,6,10005,1,1,0,5,3,0,5\n"
            "11,1,1000,2,0,100,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "12,1,5000,2,0,100,0,0,0,0,0,0,0,0,0,0,0,0\n");
        tables.Load();
        // In the running season 2.
        engine::Time::SetUtcClock([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(12); });
        // A fixed offset keeps the season dates independent of the time zone of the machine that
        // runs the tests.
        engine::Time::SetLocalOffset(std::chrono::seconds(0));
        // One donation costs 100 coins. The setting lives in a singleton, so the destructor has to
        // put it back.
        GameDefine::Instance().ServerSetting.guild_raid_buff_costs = 100;
        // Packets and Count look only at what this recorder holds, so a message kind that a test
        // wants to count belongs in this list.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_YesNo,
                           M::Call_Popup_ShowDialog_ImmediatelyComplete, M::Event_Click_Button_RaidRewardTap});
    }
    // The price and the clock are global to the process; left as they are, they would leak into
    // the tests that run afterwards.
    ~RaidTest() override
    {
        GameDefine::Instance().ServerSetting.guild_raid_buff_costs = 0;
        engine::Time::ResetWallClocks();
    }

    /// The running season's personal rows at `thresholds`, box icons "box_<n>".
    void PersonalRows(const std::vector<int32_t>& thresholds)
    {
        std::string rows = "id,season_id,target_pt,reward1_type,reward1_id,reward1_count,reward2_type,reward2_id,"
                           "reward2_count,reward3_type,reward3_id,reward3_count,reward4_type,reward4_id,reward4_count,"
                           "reward5_type,reward5_id,reward5_count,box_icon\n";
        // Ids and box names count from 1, so thresholds {100, 300} give row 1 at 100 with box_1
        // and row 2 at 300 with box_2. The second reward column has a type but a count of 0, the
        // case in which no slot may appear.
        for (size_t i = 0; i < thresholds.size(); ++i)
            rows += fmt::format("{},2,{},2,0,1000,12,0,0,0,0,0,0,0,0,0,0,0,box_{}\n", i + 1, thresholds[i], i + 1);
        // Replaces the rows set before and loads again, so a test can call this between two
        // openings to change the thresholds.
        tables.Set<Table_Guild_raid_reward>(rows);
        tables.Load();
    }

    /// The raid model of `season` with the guild's points, members and buff experience.
    std::shared_ptr<Data_GuildRaid> Raid(int32_t guildPoints, std::vector<Network::GuildRaidUser> members,
                                         std::vector<int32_t> buffs = {0, 0, 0}, int32_t season = Season)
    {
        // `buffs` holds the experience of the three buffs in order, buff 1 first; only buff 1 has
        // table rows here. Passing season 1 gives a raid whose season is over by the fixture's
        // clock.
        auto raid = std::make_shared<Data_GuildRaid>();
        raid->Set(season, guildPoints, std::move(members), std::move(buffs));
        return raid;
    }
    engine::Payload Info(const std::shared_ptr<Data_GuildRaid>& raid)
    {
        // The payload refers to the caller's raid and to the fixture's player. A test that keeps
        // the raid pointer can therefore change the model while the popup is open, as the donation
        // test does.
        auto info = std::make_shared<Msg_Send_GuildRaidInfo>();
        info->Guild_Raid_Data = raid;
        info->UserData = player;
        return engine::Payload(info);
    }
    std::vector<std::shared_ptr<Network::Packet_Base>> Packets() const
    {
        // Lists the packets in the order they were requested since the test began, over all popups
        // opened so far. Indexes such as `Packets()[1]` rely on that.
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
        return out;
    }
    size_t Count(M id) const
    {
        // The number is a running total for the whole test; to check a single step, take the count
        // before it and compare.
        size_t n = 0;
        for (const auto& m : recorder->Messages())
            n += m.id == id;
        return n;
    }
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json = "{}")
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the response is then
        // not sent and the caller goes on to its own checks.
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        recorder->SendMessage(M::Response_Net_Packet, packet);
        RunFrames(2);
    }
    void Send(M id, engine::Payload payload = {})
    {
        // The frames after the message let its effects happen before the test looks at the screen.
        recorder->SendMessage(id, std::move(payload));
        RunFrames(2);
    }
    // An unset reference gives a readable mismatch instead of a crash in the middle of the test.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Reads the object's own flag, not whether a parent hides it, and counts a missing object as
    // hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
};

// Buffs ---------------------------------------------------------------------------------------

TEST_F(RaidTest, EachBuffShowsTheRunningSeasonsLevelProgressAndValues)
{
    // One state of buff 1 and what the popup should show for it. `progress` counts inside the
    // current level: 450 experience pays 100 and 200 for two levels, and the remaining 150 stand
    // against the 300 of level 3.
    struct Case
    {
        int32_t exp;
        int32_t coins;
        const char* level;
        const char* progress;
        const char* now;
        const char* next;
        // The cover lies over the buff when the player has fewer coins than the price or when the
        // buff is at its top level.
        bool covered;
    };
    // 99 and 100 experience lie on either side of the first level. 1500 is exactly the sum of all
    // five costs, and 9000 shows that anything above it is held at level 5 with a full 500/500.
    const Case cases[] = {
        {0, 100, "Lv.0", "0/100", "atk 0%", "5.5%", false},      // level 0: the level-1 values as next
        {99, 99, "Lv.0", "99/100", "atk 0%", "5.5%", true},      // one coin short
        {100, 100, "Lv.1", "0/200", "atk 5.5%", "12.0%", false}, // exactly the first row's cost
        {450, 5000, "Lv.2", "150/300", "atk 12.0%", "15.0%", false},
        {1500, 5000, "Lv.5", "500/500", "atk 25.0%", "25.0%", true}, // the top: next/next, covered
        {9000, 5000, "Lv.5", "500/500", "atk 25.0%", "25.0%", true},
    };
    for (const Case& c : cases)
    {
        // The coins are set before opening, because the popup decides on the cover from the player
        // it is given.
        player->SetGuildCoin(c.coins);
        Open(M::Call_UI_Push_Popup, UIGuild_RaidBuffs_info::PopupName, M::Event_GuildCooperative_Call_Buffs,
             Info(Raid(0, {Member(Me, "0")}, {c.exp, 0, 0})));
        auto* popup = Find<UIGuild_RaidBuffs_info>();
        ASSERT_NE(popup, nullptr);
        // Season 1's rows come first in the table, so this title proves that the rows were chosen
        // by season and not by position.
        EXPECT_EQ(TextOf(popup->NameText[0]), "s2_title") << c.exp;
        EXPECT_EQ(TextOf(popup->LevelText[0]), c.level) << c.exp;
        EXPECT_EQ(TextOf(popup->DonationText[0]), c.progress) << c.exp;
        EXPECT_EQ(TextOf(popup->CostText[0]), "100");
        EXPECT_EQ(TextOf(popup->BuffExplain[0]->BuffStatValue[0]), c.now) << c.exp;
        EXPECT_EQ(TextOf(popup->BuffExplain[0]->BuffStatValue2[0]), c.next) << c.exp;
        EXPECT_EQ(Shown(popup->DimObject[0]), c.covered) << c.exp;
        // Closes the popup so that the next case finds its own and not this one.
        Send(M::Call_UI_Pop);
    }
}

// Follows a donation from the tap to the redrawn level. A refused one ends in a toast and leaves
// no dialog; an allowed one asks for the price, sends its packet only after the confirmation, and
// shows the new level once the reply is in.
TEST_F(RaidTest, ADonationIsCheckedConfirmedSentAndRedrawnFromTheRaidModel)
{
    struct Case
    {
        int32_t exp;
        int32_t coins;
        const char* toast; // null: the price dialog opens
    };
    // The first case has plenty of coins, so only the top level can be the reason for its refusal.
    // The second is one coin short of 100, and the third has exactly enough.
    const Case cases[] = {
        {1500, 5000, "ui_guildraid_buff_max_msg"},
        {0, 99, "ui_guildraid_buff_min_msg"},
        {0, 100, nullptr},
    };
    for (const Case& c : cases)
    {
        player->SetGuildCoin(c.coins);
        auto raid = Raid(0, {Member(Me, "0")}, {c.exp, 0, 0});
        Open(M::Call_UI_Push_Popup, UIGuild_RaidBuffs_info::PopupName, M::Event_GuildCooperative_Call_Buffs, Info(raid));
        // The recorder and the toast list keep growing over the cases, so the totals before the
        // tap are kept for comparison.
        const size_t dialogs = Count(M::Call_Popup_ShowDialog_ImmediatelyComplete);
        const auto toasts = Toasts().size();
        // The payload is the buff's number as the donate button sends it; the same 1 ends the
        // request path checked below.
        Send(M::Event_Click_Button_RaidDonation, int32_t{1});
        if (c.toast)
        {
            ASSERT_EQ(Toasts().size(), toasts + 1);
            EXPECT_EQ(Toasts().back(), c.toast);
            EXPECT_EQ(Count(M::Call_Popup_ShowDialog_ImmediatelyComplete), dialogs);
            Send(M::Call_UI_Pop);
            continue;
        }
        const auto dialog = LastDialog(M::Call_Popup_ShowDialog_ImmediatelyComplete);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Text, "ui_guildraid_buff_repopup");
        EXPECT_EQ(dialog->CurrenchID, 12);
        EXPECT_EQ(dialog->Value1.ValueOr(0), 100);
        // Opening the dialog must not send anything yet. The check can ask for an empty list
        // because the two earlier cases were refused.
        EXPECT_TRUE(Packets().empty());
        dialog->CallBack(true, 0);
        RunFrames(2);
        ASSERT_EQ(Packets().size(), 1u);
        EXPECT_EQ(Packets()[0]->WebPath, "/guild-raid/buffs/1");
        // The push brings the experience; the reply redraws with it.
        raid->GuildRaid_buff_exps = {100, 0, 0};
        // The reply carries coins but no experience, so the new level can only come from the raid
        // model that was changed just before it.
        Reply(Packets()[0], R"({"guild_coin": 0})");
        EXPECT_EQ(Toasts().back(), "ui_guildraid_buff_donate_popup");
        // 100 experience pays the first row's cost exactly, which makes level 1.
        EXPECT_EQ(TextOf(Find<UIGuild_RaidBuffs_info>()->LevelText[0]), "Lv.1");
    }
}

// Ticket trade --------------------------------------------------------------------------------

TEST_F(RaidTest, TheTradeQuantityStaysWithinTheTicketsHeldAndNothingIsTradedBelowOne)
{
    using Step = std::pair<M, int32_t>; // a message, and the number entered for the pad
    // A series of taps on a stock of `held1` tickets and the quantity it should end at. The number
    // in a step counts only for the number pad and the ticket selection; the other messages go out
    // without a payload.
    struct Case
    {
        int32_t held1;
        std::vector<Step> steps;
        int32_t count;
    };
    // The limits are 0 and the stock: an entry of 500 with 30 held becomes 30, and -4 becomes 0.
    // Min goes to 1 when something is chosen but leaves 0 alone. Choosing the other ticket drops
    // the quantity to 0. With 2 held, one Minus and three Plus run 0, 1, 2, 2.
    const Case cases[] = {
        {30, {{M::Event_Call_RaidTicketTrade_Min, 0}}, 0},
        {30, {{M::Event_Call_RaidTicketTrade_Plus, 0}, {M::Event_Call_RaidTicketTrade_Plus, 0}, {M::Event_Call_RaidTicketTrade_Min, 0}}, 1},
        {0, {{M::Event_Call_RaidTicketTrade_Plus, 0}}, 0},
        {30, {{M::Event_NumberPad_InputNumber, 500}}, 30},
        {30, {{M::Event_NumberPad_InputNumber, -4}}, 0},
        {30, {{M::Event_Call_RaidTicketTrade_Max, 0}, {M::Event_Call_RaidTicketTrade_Minus, 0}}, 29},
        {30, {{M::Event_Call_RaidTicketTrade_Max, 0}, {M::Event_Call_TicketTrade_Selection, 1}}, 0},
        {2, {{M::Event_Call_RaidTicketTrade_Minus, 0}, {M::Event_Call_RaidTicketTrade_Plus, 0},
             {M::Event_Call_RaidTicketTrade_Plus, 0}, {M::Event_Call_RaidTicketTrade_Plus, 0}}, 2},
    };
    for (const Case& c : cases)
    {
        // Both stocks are set again for each case, so nothing carries over, and the second ticket
        // is also held when a case switches to it.
        player->SetItem(Ticket1, c.held1);
        player->SetItem(Ticket2, 4);
        Open(M::Call_UI_Push_Popup, UIGuildRaid_TradeTicketInfo::PopupName, M::Event_Call_Guild_RaidDonation,
             Info(Raid(0, {Member(Me, "0")})));
        auto* popup = Find<UIGuildRaid_TradeTicketInfo>();
        ASSERT_NE(popup, nullptr);
        for (const auto& [id, value] : c.steps)
            Send(id, id == M::Event_NumberPad_InputNumber || id == M::Event_Call_TicketTrade_Selection
                         ? engine::Payload(value)
                         : engine::Payload());
        EXPECT_EQ(popup->Count(), c.count) << c.steps.size();
        EXPECT_EQ(TextOf(popup->CountText), std::to_string(c.count));
        // The cover over the trade button has to follow the quantity exactly: on at 0, off from 1
        // upwards.
        EXPECT_EQ(Shown(popup->Disable), c.count == 0);
        // A trade of nothing asks nothing and sends nothing.
        if (c.count == 0)
        {
            Send(M::Event_Call_RaidTicketTrade_Trade);
            // This is the total since the test began, so it also shows that none of the earlier
            // cases asked anything.
            EXPECT_EQ(Count(M::Call_Popup_ShowDialog_YesNo), 0u);
        }
        Send(M::Call_UI_Pop);
    }
    // Choosing a quantity never sends a request by itself; the cases that end above 0 do not press
    // Trade.
    EXPECT_TRUE(Packets().empty());
}

// Takes one trade from the quantity to the toast: three tickets at 150 points each are shown as
// 450, confirmed, sent as one item, and after the reply announced as +450 with the quantity back
// at 0.
TEST_F(RaidTest, ATradeOfThreeTicketsIsConfirmedSentAndToastsItsPoints)
{
    player->SetItem(Ticket1, 30);
    Open(M::Call_UI_Push_Popup, UIGuildRaid_TradeTicketInfo::PopupName, M::Event_Call_Guild_RaidDonation,
         Info(Raid(0, {Member(Me, "0")})));
    auto* popup = Find<UIGuildRaid_TradeTicketInfo>();
    ASSERT_NE(popup, nullptr);
    // These are the values of the season 2 row; season 1 would give x100 for the first ticket.
    EXPECT_EQ(TextOf(popup->TradeTicketLists[0]->GetPointText), "x150");
    EXPECT_EQ(TextOf(popup->TradeTicketLists[1]->GetPointText), "x250");
    for (int i = 0; i < 3; ++i)
        Send(M::Event_Call_RaidTicketTrade_Plus);
    EXPECT_EQ(TextOf(popup->GetPointText), "450");
    Send(M::Event_Call_RaidTicketTrade_Trade);
    const auto dialog = LastDialog(M::Call_Popup_ShowDialog_YesNo);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text, "ui_guildraid_popup_confirm_msg");
    dialog->CallBack(true, 0);
    RunFrames(2);
    ASSERT_EQ(Packets().size(), 1u);
    auto trade = std::dynamic_pointer_cast<Network::Packet_GuildRaidDonation>(Packets()[0]);
    ASSERT_NE(trade, nullptr);
    // The second ticket was not chosen, so it must not appear in the request, not even with a
    // quantity of 0.
    ASSERT_EQ(trade->RequestData()->items.size(), 1u);
    EXPECT_EQ(trade->RequestData()->items[0].item_id, Ticket1);
    EXPECT_EQ(trade->RequestData()->items[0].quantity, 3);
    // The player's stock is brought to 30 - 3 = 27 before the reply, so the popup redraws from the
    // same number that the reply names.
    player->SetItem(Ticket1, 27);
    Reply(trade, R"({"items": [{"item_id": 10005, "quantity": 27}]})");
    // The toast puts the points into the "+{0}" format of the fixture's texts, which shows that
    // they are still known when the reply arrives.
    EXPECT_EQ(Toasts().back(), "+450");
    EXPECT_EQ(popup->Count(), 0);
    EXPECT_EQ(TextOf(popup->CountText), "0");
}

// The pad gets its data in two messages, the name first and the number last, so the test looks at
// the last two deliveries and their order.
TEST_F(RaidTest, TheNumberPadOpensWithTheCountAndTheTicketName)
{
    player->SetItem(Ticket1, 30);
    Open(M::Call_UI_Push_Popup, UIGuildRaid_TradeTicketInfo::PopupName, M::Event_Call_Guild_RaidDonation,
         Info(Raid(0, {Member(Me, "0")})));
    Send(M::Event_Call_RaidTicketTrade_Plus);
    Send(M::Event_Call_RaidTicketTrade_NumberPad);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup).back(), "UINumberPad");
    const auto deliveries = Deliveries();
    ASSERT_GE(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[deliveries.size() - 2]->SendMessageID, M::Call_NumberPad_SetName);
    EXPECT_EQ(deliveries.back()->SendMessageID, M::Call_NumberPad_SetNumber);
    // One Plus makes the quantity 1. The fallback of -1 lets a message without a number fail the
    // check.
    EXPECT_EQ(deliveries.back()->SendMessageData.ValueOr(-1), 1);
}

// Rewards -------------------------------------------------------------------------------------

TEST_F(RaidTest, PersonalRowsAreReachedAtTheirThresholdAndClaimedByTheMembersList)
{
    // The member's points and claims, with the rows that should count as reached. Being claimed is
    // a separate mark: a claimed row is still a reached one.
    struct Case
    {
        const char* point;
        std::vector<int32_t> claimed;
        std::vector<bool> reached; // of the rows 100, 300, 600, 1000, 1500
    };
    // 300 points reach the rows at 100 and 300, since a threshold counts as soon as it is
    // equalled. In the last case 5000 points pass all five.
    const Case cases[] = {
        {"300", {100}, {true, true, false, false, false}}, // exactly 300 reaches the second row
        {"", {}, {false, false, false, false, false}},     // an empty point text reaches none
        {"5000", {100, 1500}, {true, true, true, true, true}},
    };
    for (const Case& c : cases)
    {
        Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
             Info(Raid(0, {Member(Me, c.point, c.claimed)})));
        auto* lists = Find<UIGuild_Reward_userList>();
        ASSERT_NE(lists, nullptr);
        ASSERT_EQ(lists->PersonalRows().size(), 5u);
        for (size_t i = 0; i < 5; ++i)
        {
            auto* row = dynamic_cast<UIGuild_Reward_userListItem*>(lists->PersonalRows()[i].Get());
            ASSERT_NE(row, nullptr);
            // Looks for threshold 100 only, the first row's, so the claimed mark is compared on
            // that row alone.
            const bool claimed = std::find(c.claimed.begin(), c.claimed.end(), 100) != c.claimed.end();
            EXPECT_EQ(row->IsActiveButton(), c.reached[i]) << c.point << " row " << i;
            // The disabled look has to be the exact opposite of the reached state on every row.
            EXPECT_EQ(Shown(row->ButtonDisable), !c.reached[i]) << c.point << " row " << i;
            if (i == 0)
                EXPECT_EQ(Shown(row->ButtonComplete), claimed);
            EXPECT_EQ(row->GameObject().Name(), "RewardTypeSlot_" + std::to_string(i));
        }
        Send(M::Call_UI_Pop);
    }
}

// A guild row shows one of two things. While the raid's season is the running one, it carries just
// a mark for points reached; once the season is another, the claim button appears, covered as long
// as the guild is short of points.
TEST_F(RaidTest, GuildRowsShowTheReachedMarkDuringTheSeasonAndTheClaimInTheClaimPeriod)
{
    struct Case
    {
        int32_t raidSeason;
        int32_t guildPoints;
        bool period;
        bool shortcut; // of the 5,000 row
        bool reachedMark;
    };
    // The 5000 row is tried one point below and at or above its threshold in both states. Season 1
    // is over by the fixture's clock, which alone puts its raid into the claim period.
    const Case cases[] = {
        {Season, 6000, false, false, true}, // the running season: the mark only
        {Season, 4999, false, false, false},
        {1, 4999, true, true, false},       // an ended season: the claim button, short of points
        {1, 5000, true, false, false},
    };
    for (const Case& c : cases)
    {
        Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
             Info(Raid(c.guildPoints, {Member(Me, "0")}, {0, 0, 0}, c.raidSeason)));
        auto* lists = Find<UIGuild_Reward_userList>();
        ASSERT_NE(lists, nullptr);
        // The table holds four guild rows; two are left because only those of the raid's own
        // season are listed.
        ASSERT_EQ(lists->GuildRows().size(), 2u) << c.raidSeason << "/" << c.guildPoints;
        auto* row = dynamic_cast<UIGuild_GuildReward_userListItem*>(lists->GuildRows()[1].Get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->ButtonBend), c.period) << c.raidSeason << "/" << c.guildPoints;
        EXPECT_EQ(Shown(row->Complete), c.reachedMark) << c.raidSeason << "/" << c.guildPoints;
        // Outside the claim period the claim button is hidden, so the state of the parts on it
        // does not matter.
        if (c.period)
        {
            EXPECT_EQ(Shown(row->ButtonShortCut), c.shortcut);
            EXPECT_EQ(Shown(row->AllDimObj), c.shortcut);
        }
        Send(M::Call_UI_Pop);
    }
}

// The claim period is found by comparing the raid's season with the one the table gives for today.
// When no season covers the date the table gives 0, and so a raid of season 2 counts as ended.
TEST_F(RaidTest, WithNoSeasonRunningByTheTableEverySeasonButZeroIsInItsClaimPeriod)
{
    EXPECT_EQ(guild_raid_rules::GetSeasonNumToTable(), Season);
    // March 2027 lies after the end of both seasons. The fixture's destructor resets the clock, so
    // the change ends with this test.
    engine::Time::SetUtcClock([] { return std::chrono::sys_days{std::chrono::year{2027} / 3 / 1}; });
    EXPECT_EQ(guild_raid_rules::GetSeasonNumToTable(), 0);
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(0, {Member(Me, "0")})));
    auto* row = dynamic_cast<UIGuild_GuildReward_userListItem*>(Find<UIGuild_Reward_userList>()->GuildRows()[0].Get());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->ButtonBend));
}

// Counts the reward slots below each row's content window. A column with a count of 0 must leave
// no slot behind, even when it has a type, as the second personal column does.
TEST_F(RaidTest, ARewardColumnWithoutCountShowsNoSlot)
{
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(0, {Member(Me, "0")})));
    auto* lists = Find<UIGuild_Reward_userList>();
    // Takes either kind of row: the cast that does not fit gives null, and the content window
    // comes from the other.
    const auto slots = [](UIListItemBase* row) {
        auto* personal = dynamic_cast<UIGuild_Reward_userListItem*>(row);
        auto* guild = dynamic_cast<UIGuild_GuildReward_userListItem*>(row);
        engine::GameObject* parent = personal ? personal->ContentWindow.Get() : guild->ContentWindow.Get();
        return parent->GetComponentsInChildren<UICommonRewardSlot>(true).size();
    };
    EXPECT_EQ(slots(lists->PersonalRows()[0].Get()), 1u); // the second column counts 0
    EXPECT_EQ(slots(lists->GuildRows()[0].Get()), 1u);
    // All five columns of this row have a count above 0, and so each gets a slot, including those
    // whose id is 0.
    EXPECT_EQ(slots(lists->GuildRows()[1].Get()), 5u);
}

// The two lists share one popup and only one is shown at a time: index 0 is the personal list,
// index 1 the guild's. A switch has to hide the one and show the other.
TEST_F(RaidTest, TheTabsOpenOnPersonalAndTheTutorialSwitchesToTheGuildTab)
{
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(0, {Member(Me, "0")})));
    auto* tabs = Find<UIGuild_RewardInfo>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CurrentTap(), UIGuild_RewardInfo::TapButton::Personal);
    EXPECT_TRUE(Shown(tabs->Reward_Type[0]));
    EXPECT_FALSE(Shown(tabs->Reward_Type[1]));
    // Sends the same message as a tab button, with the tab as an integer; 2 is read back as
    // AllGuild.
    Send(M::Event_Click_Button_RaidRewardTap, int32_t{2});
    EXPECT_EQ(tabs->CurrentTap(), UIGuild_RewardInfo::TapButton::AllGuild);
    EXPECT_FALSE(Shown(tabs->Reward_Type[0]));
    EXPECT_TRUE(Shown(tabs->Reward_Type[1]));
    EXPECT_TRUE(Shown(tabs->TapButton_Obj[1]));
}

// While a claim is on its way IsRequest is true, and it has to fall again on success and on
// failure, or later claims would stay blocked. Replies to packets that this popup did not send
// must not be taken for its own.
TEST_F(RaidTest, AClaimWaitsOnlyForItsOwnReplyOrFailure)
{
    // The raid belongs to the ended season 1 and has 9000 points, so the guild claim is open and
    // its highest row is reached as well.
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(9000, {Member(Me, "2000")}, {0, 0, 0}, 1)));
    auto* lists = Find<UIGuild_Reward_userList>();
    ASSERT_NE(lists, nullptr);
    // A guild claim that succeeds: one dialog, and the wait is over.
    Send(M::Event_Click_GuildRaid_GuildReward, Table_Manager::Instance().GetDataList<Table_Guild_raid_guild_reward>()[0]);
    ASSERT_EQ(Packets().size(), 1u);
    EXPECT_TRUE(lists->IsRequest());
    Reply(Packets()[0], R"({"rewards": [{"type": 2, "id": 0, "amount": 100}, {"type": 2, "id": 0, "amount": 50}]})");
    // The reply lists two rewards, but they are shown together in a single dialog.
    ASSERT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_FALSE(lists->IsRequest());
    // A personal claim that fails ends its wait too.
    Send(M::Event_Click_GuildRaid_Reward, Table_Manager::Instance().GetDataList<Table_Guild_raid_reward>()[0]);
    ASSERT_EQ(Packets().size(), 2u);
    Packets()[1]->ResponseCode = 5;
    // A failure comes as its own message with the packet that failed, not as a normal reply, so
    // the popup has to listen to both.
    Send(M::Response_Net_Error, Packets()[1]);
    EXPECT_FALSE(lists->IsRequest());
    // Another screen's claim of the same kind shows no dialog here.
    Reply(std::make_shared<Network::Packet_GuildRaidPointRewards>(100), R"({"rewards": [{"type": 2, "id": 0, "amount": 1}]})");
    // The total is still the one dialog of the guild claim, so neither the failed claim nor the
    // foreign reply added another.
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1u);
    // A non-member sends nothing.
    Send(M::Call_UI_Pop);
    // The member list no longer contains the player. The 2000 points belong to someone else, so
    // they must not let the player claim.
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(9000, {Member("other", "2000")})));
    Send(M::Event_Click_GuildRaid_Reward, Table_Manager::Instance().GetDataList<Table_Guild_raid_reward>()[0]);
    EXPECT_EQ(Packets().size(), 2u);
}

// The preview does not follow the table: its first reward counts 5000, while every personal row of
// the fixture gives 1000.
TEST_F(RaidTest, ThePersonalRewardPreviewShowsTheFixedRewards)
{
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(Raid(0, {Member(Me, "0")})));
    auto* preview = Find<UIGuild_Button_PersonalRewardInfo>();
    ASSERT_NE(preview, nullptr);
    preview->Button->OnClick().Invoke();
    RunFrames(2);
    // The window is pushed by name, and the rewards follow in a separate delivery, which is why
    // the two are checked apart.
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup).back(), "UIRewardInfo");
    auto info = Deliveries().back()->SendMessageData.As<Msg_RewardInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Rewards.size(), 3u);
    EXPECT_EQ(info->Rewards[0].Count, 5000);
    EXPECT_EQ(info->Rewards[1].Type, 3);
    EXPECT_EQ(info->Rewards[2].ID, 1001);
}

// The point bar and the ranking -----------------------------------------------------------------

class RaidLobbyTest : public RaidTest
{
protected:
    // The base constructor has already loaded the tables when the bar and the ranking are created.
    // Both hang under the same canvas and stay alive for the whole test, so state that the bar
    // keeps carries over from one Lobby call to the next.
    RaidLobbyTest()
    {
        bar = engine::Templates::Instantiate(raid_reward_templates::PointBar, canvasObject)->GetComponent<UIGuild_PT_Progress>();
        ranking = engine::Templates::Instantiate(raid_reward_templates::Ranking, canvasObject)
                      ->GetComponentInChildren<UIGuild_PointList>(true);
        RunFrames(1);
    }
    // One message with the raid feeds both the bar and the ranking.
    void Lobby(const std::shared_ptr<Data_GuildRaid>& raid) { Send(M::Event_GuildCooperative_Call_GuildData, Info(raid)); }

    // Plain pointers into the objects under the canvas; the fixture does not delete them itself.
    UIGuild_PT_Progress* bar = nullptr;
    UIGuild_PointList* ranking = nullptr;
};

// The bar and its boxes use different comparisons. The bar counts thresholds strictly below the
// points, while a box can be claimed as soon as its threshold is equalled, so 300 points pass one
// row but open two boxes.
TEST_F(RaidLobbyTest, TheBarFillsByPassedThresholdsAndClaimableBoxesWobble)
{
    struct Case
    {
        std::vector<int32_t> rows;
        const char* point;
        int32_t passed;
        float fill;
        int claimable; // the first boxes that may be claimed
        const char* count; // the highest threshold is read once per lobby
    };
    // The fill is the passed rows divided by all rows: 1 of 5 is 0.2, and 700 points pass 3 of 6
    // for 0.5. The right-hand number stays 1,500 even when a row at 1800 is added, because the bar
    // keeps the highest threshold it read in the first case.
    const Case cases[] = {
        {{100, 300, 600, 1000, 1500}, "300", 1, 0.2f, 2, "300/1,500"}, // 300 is not below 300
        {{100, 300, 600, 1000, 1500}, "2000", 5, 1.0f, 5, "2,000/1,500"},
        {{100, 300, 600, 1000, 1500, 1800}, "2000", 6, 1.0f, 5, "2,000/1,500"}, // six rows, five boxes
        {{100, 300, 600, 1000, 1500, 1800}, "700", 3, 0.5f, 3, "700/1,500"},
        {{100, 300, 600, 1000, 1500}, "0", 0, 0.0f, 0, "0/1,500"},
    };
    for (const Case& c : cases)
    {
        // The rows have to be replaced before the lobby message, since that message makes the bar
        // count them.
        PersonalRows(c.rows);
        Lobby(Raid(0, {Member(Me, c.point)}));
        EXPECT_EQ(bar->PassedCount(), c.passed) << c.point;
        EXPECT_FLOAT_EQ(bar->Fill(), c.fill) << c.point;
        // The bar has five boxes however many rows there are; a sixth row changes the fill but has
        // no box.
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(bar->BoxObject[i]->IsRewardAble(), i < c.claimable) << c.point << " box " << i;
            EXPECT_EQ(bar->BoxObject[i]->IsWobbling(), i < c.claimable) << c.point << " box " << i;
        }
        EXPECT_EQ(TextOf(bar->CheckCount), c.count);
    }
}

// With 350 points and 100 already claimed, the first three boxes are in three different states:
// claimed, claimable at 300, and locked at 600. Each reacts to a tap in its own way: not at all,
// with a claim, or with a look at its rewards.
TEST_F(RaidLobbyTest, AClaimedBoxOpensAndIgnoresTapsAnOtherShowsItsRewards)
{
    Lobby(Raid(0, {Member(Me, "350", {100})}));
    UIGuildRaid_RewardBarList* claimed = bar->BoxObject[0].Get();
    UIGuildRaid_RewardBarList* claimable = bar->BoxObject[1].Get();
    UIGuildRaid_RewardBarList* locked = bar->BoxObject[2].Get();
    // A claimed box adds "_open" to the icon name from the table, and a locked one uses the name
    // as it is.
    EXPECT_EQ(claimed->BoxName(), "box_1_open");
    EXPECT_TRUE(claimed->IsComplete());
    EXPECT_FALSE(claimed->IsRewardAble());
    EXPECT_EQ(locked->BoxName(), "box_3");
    claimed->Button->OnClick().Invoke();
    RunFrames(2);
    // A tap on the claimed box must neither send a claim nor open the preview.
    EXPECT_TRUE(Packets().empty());
    EXPECT_TRUE(Strings(M::Call_UI_Push_Popup).empty());
    locked->Button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Strings(M::Call_UI_Push_Popup).size(), 1u);
    auto info = Deliveries().back()->SendMessageData.As<Msg_RewardInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Rewards.size(), 5u); // every column, the empty ones too
    // The claimable box claims its threshold and shows its own reply's rewards.
    RunFrames(40);
    claimable->Button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Packets().size(), 1u);
    // The path names the threshold, 300, and not the row's id, which is 2.
    EXPECT_EQ(Packets()[0]->WebPath, "/guild-raid/point-rewards/300");
    // This packet is for the same threshold, but the box did not send it and its reward list is
    // empty; no dialog may open.
    Reply(std::make_shared<Network::Packet_GuildRaidPointRewards>(300), R"({"rewards": []})");
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 0u);
    Reply(Packets()[0], R"({"rewards": [{"type": 2, "id": 0, "amount": 1000}]})");
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1u);
}

// Covers the swing from start to stop. A further update while the box is claimable starts the
// swing anew, taking the claim away freezes it at its present angle, and a player who is not among
// the members gets no claimable box.
TEST_F(RaidLobbyTest, ABoxSetClaimableAgainRestartsItsSwingAndANonMemberHasNone)
{
    auto raid = Raid(0, {Member(Me, "350")});
    Lobby(raid);
    UIGuildRaid_RewardBarList* box = bar->BoxObject[0].Get();
    RunFrames(20);
    const float swung = box->BoxImage->GameObject().Transform().LocalRotation();
    EXPECT_NE(swung, 0.0f);
    // The very same raid is sent again, so nothing has changed for the box except that it is set
    // claimable once more.
    Send(M::Event_Net_UpdateGuildRaidData, raid);
    EXPECT_TRUE(box->IsWobbling());
    // The swing goes to both sides, so the sizes of the angles are compared; a restarted swing is
    // nearer to the middle than it was after 20 frames.
    EXPECT_LT(std::abs(box->BoxImage->GameObject().Transform().LocalRotation()), std::abs(swung));
    // Not claimable: it stops where it stands.
    RunFrames(10);
    box->SetRewardAble(false);
    const float stopped = box->BoxImage->GameObject().Transform().LocalRotation();
    RunFrames(10);
    EXPECT_FALSE(box->IsWobbling());
    // Exact equality is right here: once stopped, nothing may turn the picture again, not even
    // back to zero.
    EXPECT_EQ(box->BoxImage->GameObject().Transform().LocalRotation(), stopped);

    // The listed member has 5000 points and a claim, yet neither belongs to the player. The boxes
    // stay plain, and the count shows 0 points instead of the other's.
    Lobby(Raid(0, {Member("other", "5000", {100})}));
    for (const auto& b : bar->BoxObject)
    {
        EXPECT_FALSE(b->IsRewardAble());
        EXPECT_FALSE(b->IsComplete());
    }
    EXPECT_EQ(TextOf(bar->CheckCount), "0/1,500");
}

// Members without points, given as "0" or as an empty text, are left out. The others are ranked
// from 1 by their points, whatever their order in the member list.
TEST_F(RaidLobbyTest, TheRankingListsScoringMembersWithMedalsForTheFirstThree)
{
    Lobby(Raid(0, {Member("a", "500"), Member(Me, "300"), Member("c", "0")}));
    ASSERT_EQ(ranking->Ranking().size(), 2u);
    EXPECT_EQ(ranking->Ranking()[0]->Rank, 1);
    EXPECT_EQ(ranking->Ranking()[1]->Rank, 2);
    EXPECT_EQ(ranking->DataCount(), 2);

    // The player comes fourth in the list but leads with 1200 points, which a ranking in list
    // order would get wrong.
    Lobby(Raid(0, {Member("a", "500"), Member("b", "400"), Member("c", "300"), Member(Me, "1200"), Member("e", "")}));
    ASSERT_EQ(ranking->Ranking().size(), 4u);
    // The rows by their points, with whether the medal shows.
    std::map<std::string, bool> rows;
    // The pool may also hold rows that are not in use, with an index below 0; they would bring old
    // texts into the map.
    for (const auto& ref : ranking->Pool())
        if (auto* row = dynamic_cast<UIGuild_Raid_UserRanking*>(ref.Get()); row && row->Index() >= 0)
            rows[TextOf(row->Guild_Point)] = row->Rank->GameObject().ActiveSelf();
    // The map ignores the order of the pool. 300 points make fourth place, the first one without a
    // medal.
    const std::map<std::string, bool> expected = {{"1,200", true}, {"500", true}, {"400", true}, {"300", false}};
    EXPECT_EQ(rows, expected);
}

// A button tap and a tutorial message have to lead to the same result: the popup is pushed, and
// the lobby's record follows with the message that the popup waits for.
TEST_F(RaidLobbyTest, TheLobbyButtonsOpenTheirPopupsWithTheLobbysRecordAlsoOnTheTutorialsSteps)
{
    engine::GameObject* lobby = engine::GameObject::Create("Lobby", canvasObject);
    for (const char* name : {"UIGuild_Button_RaidBuffs", "UIGuild_Button_RaidDonation", "UIGuild_Button_Reward"})
        engine::GameObject::Create(name, lobby)->AddComponent<engine::ui::Button>();
    // The objects are created with nothing but a Button, so they have to exist before this call
    // gives them their behaviour.
    AttachRaidRewardParts(*lobby);
    RunFrames(1);
    // The lobby needs its data before the first tap, because that record is what the popups
    // receive.
    Lobby(Raid(0, {Member(Me, "0")}));
    struct Case
    {
        const char* button; // null: the tutorial's message
        M tutorial;
        const char* popup;
        M delivered;
    };
    const Case cases[] = {
        {"UIGuild_Button_RaidDonation", M::None, UIGuildRaid_TradeTicketInfo::PopupName, M::Event_Call_Guild_RaidDonation},
        {nullptr, M::Call_Tutorial_GuildRaid_BuffPopup, UIGuild_RaidBuffs_info::PopupName, M::Event_GuildCooperative_Call_Buffs},
        {nullptr, M::Call_Tutorial_GuildRaid_RewardPopup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards},
    };
    for (const Case& c : cases)
    {
        if (c.button)
            lobby->Find(c.button)->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        else
            recorder->SendMessage(c.tutorial);
        RunFrames(2);
        EXPECT_EQ(Strings(M::Call_UI_Push_Popup).back(), c.popup);
        const auto delivery = Deliveries().back();
        // The message id matters as much as the popup's name: each popup fills itself on its own
        // message and would stay empty on another's.
        EXPECT_EQ(delivery->SendMessageID, c.delivered) << c.popup;
        auto record = delivery->SendMessageData.As<Msg_Send_GuildRaidInfo>();
        ASSERT_NE(record, nullptr) << c.popup;
        EXPECT_EQ(record->UserData, player);
        RunFrames(20);
    }
}

} // namespace
