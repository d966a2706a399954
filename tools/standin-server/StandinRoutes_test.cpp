// The stand-in's answers: sign-in and credentials, play tokens, the developer gate, and calls
// that change the account, checked against the rows of the content pack. The server data is a
// fixture of these tests (testdata/server); expected amounts are read from the built tables.

#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "StandinAccount.h"
#include "StandinServer.h"
#include "StateFile.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "net/AccountInfo.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_Notices.h"
#include "net/RecordJson.h"
#include "net/ServerSetting.h"
#include "net/UserInfo.h"
#include "net/WireEnvelope.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace standin
{
namespace
{

using nlohmann::json;
using namespace testing_support;

TEST_F(StandinRoutesTest, CallsOfAnAccountNeedTheCredentialOfItsLatestSignIn)
{
    const Headers first = SignIn();
    const Headers second = SignIn(); // the same guest again: a fresh credential
    ASSERT_EQ(first[0].second, second[0].second);
    ASSERT_NE(first[1].second, second[1].second);
    const Headers wrongUser = {{"X-QV-id", "10009999"}, second[1]};
    const Headers noCredential = {second[0], {"X-QV-credential", ""}};

    struct Case
    {
        const char* method;
        const char* path;
    };
    const Case calls[] = {
        {"GET", "/game-events"},        {"GET", "/notices"},          {"POST", "/user/login"},
        {"POST", "/user/check-daily"},  {"GET", "/heroes"},           {"POST", "/heroes/1001/skill"},
        {"PUT", "/user/tutorials"},     {"POST", "/accounts/google/bind"},
        {"POST", "/stage/v1/101"},      {"GET", "/missions/achievements"}, {"POST", "/gifts/x"},
        {"POST", "/user/emergency"},
    };
    const Headers none;
    for (const Case& c : calls)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        for (const Headers* headers : {&none, &first, &wrongUser, &noCredential})
        {
            const Answer answer = Call(c.method, c.path, json::object(), *headers);
            EXPECT_EQ(answer.http, 401u);
            EXPECT_EQ(answer.status, 401);
        }
        EXPECT_NE(Call(c.method, c.path, json::object(), second).http, 401u);
    }
    // The settings and the sign-in calls need no credential.
    EXPECT_EQ(Call("GET", "/setting").status, 0);
    EXPECT_EQ(Call("POST", "/accounts/apple", {{"token", "t"}}).status, 0);
}

TEST_F(StandinRoutesTest, AGuestIdFindsOrCreatesItsAccountFromTheTemplate)
{
    const Headers a = SignIn("guest-a");
    const Headers again = SignIn("guest-a");
    const Headers b = SignIn("guest-b");
    EXPECT_EQ(a[0].second, again[0].second);
    EXPECT_NE(a[0].second, b[0].second);
    EXPECT_EQ(Call("POST", "/accounts/guest", {{"account_id", ""}}).status, -2);
    EXPECT_EQ(Call("POST", "/accounts/guest").status, -2);

    // The login reply is the whole account, read as the client reads it.
    const auto user = Network::ReadRecordText<Network::UserInfo>(Login(again).dump());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->user_id, a[0].second);
    EXPECT_EQ(user->level, 10);
    EXPECT_EQ(user->max_heart, Table_Manager::Instance().GetData<Table_Account_exp>(10)->energy_maximum);
    EXPECT_EQ(user->gold, 900000);
    EXPECT_EQ(user->tutorials, std::vector<int32_t>{1008});
    EXPECT_EQ(user->teams.size(), 4u);
    EXPECT_EQ(user->gift_count, 2);
    EXPECT_FALSE(user->developer);
    const json heroes = Must("GET", "/heroes", json::object(), again)["heroes"];
    // Five owned (1006 at her maximum level, 1008 fully grown), one with pieces only.
    ASSERT_EQ(heroes.size(), 6u);
    for (const json& hero : heroes)
    {
        EXPECT_EQ(hero["level"], hero["hero_id"] == 1004   ? 0
                                 : hero["hero_id"] == 1006 ? 20
                                 : hero["hero_id"] == 1008 ? 60
                                                           : 1);
        EXPECT_EQ(hero["skill_levels"].size(), 3u);
        EXPECT_EQ(hero["equips"].size(), 2u);
    }

    // The state keeps digests of the guest id and the credential, never the texts.
    // What the journal holds and then the whole state, as a stop writes it.
    std::string state = ReadWholeFile(dir / "state.json.journal").value_or("");
    ASSERT_TRUE(server->FlushState());
    state += *ReadWholeFile(dir / "state.json");
    EXPECT_EQ(state.find("guest-a"), std::string::npos);
    EXPECT_EQ(state.find(again[1].second), std::string::npos);
    EXPECT_NE(state.find(Sha256Hex("guest-a")), std::string::npos);
}

