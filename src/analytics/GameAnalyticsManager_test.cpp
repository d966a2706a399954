/*
 * Checks the exact text and number of events that the facade hands to the analytics service. The
 * fixture puts a recording service in place of the current one, loads a small stage table and
 * enables the facade. A test then calls the facade and compares the recorded events, rendered as
 * strings, with the expected ones. The facade is a singleton shared by the tests, so its enabled
 * state and context fields outlive a single test body. Clearing the recorder between steps keeps
 * one report's events out of the next comparison.
 */
#include "analytics/GameAnalyticsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_StageComplete.h"
#include "net/RewardInfo.h"
#include "platform/Analytics.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"

namespace
{

using GA = GameAnalyticsManager;

/// The facade enabled over a fresh recording service, with a few stage rows: world 3's
/// beginner stages 3001 to 3003, an expert stage of the same world, and daily dungeon floors.
class AnalyticsTest : public engine::testing::EngineTest
{
protected:
    // The service has to be current before the facade is enabled, because enabling initialises
    // whichever service is installed at that moment.
    AnalyticsTest()
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before the move: afterwards the unique_ptr here is empty and
        // ownership lies with platform::Analytics.
        service = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        // Types 2 and 3 in world 3 supply the beginner and expert cases, type 6 the daily dungeon
        // floors. Row 9001 has type 7, and row 20000 sits just below the first mine floor, so both
        // can prove that nothing is sent.
        tables.Set<Table_Stage>("id,world_id,stage_type,stage_degree\n"
                                "3001,3,2,1\n3002,3,2,1\n3003,3,2,1\n3101,3,3,1\n"
                                "40005,0,6,0\n30002,0,6,0\n20001,0,6,0\n20000,0,6,0\n9001,1,7,0\n");
        tables.Load();
        GA::Instance().SetEnable(true);
        // Enabling records an "Initialize" event; dropping it lets a test start from an empty
        // list.
        service->Clear();
    }
    ~AnalyticsTest() override
    {
        // The facade is switched off before its service is taken away, so the singleton isn't left
        // enabled for whatever runs next.
        GA::Instance().SetEnable(false);
        platform::Analytics::SetCurrent(nullptr);
    }

    // Renders the recorded events in the order they were sent, so comparisons check order as well
    // as content.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& event : service->Events())
            sent.push_back(event.ToString());
        return sent;
    }

    model_testing::FixtureTables tables;
    // Not owned: it points at the recorder held by platform::Analytics and must not be used after
    // the destructor resets the current service.
    platform::RecordingAnalytics* service = nullptr;
};

Network::RewardInfo Reward(int32_t type, int32_t id, int32_t amount)
{
    Network::RewardInfo reward;
    reward.type = type;
    reward.id = id;
    reward.amount = amount;
    return reward;
}

// One row of the name table: a label printed on failure, the call to make, and the complete list
// of events it must produce. An empty list asserts silence.
struct NameCase
{
    const char* what;
    std::function<void(GA&)> report;
    std::vector<std::string> sent;
};