TEST_F(StandinRoutesTest, PlatformTokensMapToAccountsAndBindAttachesThem)
{
    struct Case
    {
        const char* kind;
    };
    for (const Case& c : {Case{"google"}, Case{"apple"}, Case{"facebook"}})
    {
        SCOPED_TRACE(c.kind);
        const std::string path = std::string("/accounts/") + c.kind;
        const Answer first = Call("POST", path, {{"token", "token-1"}});
        const Answer same = Call("POST", path, {{"token", "token-1"}});
        const Answer other = Call("POST", path, {{"token", "token-2"}});
        ASSERT_EQ(first.status, 0);
        EXPECT_EQ(first.record["user_id"], same.record["user_id"]);
        EXPECT_NE(first.record["credential"], same.record["credential"]);
        EXPECT_NE(first.record["user_id"], other.record["user_id"]);
        EXPECT_EQ(first.record["account_type"], c.kind);
        EXPECT_EQ(Call("POST", path, {{"token", ""}}).status, -2);

        const Headers guest = SignIn(std::string("guest-") + c.kind);
        const json bound = Must("POST", path + "/bind", {{"token", "bound-token"}}, guest);
        EXPECT_EQ(bound["user_id"], guest[0].second);
        EXPECT_EQ(Call("POST", path, {{"token", "bound-token"}}).record["user_id"], guest[0].second);
    }
}

TEST_F(StandinRoutesTest, CompletionsCarryTheTokenOfTheLatestStart)
{
    const Headers h = SignIn();
    OpenContents({Type_Contents::New_Tower});
    Must("POST", "/tower/towers/1", json::object(), h);
    struct Case
    {
        const char* start;
        const char* complete;
        bool stage; // the token is the stage record's, else the reply's
    };
    for (const Case& c : {Case{"/stage/v1/101", "/stage/v1/101/complete", true},
                          Case{"/tower/stages/7101", "/tower/stages/7101/complete", false}})
    {
        SCOPED_TRACE(c.start);
        auto start = [&] {
            const json reply = Must("POST", c.start, {{"team_index", 0}}, h);
            const std::string token = c.stage ? reply["stage"]["token"] : reply["token"];
            EXPECT_EQ(token.size(), 32u);
            return token;
        };
        const std::string replaced = start();
        const std::string token = start();
        EXPECT_NE(token, replaced);
        for (const std::string& wrong : {std::string(), replaced, std::string(1, token[0] == '0' ? '1' : '0') + token.substr(1)})
            EXPECT_EQ(Call("POST", c.complete, {{"star", 1}, {"playtime", 30}, {"token", wrong}}, h).status, -2) << wrong;
        EXPECT_EQ(Call("POST", c.complete, {{"star", 1}, {"playtime", 30}, {"token", token}}, h).status, 0);
        EXPECT_EQ(Call("POST", c.complete, {{"star", 1}, {"playtime", 30}, {"token", token}}, h).status, -2);
    }
    // A token of another stage does not complete this one.
    const std::string token = Must("POST", "/stage/v1/101", {{"team_index", 0}}, h)["stage"]["token"];
    EXPECT_EQ(Call("POST", "/stage/v1/102/complete", {{"star", 1}, {"token", token}}, h).status, -2);
}

/// The fixture content with stamina events: one that has ended, then 20 and 50 percent
/// running; the first running one counts, as in the client. The event world's cap is 3.
class StandinStaminaEventTest : public StandinRoutesTest
{
protected:
    void SetUp() override
    {
        content = std::filesystem::temp_directory_path() / ("gc_standin_stamina_events_" + std::to_string(::getpid()));
        std::filesystem::remove_all(content);
        std::filesystem::copy(std::filesystem::path(GC_STANDIN_TESTDATA) / "server", content,
                              std::filesystem::copy_options::recursive);
        const json events = {{"game_events",
                              {{{"type", 1}, {"value", 90}, {"from", "2000-01-01T00:00:00+00:00"}, {"until", "2000-01-02T00:00:00+00:00"}},
                               {{"type", 1}, {"value", 20}, {"from", "2000-01-01T00:00:00+00:00"}, {"until", "2999-01-01T00:00:00+00:00"}},
                               {{"type", 1}, {"value", 50}, {"from", "2000-01-01T00:00:00+00:00"}, {"until", "2999-01-01T00:00:00+00:00"}}}}};
        std::ofstream(content / "game_events.json") << events.dump();
        Start(false, content);
    }
    void TearDown() override
    {
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
        std::filesystem::remove_all(content);
    }
    /// A stage's price under the 20 percent event.
    static int32_t Price(int32_t stageId)
    {
        const int32_t price = Table_Manager::Instance().GetData<Table_Stage>(stageId)->need_energy;
        return price - price * 20 / 100;
    }

    std::filesystem::path content;
};

TEST_F(StandinStaminaEventTest, AStageStartPaysThePriceUnderTheFirstRunningStaminaEvent)
{
    const Headers h = SignIn();
    const int32_t price = Table_Manager::Instance().GetData<Table_Stage>(101)->need_energy;
    const json started = Must("POST", "/stage/v1/101", {{"team_index", 0}}, h);
    EXPECT_EQ(started["heart"], 200 - (price - price * 20 / 100));
}

TEST_F(StandinStaminaEventTest, TheEventWorldStartsThreeTimesADayAtTheEventsPrice)
{
    constexpr int32_t EventStage = 6001; // world 100
    ASSERT_EQ(Table_Manager::Instance().GetData<Table_Stage>(EventStage)->world_id, 100);
    const Headers h = SignIn();
    int32_t heart = IntOf(Login(h), "heart");
    for (int32_t play = 1; play <= 3; ++play)
    {
        const json started = Must("POST", "/stage/v1/6001", {{"team_index", 0}}, h);
        heart -= Price(EventStage);
        EXPECT_EQ(started["heart"], heart) << play;
        EXPECT_EQ(IntOf(Login(h), "daily_play_event_stage"), play);
    }
    // The fourth start of the day is refused and costs nothing.
    EXPECT_NE(Call("POST", "/stage/v1/6001", {{"team_index", 0}}, h).status, 0);
    const json after = Login(h);
    EXPECT_EQ(IntOf(after, "heart"), heart);
    EXPECT_EQ(IntOf(after, "daily_play_event_stage"), 3);
    // Ordinary stages are not counted against the cap.
    heart -= Price(101);
    EXPECT_EQ(Must("POST", "/stage/v1/101", {{"team_index", 0}}, h)["heart"], heart);
    EXPECT_EQ(IntOf(Login(h), "daily_play_event_stage"), 3);

    // A day later the count starts again.
    SetClockOffset(86400);
    Must("POST", "/stage/v1/6001", {{"team_index", 0}}, h);
    EXPECT_EQ(IntOf(Login(h), "daily_play_event_stage"), 1);
}

TEST_F(StandinRoutesTest, TheDeveloperGrantIsAnsweredOnlyByADeveloperServer)
{
    const json grant = {{"type", 2}, {"id", 0}, {"amount", 5}};
    EXPECT_EQ(Call("POST", "/user/emergency", grant, SignIn()).http, 404u);

    Start(true);
    const Headers h = SignIn();
    EXPECT_TRUE(Login(h)["developer"]);
    const json reply = Must("POST", "/user/emergency", grant, h);
    const auto members = Network::ReadRecordText<Network::UserInfoRewardRelated>(reply.dump());
    ASSERT_TRUE(members);
    EXPECT_EQ(members->gold, 900005);
}

// Each level risen pays the diamonds of the level left behind, the amount the client's level-up
// popup shows, and raises the stamina maximum to the reached level's.
TEST_F(StandinRoutesTest, ALevelRisenPaysTheDiamondsOfTheLevelLeft)
{
    const Table_Manager& tables = Table_Manager::Instance();
    const auto row = [&](int32_t level) { return tables.GetData<Table_Account_exp>(level); };
    ASSERT_TRUE(row(9) && row(10) && row(11) && row(12));
    ASSERT_NE(row(10)->diamond, row(11)->diamond) << "the fixture rows must tell the two levels apart";
    struct Case
    {
        const char* what;
        int32_t exp;
        int32_t level;
        int32_t diamonds;
    };
    const int32_t toEleven = row(10)->account_exp_maximum;
    const Case cases[] = {
        {"one short of a level", toEleven - 1, 10, 0},
        {"one level", toEleven, 11, row(10)->diamond},
        {"two levels at once", toEleven + row(11)->account_exp_maximum, 12, row(10)->diamond + row(11)->diamond},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        json document = {{"user", {{"level", 10}, {"exp", 0}, {"cash", 100}, {"max_heart", row(10)->energy_maximum}}}};
        StandinAccount account(document);
        EXPECT_EQ(account.AddUserExp(c.exp), c.level > 10);
        EXPECT_EQ(account.Int("level"), c.level);
        EXPECT_EQ(account.Int("cash"), 100 + c.diamonds);
        EXPECT_EQ(account.Int("max_heart"), row(c.level)->energy_maximum);
    }
}