TEST_F(AnalyticsTest, AnalyticsNames)
{
    // Hands out a raw pointer while the temporary returned by GetData is destroyed, so the row
    // must be kept alive by the loaded tables.
    const auto stage = [](int32_t id) { return Table_Manager::Instance().GetData<Table_Stage>(id).get(); };
    const std::vector<NameCase> cases = {
        // windows: the stripped name, the fixed list, the cut to 16 characters
        {"stripped window", [](GA& ga) { ga.DesignEvent_UI("UIShop_TradePopup"); }, {"Design UI:ShopTradePopup:In"}},
        {"mega menu", [](GA& ga) { ga.DesignEvent_UI("UIMegaMenu"); }, {"Design UI:MegaMenu:In"}},
        {"long window cut to 16",
         [](GA& ga) { ga.DesignEvent_UI("UIGuild_Raid_Season_Reward_Popup"); },
         {"Design UI:GuildRaidSeasonR:In"}},
        {"both weekly windows",
         [](GA& ga)
         {
             // Two different windows are expected under one event name, so reports can't tell them
             // apart.
             ga.DesignEvent_UI("UIStage_SearchCheck");
             ga.DesignEvent_UI("UIPvP_WeeklyCompensation");
         },
         {"Design UI:PvPWeeklyReward:In", "Design UI:PvPWeeklyReward:In"}},
        {"app event", [](GA& ga) { ga.DesignEvent_AF("first_purchase_complete_event"); },
         {"Design AF:firstpurchasecom"}},
        // design names: an empty value closes with "In"
        {"empty value", [](GA& ga) { ga.DesignEvent(GA::Event1::Battle, GA::Event2::Auto, ""); },
         {"Design Battle:AutoIn"}},
        {"with value", [](GA& ga) { ga.DesignEvent(GA::Event1::Battle, GA::Event2::Auto, "On"); },
         {"Design Battle:Auto:On"}},
        {"vocabulary as spelled", [](GA& ga) { ga.DesignEvent(GA::Event1::Guild, GA::Event2::DailyMisstion, "On"); },
         {"Design Guild:DailyMisstion:On"}},
        {"item with value", [](GA& ga) { ga.DesignEvent_Item(3000, 1); }, {"Design Item:3000 =1"}},
        // stages
        {"third beginner stage of world 3",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Start, stage(3003), 1200); },
         {"Progression Start World03 Beginner Stage3 =1200"}},
        {"expert stage, no power",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Complete, stage(3101), 0); },
         {"Progression Complete World03 Expert Stage1"}},
        {"fountain floor",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Start, stage(40005), 0); },
         {"Progression Start DailyDungeon Fountain Floor5"}},
        {"warehouse floor",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Fail, stage(30002), 0); },
         {"Progression Fail DailyDungeon DailyWareHouse Floor2"}},
        {"first mine floor",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Start, stage(20001), 0); },
         {"Progression Start DailyDungeon EtherMine Floor1"}},
        {"stage 20000 sends nothing",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Start, stage(20000), 0); }, {}},
        {"tower stage sends nothing",
         [&](GA& ga) { ga.ProgressionEvent_Stage(GA::ProgressionStatus::Start, stage(9001), 0); }, {}},
        {"tutorial in two digits", [](GA& ga) { ga.ProgressionEvent_Tutorial(GA::ProgressionStatus::Start, 1); },
         {"Progression Start Tutorial Tutorial01 play"}},
        {"login", [](GA& ga) { ga.ProgressionEvent_Login(GA::ProgressionStatus::Complete); },
         {"Progression Complete Login"}},
        // rewards: only the reported kinds
        {"heroine and item 5001 give nothing",
         [](GA& ga) { ga.AddResource_Reward({Reward(999, 10, 1), Reward(6, 5001, 3)}, GA::ResourceItemID::Mail); },
         {}},
        {"reported reward kinds",
         [](GA& ga)
         {
             // For type 6 the item id picks the currency: 4000 gives MakeKit and 2000 gives
             // DailyAddTicket, while 5001 in the case above gives nothing. The closing gold entry
             // of amount 0 is dropped, so seven rewards yield six events.
             ga.AddResource_Reward({Reward(1, 0, 50), Reward(2, 0, 300), Reward(6, 4000, 2), Reward(6, 2000, 1),
                                    Reward(12, 0, 7), Reward(13, 0, 9), Reward(2, 0, 0)},
                                   GA::ResourceItemID::Mail);
         },
         {"Resource Source Meteor Reward Mail =50", "Resource Source Gold Reward Mail =300",
          "Resource Source MakeKit Reward Mail =2", "Resource Source DailyAddTicket Reward Mail =1",
          "Resource Source GuildCoin Reward Mail =7", "Resource Source ArenaCoin Reward Mail =9"}},
        {"sink below 1 sends nothing",
         [](GA& ga) { ga.RemoveResource(GA::Currency::Gold, 0, GA::ResourceItemType::Equip, GA::ResourceItemID::Enhance); },
         {}},
    };
    for (const NameCase& c : cases)
    {
        // Without this, a case would also see the events of the cases before it.
        service->Clear();
        c.report(GA::Instance());
        EXPECT_EQ(Sent(), c.sent) << c.what;
    }
}