TEST_F(StandinRoutesTest, CallsChangeTheAccountByTheContentRows)
{
    const Headers h = SignIn();
    const Table_Manager& tables = Table_Manager::Instance();
    const auto stage = tables.GetData<Table_Stage>(101);
    ASSERT_TRUE(stage);

    // Experience potions raise a heroine by the heroine level table.
    const int32_t perPotion = tables.GetData<Table_Item>(1001)->value1;
    const json levelled = Must("POST", "/heroes/1002/consumable", {{"items", {{{"item_id", 1001}, {"quantity", 3}}}}}, h);
    int32_t level = 1;
    int32_t exp = 3 * perPotion;
    while (exp >= tables.GetData<Table_Tavrin_lv_exp>(level)->account_exp_maximum)
        exp -= tables.GetData<Table_Tavrin_lv_exp>(level++)->account_exp_maximum;
    EXPECT_EQ(levelled["hero"]["level"], level);
    EXPECT_EQ(levelled["hero"]["exp"], exp);
    EXPECT_EQ(levelled["items"][0], (json{{"item_id", 1001}, {"quantity", 47}}));
    // The level stops at her maximum, whatever is left of the potions' experience.
    const json capped = Must("POST", "/heroes/1003/consumable", {{"items", {{{"item_id", 1001}, {"quantity", 40}}}}}, h);
    const int32_t cap = capped["hero"]["max_level"];
    int32_t cappedLevel = 1;
    int32_t cappedExp = 40 * perPotion;
    while (cappedLevel < cap && cappedExp >= tables.GetData<Table_Tavrin_lv_exp>(cappedLevel)->account_exp_maximum)
        cappedExp -= tables.GetData<Table_Tavrin_lv_exp>(cappedLevel++)->account_exp_maximum;
    EXPECT_EQ(capped["hero"]["level"], cappedLevel);
    EXPECT_LE(capped["hero"]["level"].get<int32_t>(), cap);
    // The default look is always hers to wear.
    EXPECT_EQ(Must("POST", "/heroes/1001/skins/0", json::object(), h)["hero"]["skin"], 0);

    // Formation experience costs the settings' diamonds and levels by the formation level table.
    const int32_t cash = Login(h)["cash"];
    const json formation = Must("POST", "/formations/1/exp", json::object(), h);
    EXPECT_EQ(formation["cash"], cash - 70);
    int32_t formationLevel = 1;
    int32_t formationExp = 600; // formation_add_exp of the fixture settings
    while (tables.GetData<Table_Formation_exp>(formationLevel + 1) &&
           formationExp >= tables.GetData<Table_Formation_exp>(formationLevel)->formation_exp_maximum)
        formationExp -= tables.GetData<Table_Formation_exp>(formationLevel++)->formation_exp_maximum;
    EXPECT_EQ(formation["formation"], (json{{"formation_id", 1}, {"level", formationLevel}, {"exp", formationExp}}));

    // A stage costs its energy; a victory gives its gold and account experience (its drops
    // are drawn by chance).
    const json started = Must("POST", "/stage/v1/101", {{"team_index", 0}}, h);
    EXPECT_EQ(started["heart"], 200 - stage->need_energy);
    const json won = Must("POST", "/stage/v1/101/complete", {{"star", 1}, {"token", started["stage"]["token"]}}, h);
    EXPECT_EQ(won["stage"]["victory"], 1);
    EXPECT_EQ(won["stage_result"]["gold"], stage->gold);
    const int32_t needed = tables.GetData<Table_Account_exp>(10)->account_exp_maximum;
    const bool levelUp = stage->basic_reward_user_exp >= needed;
    EXPECT_EQ(won["stage_result"]["is_level_up"], levelUp);
    EXPECT_EQ(won["level"], levelUp ? 11 : 10);
    EXPECT_EQ(won["exp"], levelUp ? stage->basic_reward_user_exp - needed : stage->basic_reward_user_exp);

    struct Refused
    {
        const char* method;
        std::string path;
        json record;
        int32_t status;
    };
    const Refused refused[] = {
        {"POST", "/heroes/1002/consumable", {{"items", {{{"item_id", 1001}, {"quantity", 9999}}}}}, -107}, // more than held
        {"POST", "/heroes/1009/consumable", {{"items", {{{"item_id", 1001}, {"quantity", 1}}}}}, -2},   // not owned
        {"POST", "/heroes/1002/skins/1", {}, -2}, // another heroine's skin
        {"POST", "/stage/v1/abc", {{"team_index", 0}}, -2},
        {"POST", "/stage/v1/101", {{"team_index", 3}}, -2}, // an empty team
        {"POST", "/gifts/%zz", {}, -2},
        {"POST", "/vaults/unknown", {}, -2},
        {"POST", "/formations/9/exp", {}, -2}, // not owned: the diamonds stay
    };
    const json before = Holdings(h);
    for (const Refused& r : refused)
        EXPECT_EQ(Call(r.method, r.path, r.record, h).status, r.status) << r.path;
    // A refused call took nothing.
    EXPECT_EQ(Holdings(h), before);
    // Her own skins: worn when owned, refused with -2 when not.
    const json ownedSkins = Login(h)["hero_skin_ids"];
    for (int32_t skin : {1, 2})
    {
        const bool owned = std::find(ownedSkins.begin(), ownedSkins.end(), json(skin)) != ownedSkins.end();
        EXPECT_EQ(Call("POST", "/heroes/1001/skins/" + std::to_string(skin), json::object(), h).status, owned ? 0 : -2)
            << skin;
    }

    // A name another player holds is refused with -22.
    Must("POST", "/user/name", {{"name", "Skadi"}}, h);
    EXPECT_EQ(Call("POST", "/user/name", {{"name", "Skadi"}}, SignIn("guest-other")).status, -22);

    // Mail and vault entries are taken by their id, percent-decoded from the path.
    const json gifts = Must("GET", "/gifts", json::object(), h)["gifts"];
    ASSERT_EQ(gifts.size(), 2u);
    const int32_t gold = Login(h)["gold"];
    const json taken = Must("POST", "/gifts/" + gifts[0]["_id"].get<std::string>(), json::object(), h);
    EXPECT_EQ(taken["deleted_gift_id"], gifts[0]["_id"]);
    EXPECT_EQ(taken["gold"], gold + 1234);
    EXPECT_EQ(Must("POST", "/vaults/vault%2F1%3Fx%3D%25", json::object(), h)["pcash"], 560);
    EXPECT_TRUE(Must("GET", "/vaults", json::object(), h)["vaults"].empty());
}

TEST_F(StandinRoutesTest, MembersOfTheWrongShapeAreNeitherStoredNorFatal)
{
    Headers h = SignIn();
    // A team of the wrong shape is stored as far as it reads, so the login reply stays readable.
    Must("POST", "/user/team", {{"index", 1}, {"team", {{"name", 5}, {"hero_ids", {"a", 1001, nullptr}}, {"formation_id", "x"}}}}, h);
    auto user = Network::ReadRecordText<Network::UserInfo>(Login(h).dump());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->teams.at(1).hero_ids, std::vector<int32_t>{1001});
    EXPECT_EQ(user->teams.at(1).name, "");

    // A state member of the wrong shape fails the one call with 500 and changes nothing.
    Must("GET", "/user/attendances", json::object(), h);
    server.reset();
    json state = json::parse(*ReadWholeFile(dir / "state.json"));
    state["accounts"][h[0].second]["attendance"]["goal_reward_ids"] = "broken";
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(dir / "state.json", state.dump(), false, error)) << error;
    StandinServer::Options options{dir, 0, Key, Iv};
    options.content = StandinContent::Load(std::filesystem::path(GC_STANDIN_TESTDATA) / "server", error);
    server = StandinServer::Start(std::move(options), error);
    ASSERT_TRUE(server) << error;
    const int32_t gold = Login(h)["gold"];
    EXPECT_EQ(Call("POST", "/user/goal/1", json::object(), h).http, 500u);
    EXPECT_EQ(Login(h)["gold"], gold);
}

TEST_F(StandinRoutesTest, ATeamSaveRefusesHeroinesNotOwnedOrTwice)
{
    Headers h = SignIn();
    struct Case
    {
        json heroIds;
        int status;
    };
    // Heroine 1004 has pieces only; 4242 does not exist.
    const Case cases[] = {
        {{1001, 1002, 0, 0}, 0}, {{1001, 1004, 0, 0}, -2}, {{4242, 0, 0, 0}, -2}, {{1001, 0, 1001, 0}, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call("POST", "/user/team", {{"index", 2}, {"team", {{"hero_ids", c.heroIds}, {"formation_id", 1}}}}, h).status,
                  c.status)
            << c.heroIds.dump();
    // The refused saves left the accepted one.
    auto user = Network::ReadRecordText<Network::UserInfo>(Login(h).dump());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->teams.at(2).hero_ids, (std::vector<int32_t>{1001, 1002, 0, 0}));
}

TEST_F(StandinRoutesTest, ServesTheSettingsAndTheNoticePages)
{
    const auto setting = Network::ReadRecordText<Network::ServerSetting>(Call("GET", "/setting").record.dump());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->latest_version, 61);
    EXPECT_FALSE(setting->server_date.empty());

    const json notices = Must("GET", "/notices", json::object(), {{"Host", "127.0.0.1:9"}, SignIn()[0], SignIn()[1]});
    EXPECT_EQ(notices["notices"][0]["content_url"], "https://127.0.0.1:9/notices/page.html");
    EXPECT_EQ(notices["notices"][1]["content_url"], "https://elsewhere.example/e1.html");

    struct Case
    {
        const char* target;
        unsigned status;
    };
    for (const Case& c : {Case{"/notices/page.html", 200}, Case{"/notices/missing.html", 404},
                          Case{"/notices/../settings.json", 404}, Case{"/notices/..%2Fsettings.json", 404},
                          Case{"/notices/page.htm", 404}})
        EXPECT_EQ(server->Handle("GET", c.target, {}, {}).status, c.status) << c.target;
    EXPECT_NE(server->Handle("GET", "/notices/page.html", {}, {}).body.find("test page"), std::string::npos);
}