TEST_F(AnalyticsTest, StageCompletionWithoutStarSendsNoResources)
{
    // Resources are reported as the difference between the two models, so only the gold and
    // diamonds set on the later one should appear.
    Data_User before;
    Data_User after;
    after.SetGold(500);
    after.SetDiamond(20);
    const auto* row = Table_Manager::Instance().GetData<Table_Stage>(3001).get();
    struct StarCase
    {
        std::optional<int32_t> star;
        size_t events;
    };
    // A missing star and a star of 0 both count as no completion. Star 1 comes last on purpose:
    // its four events stay recorded for the check after the loop.
    for (const StarCase& c : {StarCase{std::nullopt, 0}, StarCase{0, 0}, StarCase{1, 4}})
    {
        service->Clear();
        Network::Packet_StageComplete packet(3001);
        packet.RequestData()->star = c.star;
        GA::Instance().SetEndStage(row, packet, after, before);
        EXPECT_EQ(service->Events().size(), c.events) << (c.star ? *c.star : -1);
    }
    // Two currencies, each sent once as PlayReward and once as Reward, make the four events. The
    // diamond gain of 20 is reported under the name Meteor.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Source Gold PlayReward BasicBattle =500",
                                                "Resource Source Meteor PlayReward BasicBattle =20",
                                                "Resource Source Gold Reward BasicBattle =500",
                                                "Resource Source Meteor Reward BasicBattle =20"}));
}

TEST_F(AnalyticsTest, LabFactionsNameEveryFactionIncludingLarok)
{
    // The vocabulary has no Larok: by value it would land on CharacterID.
    const std::vector<std::pair<Type_Affiliation, std::string>> factions = {
        {Type_Affiliation::Rosemary, "Rosemary2"},   {Type_Affiliation::Volkslock, "Volkslock2"},
        {Type_Affiliation::Fairysong, "Fairysong2"}, {Type_Affiliation::Zwaensara, "Zwaeensara2"},
        {Type_Affiliation::Asirian, "Asirian2"},     {Type_Affiliation::Larok, "Larok2"},
    };
    GA& ga = GA::Instance();
    // The page is appended to the faction name and the rune id to "RuneId", so page 2 and rune 31
    // give "Rosemary2" and "RuneId31".
    ga.LabRunePage = 2;
    ga.LabRuneID = 31;
    for (const auto& [faction, part] : factions)
    {
        service->Clear();
        ga.LabRuneAffiliation = faction;
        ga.ProgressionEvent_Lab(GA::ProgressionStatus::Start, 4);
        EXPECT_EQ(Sent(), std::vector<std::string>{"Progression Start Lab " + part + " RuneId31 =4"});
    }
}

TEST_F(AnalyticsTest, ArenaCoinsAreReportedTwice)
{
    Data_User before;
    Data_User after;
    after.SetPvPCoin(15);
    GA::Instance().SetEndPvP(after, before);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Source ArenaCoin PlayReward PvPPlay =15",
                                                "Resource Source ArenaCoin Reward PvPPlay =15"}));
}

TEST_F(AnalyticsTest, NothingIsSentWhileDisabled)
{
    // The constructor has already enabled the facade, so this test has to switch it off itself.
    GA& ga = GA::Instance();
    ga.SetEnable(false);
    ga.SetUserID("u1");
    ga.ProgressionEvent_Login(GA::ProgressionStatus::Start);
    ga.DesignEvent_UI("UIShop");
    ga.AddResource(GA::Currency::Gold, 10, GA::ResourceItemType::Reward, GA::ResourceItemID::Mail);
    ga.AdEvent();
    EXPECT_TRUE(service->Events().empty());
    // Enabling again initialises the service first.
    ga.SetEnable(true);
    // The same id is sent again, and the single "UserId u1" expected below shows that the call
    // made while disabled was discarded, not queued.
    ga.SetUserID("u1");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Initialize", "UserId u1"}));
}

TEST_F(AnalyticsTest, TheLogFileHoldsOneJsonLinePerEvent)
{
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("gc_analytics_" + std::to_string(::getpid()) + ".jsonl");
    // Removes a leftover from an earlier process with the same id, whose lines could otherwise be
    // read as the first two.
    std::filesystem::remove(file);
    service->SetLogFile(file);
    GA::Instance().ProgressionEvent_Login(GA::ProgressionStatus::Start);
    GA::Instance().DesignEvent_Item(4000, 1);
    // The file is read while the service is still alive, so each event must have reached it by the
    // time the reporting call returns.
    std::ifstream in(file);
    std::string first;
    std::string second;
    std::getline(in, first);
    std::getline(in, second);
    // A login carries no score, which is written as null, not 0.
    EXPECT_EQ(first, R"({"kind":"Progression","status":"Start","names":["Login"],"value":null})");
    // The integer 1 appears as 1.0 because design values travel as doubles. The name parts are
    // joined with a colon into a single entry of the names array.
    EXPECT_EQ(second, R"({"kind":"Design","status":"","names":["Item:4000"],"value":1.0})");
    std::filesystem::remove(file);
}

} // namespace