// The project's own server data (content/server), as offline play serves it, read by the
// client's records.
TEST_F(StandinRoutesTest, TheContentServerDataIsWhatTheClientReads)
{
    StartDemoAccount();
    const auto setting = Network::ReadRecordText<Network::ServerSetting>(Call("GET", "/setting").record.dump());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->latest_version, 61);
    EXPECT_EQ(setting->client_custom_data, "0#1.23.0 kqm=0");
    EXPECT_EQ(setting->service_maintenance, "");
    EXPECT_NE(setting->android_asset_ver.find('#'), std::string::npos);

    const Headers h = SignIn();
    const auto user = Network::ReadRecordText<Network::UserInfo>(Login(h).dump());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->level, 1);
    EXPECT_GT(user->gold.value_or(0), 0);
    EXPECT_GT(user->cash.value_or(0), 0);
    EXPECT_GT(user->heart.value_or(0), 0);
    EXPECT_FALSE(user->items.empty());
    EXPECT_EQ(user->teams.size(), 4u);
    // The first-play tutorial is done, and the openings of the level-1 contents were seen.
    EXPECT_EQ(user->tutorials, (std::vector<int32_t>{1008, 16, 8}));
    EXPECT_EQ(user->gift_count, 4); // the welcome mail, one expiring soon, one with a 0 amount, one with five rewards
    const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
    // Four owned (one prepared for her awakening and rebirth), two with pieces only, one at
    // awakening 5 (the collection's), one with tokens only (the grinder's Asirian) and an N
    // heroine with avatars only (the avatar sale's lowest grade).
    ASSERT_EQ(heroes.size(), 9u);
    for (const json& hero : heroes)
        EXPECT_TRUE(Table_Manager::Instance().GetData<Table_Character>(hero["hero_id"].get<int32_t>())) << hero;

    Network::Packet_GameEvents events;
    ASSERT_TRUE(events.SetResponseJsonText(Must("GET", "/game-events", json::object(), h).dump()));
    EXPECT_FALSE(events.ResponseData()->game_events.empty());
    Network::Packet_GameContens contents;
    ASSERT_TRUE(contents.SetResponseJsonText(Must("GET", "/game-contents", json::object(), h).dump()));
    EXPECT_FALSE(contents.ResponseData()->veltra_pass->contents.empty());
    EXPECT_FALSE(contents.ResponseData()->rudolf_race->rewards1.empty());
    EXPECT_GT(contents.ResponseData()->event_stage->limit_count, 0);
    Network::Packet_Notices notices;
    ASSERT_TRUE(notices.SetResponseJsonText(Must("GET", "/notices", json::object(), h).dump()));
    // Every page a notice names is served; one notice has no page, as the board must handle.
    std::set<std::string> categories;
    size_t withoutPage = 0;
    for (const Network::NoticeInfo& notice : notices.ResponseData()->notices)
    {
        categories.insert(notice.category);
        const size_t at = notice.content_url.find("/notices/");
        if (at == std::string::npos)
        {
            EXPECT_EQ(notice.content_url, "") << notice._id;
            ++withoutPage;
            continue;
        }
        const std::string page = notice.content_url.substr(at);
        EXPECT_EQ(server->Handle("GET", page, {}, {}).status, 200u) << page;
    }
    EXPECT_EQ(categories, (std::set<std::string>{"notice", "event"}));
    EXPECT_EQ(withoutPage, 1u);
}

} // namespace
TEST_F(StandinRoutesTest, SkillTrainingPaysTheCostRowOfTheSkillsLevel)
{
    const Headers h = SignIn();
    auto count = [](const json& items, int32_t id) {
        for (const json& stack : items)
            if (stack["item_id"] == id)
                return stack["quantity"].get<int32_t>();
        return 0;
    };
    const json before = Login(h);
    // Level 1 of an active skill: one research kit (30), no kits (51), 2,000 gold.
    const json trained = Must("POST", "/heroes/1001/skill", {{"skill_index", 0}}, h);
    EXPECT_EQ(trained["hero"]["skill_levels"], json::array({2, 1, 1}));
    EXPECT_EQ(trained["gold"], before["gold"].get<int32_t>() - 2000);
    EXPECT_EQ(count(trained["items"], 30), count(before["items"], 30) - 1);

    const json after = Login(h);
    const struct
    {
        int32_t index;
        int32_t status;
    } refused[] = {
        {0, -107}, // level 2 needs a kit (51) the account lacks
        {2, -107}, // the awakening skill's first level needs one as well
        {3, -2},   // the passive and leader skills are not trained
        {-1, -2},
    };
    for (const auto& r : refused)
        EXPECT_EQ(Call("POST", "/heroes/1001/skill", {{"skill_index", r.index}}, h).status, r.status) << r.index;
    // A refused training took nothing, not even the gold that would have sufficed.
    EXPECT_EQ(Login(h), after);
}

TEST_F(StandinRoutesTest, FormationExperienceIsRefusedAtTheTopLevelOrWithoutDiamondsAndTakesNothing)
{
    const Headers h = SignIn();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Formation_exp>();
    ASSERT_FALSE(rows.empty());
    const int32_t top = rows.back()->level;
    // Purchases go on until one is refused: at the last level of the table (-2) or when the
    // diamonds no longer cover the price (-103), whichever the tables reach first.
    Answer answer;
    int32_t bought = 0;
    while ((answer = Call("POST", "/formations/1/exp", json::object(), h)).status == 0 && bought < 1000)
        ++bought;
    const json login = Login(h);
    json formation;
    for (const json& f : login["formations"])
        if (f["formation_id"] == 1)
            formation = f;
    EXPECT_EQ(login["cash"], 20000 - 70 * bought) << "the refused purchase kept its diamonds";
    if (answer.status == -2)
        EXPECT_EQ(formation["level"], top);
    else
    {
        EXPECT_EQ(answer.status, -103);
        EXPECT_LT(login["cash"].get<int32_t>(), 70);
        EXPECT_LT(formation["level"].get<int32_t>(), top);
    }
    // A formation not owned is refused as well.
    EXPECT_EQ(Call("POST", "/formations/3/exp", json::object(), h).status, -2);
}

// With --new-account-tutorial a new account has no first-play progress but keeps the content
// openings of the template, and owns the tutorial's heroines; the scripted tutorial battles
// complete without a start token, every other stage still needs its own.
TEST_F(StandinRoutesTest, NewAccountTutorialAndTheScriptedTutorialStages)
{
    newAccountTutorial = true;
    StartDemoAccount();
    const Headers h = SignIn("guest-tutorial");
    const auto user = Network::ReadRecordText<Network::UserInfo>(Login(h).dump());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->tutorials, (std::vector<int32_t>{16, 8}));
    std::vector<int32_t> owned;
    const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
    for (const json& hero : heroes)
        owned.push_back(hero["hero_id"].get<int32_t>());
    for (int32_t id : {1, 2, 3, 1001})
        EXPECT_NE(std::find(owned.begin(), owned.end(), id), owned.end()) << id;
    for (const char* stage : {"90000", "90001"})
        EXPECT_EQ(Call("POST", std::string("/stage/v1/") + stage + "/complete", {{"star", 1}}, h).status, 0) << stage;
    EXPECT_EQ(Call("POST", "/stage/v1/90002/complete", {{"star", 1}}, h).status, -2);
    EXPECT_EQ(Call("POST", "/stage/v1/101/complete", {{"star", 1}, {"token", "forged"}}, h).status, -2);
}

// The towers: the free unlocks of the settings first, then the paid price; only the current
// floor of an open tower starts, for its hearts; a win opens the next floor, so a floor's
// first clear is paid once.
TEST_F(StandinRoutesTest, TowersOpenFreeThenForPaidDiamondsAndAreClimbedFloorByFloor)
{
    const Headers h = SignIn();
    OpenContents({Type_Contents::New_Tower});
    json open = Must("POST", "/tower/towers/1", json::object(), h);
    EXPECT_EQ(open["pcash"], 500) << "the settings' one free unlock";
    EXPECT_EQ(open["tower_unlocked_ids"], json::array({1}));
    open = Must("POST", "/tower/towers/2", json::object(), h);
    EXPECT_EQ(open["pcash"], 410) << "then 90 paid diamonds";
    EXPECT_EQ(open["tower_unlocked_ids"], json::array({1, 2}));
    EXPECT_EQ(Call("POST", "/tower/towers/2", json::object(), h).status, -2) << "already open";

    struct Case
    {
        const char* floor;
        bool starts;
    };
    for (const Case& c : {Case{"7102", false}, Case{"7301", false}, Case{"7101", true}})
        EXPECT_EQ(Call("POST", std::string("/tower/stages/") + c.floor, {{"team_index", 0}}, h).status == 0, c.starts)
            << c.floor;
    const int32_t hearts = Login(h)["heart"].get<int32_t>();
    const std::string token = Must("POST", "/tower/stages/7101", {{"team_index", 0}}, h)["token"];
    EXPECT_EQ(Login(h)["heart"].get<int32_t>(), hearts - 5);
    const json won = Must("POST", "/tower/stages/7101/complete", {{"star", 1}, {"playtime", 30}, {"token", token}}, h);
    EXPECT_FALSE(won["rewards"].empty());
    EXPECT_EQ(won["tower_levels"], json::array({{{"tower_id", 1}, {"level", 1}}}));
    EXPECT_EQ(Call("POST", "/tower/stages/7101", {{"team_index", 0}}, h).status, -2) << "a cleared floor";
    EXPECT_EQ(Call("POST", "/tower/stages/7102", {{"team_index", 0}}, h).status, 0) << "the next floor";
}

TEST(StandinContentTest, TheAlphaSettingsMapEveryClientVersionToTheAlphaServer)
{
    std::string error;
    std::optional<StandinContent> content =
        StandinContent::Load(std::filesystem::path(GC_STANDIN_TESTDATA) / "server", error);
    ASSERT_TRUE(content) << error;
    const struct
    {
        const char* given;
        const char* mapped;
    } cases[] = {
        {"0#1.23.0 kqm=0", "0#1.23.0 kqm=10"},
        {"1#1.23.0 kqm=1#1.22.0 kqm=0", "1#1.23.0 kqm=10#1.22.0 kqm=10"},
        {"0", "0"},
    };
    for (const auto& c : cases)
    {
        nlohmann::json settings = content->Settings();
        settings["client_custom_data"] = c.given;
        StandinContent changed = *content;
        changed.SetSettingsForTest(settings);
        changed.MapClientVersions(10);
        EXPECT_EQ(changed.Settings()["client_custom_data"], c.mapped) << c.given;
    }
}

TEST_F(StandinRoutesTest, ReadingCallsWriteNothingAndStillBeginANewDay)
{
    const Headers headers = SignIn();
    Login(headers);
    const std::filesystem::path journal = dir / "state.json.journal";
    const auto written = [&journal] {
        std::error_code ignored;
        const uintmax_t size = std::filesystem::file_size(journal, ignored);
        return ignored ? uintmax_t{0} : size;
    };
    const uintmax_t before = written();
    for (int i = 0; i < 3; ++i)
    {
        Must("POST", "/user/logout", json::object(), headers);
        Must("GET", "/game-events", json::object(), headers);
    }
    EXPECT_EQ(written(), before) << "a call that only reads wrote to the journal";

    // Past midnight the first call, a reading one included, begins the account's day.
    EXPECT_EQ(server->Handle("POST", "/_standin/account", {}, R"({"daily_point": 40})").status, 200u);
    SetClockOffset(24 * 60 * 60);
    Must("POST", "/user/logout", json::object(), headers);
    const json user = Login(headers);
    SetClockOffset(0);
    EXPECT_EQ(user.value("daily_point", -1), 0);
}

TEST_F(StandinRoutesTest, TheAccountControlSetsTheHeroinesItNamesAndRefusesAMalformedList)
{
    const Headers headers = SignIn();
    const int32_t gold = IntOf(Login(headers), "gold");
    const auto heroine = [&](int32_t id) {
        const json heroes = Must("GET", "/heroes", json::object(), headers)["heroes"];
        for (const json& hero : heroes)
            if (IntOf(hero, "hero_id") == id)
                return hero;
        return json();
    };
    // Each malformed list is refused whole: the other members of the request are not set.
    for (const char* heroes : {R"("1004")", R"([{"soul": 3}])", R"([{"hero_id": "1004", "soul": 3}])", R"([7])"})
    {
        SCOPED_TRACE(heroes);
        const std::string body = std::string(R"({"gold": 1, "heroes": )") + heroes + "}";
        EXPECT_EQ(server->Handle("POST", "/_standin/account", {}, body).status, 400u);
        EXPECT_EQ(IntOf(Login(headers), "gold"), gold);
    }
    EXPECT_EQ(IntOf(heroine(1004), "soul"), 40);

    // The members given are set and the heroine's others kept; a heroine not listed joins.
    ControlAccount({{"heroes", json::array({{{"hero_id", 1004}, {"soul", 47}}, {{"hero_id", 1005}, {"soul", 2}}})}});
    EXPECT_EQ(IntOf(heroine(1004), "soul"), 47);
    EXPECT_EQ(IntOf(heroine(1004), "level"), 0);
    EXPECT_EQ(IntOf(heroine(1005), "soul"), 2);
    EXPECT_FALSE(heroine(1001).is_null()) << "heroines not named stay";
}

} // namespace standin
