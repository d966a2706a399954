// The arenas' records: both history layouts, the 3v3 ranking, the season reward ladder, the
// season buff popup and both tabs of the account ranking board, drawn with the SDL2 backend
// over the pack's pictures and compared with the stored PNGs under src/pvp/testdata; a missing
// PNG is written and the test says so.

#include <gtest/gtest.h>

#include "records/Msg_BattleResultInfo.h"
#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPSeasonInfo.h"
#include "net/Packet_ArenaHistories.h"
#include "net/Packet_GroupArenaHistories.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_RankingsGroupArena.h"
#include "net/UserRankingInfo.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIRankTab.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Package_reward.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Skill_info_pvp.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

// Builds one team as a JSON object. `member` names the hero array, because the history replies use
// "battle_heroes" and the ranking reply "heroes". An id of 0 is still written as a full hero
// entry, and `leader` is not checked against `ids`. Team(9800, {2, 3}, 3), for example, has two
// heroes, leader 3 and attack power 9800.
std::string Team(int32_t power, std::vector<int32_t> ids, int32_t leader, const char* member = "battle_heroes")
{
    std::string heroes;
    // The comma goes before every hero but the first, which is recognised by `heroes` still being
    // empty; an empty id list leaves an empty array.
    for (int32_t id : ids)
        heroes += std::string(heroes.empty() ? "" : ",") + R"({"hero_id":)" + std::to_string(id) +
                  R"(,"level":30,"star":2,"awake":1,"upgrade":1})";
    return R"({"formation_id":1,"formation_level":3,"leader_hero_id":)" + std::to_string(leader) + R"(,")" + member +
           R"(":[)" + heroes + R"(],"attack_power":)" + std::to_string(power) + "}";
}

// Builds one battle of a history reply. `teams` is one or more Team() objects already joined by
// commas, as the brackets around them are added here; `win` becomes a bare JSON boolean. "custom"
// is a string that contains "{}", not a nested object. Names are inserted unescaped, so they must
// hold no quotes or backslashes.
std::string History(const std::string& name, bool win, const std::string& teams, int32_t hero)
{
    return R"({"user_id":"me","win":)" + std::string(win ? "true" : "false") + R"(,"enemy":{"name":")" + name +
           R"(","level":31,"profile_hero_id":)" + std::to_string(hero) +
           R"(,"rating":1420,"grade":2,"battle_teams":[)" + teams + R"(]},"custom":"{}"})";
}

// Builds one entry of the group ranking reply. The rating is derived from the rank, so a better
// rank always has the higher rating: rank 1 gives 2999 and rank 1234 gives 1766. As in History(),
// `teams` arrives without its surrounding brackets.
std::string Ranker(const std::string& name, int32_t rank, const std::string& guild, const std::string& teams, int32_t hero)
{
    return R"({"name":")" + name + R"(","level":40,"profile_hero_id":)" + std::to_string(hero) + R"(,"guild_name":")" +
           guild + R"(","rating":)" + std::to_string(3000 - rank) + R"(,"rank":)" + std::to_string(rank) +
           R"(,"grade":2,"attack_teams":[)" + teams + "]}";
}

// Makes a season buff record the way a table row would, with the cells in column order. The number
// ties it to the texts in SetUp(): Buff(3, ...) gets the keys buff_name_3 and buff_expl_3, shown
// as "Bloodlust" and its explanation.
std::shared_ptr<const Table_Skill_info_pvp> Buff(int n, const char* icon)
{
    const std::string id = std::to_string(n), name = "buff_name_" + id, expl = "buff_expl_" + id;
    // The cells are only views into the strings above, so those strings have to outlive the reader
    // and the construction of the record.
    std::vector<std::string_view> cells{id, "macro", icon, name, expl};
    TableRowReader reader(cells);
    return std::make_shared<Table_Skill_info_pvp>(reader);
}

// Extends the arena lobby fixture with the tables, texts and fixed clock that the record screens
// need. Tests mostly follow one path: Popup() creates the window and hands it the player, Send()
// selects the mode, ReplyText() delivers the server's JSON, and the stored picture is compared at
// the end.
class PvPRecordsScreens : public pvp_testing::PvPLobbyTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        PvPLobbyTestOf::SetUp();
        UseTexts({{"KO", "ui_pvp_history\tHistory\nui_pvp_history_win\tWIN\nui_pvp_history_lose\tLOSE\n"
                         "ui_team_number\tTeam {0}\nui_pvp_ranking\tRanking\nui_pvp_my_ranking\tMy Ranking\n"
                         "ui_best_rank\tBest Rank\nui_guild_no_affiliation\tNo guild\n"
                         "ui_pvp_season_reward\tSeason Rewards\nui_pvp_my_season_reward\tMy Season Rewards\n"
                         "arena_1vs1_ui_grade_expl\tRequires {0} points\n"
                         "arena_1vs1_ui_season_until\tSeason ends in {0}d {1}h {2}m\nrank_0\tBronze V\n"
                         "rank_1\tBronze IV\nrank_2\tBronze III\nrank_expl_2\tThe top of the ladder\n"
                         "ui_pvp_season_buff\tSeason Buffs\nui_pvp_seasonbuff_now\tThis Season\n"
                         "ui_pvp_seasonbuff_next\tNext Season\nui_pvp_season_period\tSeason Period\n"
                         "ui_pvp_seasonbuff_empty\tNo season buffs\nbuff_name_1\tIron Wall\nbuff_expl_1\tDefence +10%\n"
                         "buff_name_2\tSwift Strike\nbuff_expl_2\tSpeed +5%\nbuff_name_3\tBloodlust\n"
                         "buff_expl_3\tAttack +8% for the first three turns\nbuff_name_4\tMending\n"
                         "buff_expl_4\tHealing +15%\nbuff_name_5\tFocus\nbuff_expl_5\tCritical rate +6%\n"
                         "ui_rank_board\tRanking Board\nui_rank_board_grade_tab\tGrade\nui_rank_board_rank_tab\tRanking\n"
                         "ui_rank_board_number\tNo.\nui_rank_board_grade\tGrade\nui_rank_board_standard\tBand\n"
                         "ui_rank_board_income\tIncome\nui_rank_board_box\tReward Box\n"
                         "ui_rank_board_claim\tClaim Grade Reward\nui_rank_board_rewards\tGrade Rewards\n"
                         "ui_rank_board_notice\tYour grade follows your place in the attack power ranking.\n"
                         "ui_ranking_suffix\tth\nbox_1\tBronze Box\nbox_2\tSilver Box\nbox_3\tGold Box\n"
                         "box_4\tRuby Box\naccount_grade_0\tRookie\naccount_grade_1\tFighter\n"
                         "account_grade_2\tVeteran\naccount_grade_3\tElite\n"}});
        // These rows cover hero ids 1 to 3. The histories also use hero id 0 and leader id 9,
        // which have no row here, so those pictures include ids that cannot be looked up in this
        // data.
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,image_key\n"
                                    "1,1,4,10,1,2,3,4,5,aster\n2,2,4,10,1,2,3,4,5,brielle\n"
                                    "3,1,4,10,1,2,3,4,5,corra\n");
        // Three ranks with thresholds of 0, 1000 and 1300 points, each with six reward slots of
        // type, id and count. Unused slots are all zeros and may lie between used ones: the last
        // rank fills slots 1, 3, 5 and 6 and leaves 2 and 4 empty.
        tables.Set<Table_Pvp_reward>(
            "index,rank_resource,rank_name,rank_expl,need_pp,reward_type_1,reward_id_1,reward_count_1,reward_type_2,"
            "reward_id_2,reward_count_2,reward_type_3,reward_id_3,reward_count_3,reward_type_4,reward_id_4,"
            "reward_count_4,reward_type_5,reward_id_5,reward_count_5,reward_type_6,reward_id_6,reward_count_6\n"
            "0,icon_pvp_grade_1,rank_0,,0,2,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "1,icon_pvp_grade_1,rank_1,,1000,2,0,2000,0,0,0,1,0,30,0,0,0,0,0,0,0,0,0\n"
            "2,icon_pvp_grade_2,rank_2,rank_expl_2,1300,2,0,3000,0,0,0,1,0,50,0,0,0,2,0,500,1,0,5\n");
        // A key is unique only together with its file_type: key 1 stands for grade_1 under type 5,
        // diamond under type 1 and account_grade_1 under type 6.
        tables.Set<Table_Content_resources>(
            "key,file_type,name,icon_file_name\n1,5,grade_1,icon_pvp_grade_1\n2,5,grade_2,icon_pvp_grade_2\n"
            "1,1,diamond,icon_currency_diamond\n2,1,gold,icon_currency_gold\n0,6,account_grade_0,\n"
            "1,6,account_grade_1,\n2,6,account_grade_2,\n3,6,account_grade_3,\n");
        // The reward ids 10 and 11 are the package ids set up below, and the reward names are box
        // names from the box table, so the three tables have to be changed together.
        tables.Set<Table_Account_rank_reward>("index,name_description,min_per,gold,reward_id,reward_name\n"
                                              "0,top,1,5000,10,box_4\n1,second,3,3000,10,box_4\n"
                                              "2,third,5,1500,11,box_3\n3,fourth,10,500,11,box_3\n");
        // One package can span several rows: id 10 has two rewards and id 11 just one.
        tables.Set<Table_Package_reward>("id,reward_type,reward_id,reward_count,reward_percent,reward_max_count\n"
                                         "10,1,0,100,100,100\n10,2,0,5000,100,5000\n11,2,0,1000,100,1000\n");
        tables.Set<Table_Box_item>("box_id,box_name,box_open_time,box_file_name\n1,box_1,1800,icon_box_wood\n"
                                   "2,box_2,3600,icon_box_iron\n3,box_3,5400,icon_box_silver\n4,box_4,7200,icon_box_gold\n");
        // Loading has to come before the resource root changes, since the tables are read from the
        // fixture's folder and the pictures from the built pack.
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        ResourceLoad::SetImageIndex(std::move(index));
        // Time now comes from the fixture's `now`, which keeps countdown texts the same on each
        // run. The lambda holds `this`, so TearDown() has to remove it.
        engine::Time::SetUtcClock([this] { return now; });
        // Replaces the fixture's player. The new one must also be stored in `user->User`, or the
        // screens and the tests would work on two different players.
        player = model_testing::ArenaPlayer();
        player->SetName("Wanderer");
        player->SetPvPInfo(arena);
        user->User = player;
    }
    void TearDown() override
    {
        // The clock is reset first, while the fixture still exists; left in place, it would read
        // `now` through a dangling pointer in whatever test ran next.
        engine::Time::ResetWallClocks();
        PvPLobbyTestOf::TearDown();
    }
    // Creates a popup under the screen, then sends the player's data and runs two frames, so the
    // window exists before the message goes out. Data the popup is to show from the player must
    // therefore be set before this call.
    engine::GameObject* Popup(const char* name)
    {
        engine::GameObject* o = engine::Templates::Instantiate(name, screen);
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_NE(o, nullptr);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(2);
        return o;
    }
    // Parses the JSON into a fresh packet of type P and delivers it as the reply. If the text is
    // refused, the assertion ends only this helper: the test is marked as failed but carries on
    // with its next line.
    template <class P> void ReplyText(const std::string& text)
    {
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(text));
        Reply<P>(packet);
        RunFrames(12, 0.05); // past the rows' fade
    }
    // Joins finished JSON objects with commas, so {"a", "b"} becomes a,b and an empty list an
    // empty string. The test is on the output so far, so the parts are expected to be non-empty.
    static std::string Join(const std::vector<std::string>& parts)
    {
        std::string out;
        for (const auto& p : parts)
            out += (out.empty() ? "" : ",") + p;
        return out;
    }
};

TEST_F(PvPRecordsScreens, TheOneVsOneHistory)
{
    Popup("UI/UIPvP_History");
    // This message selects the single arena's layout; the group test below opens the same template
    // and sends a different one. The type of the reply packet has to match the choice.
    Send(M::Event_PvP_SetHistory);
    // The rows cover a win and a loss against the same team, which has id 0 in its third slot, and
    // then a shorter team of two whose leader comes second.
    ReplyText<Network::Packet_ArenaHistories>(
        R"({"pvp_histories":[)" +
        Join({History("Ash Warden", true, Team(12500, {1, 2, 0, 3}, 1), 1), History("Ash Warden", false, Team(12500, {1, 2, 0, 3}, 1), 1),
              History("Briar Knell", true, Team(9800, {2, 3}, 3), 2)}) +
        "]}");
    ExpectStoredPicture("pvp_history_1v1", "src/pvp/testdata/pvp_history_1v1.png");
}

TEST_F(PvPRecordsScreens, TheGroupHistory)
{
    Popup("UI/UIPvP_History");
    Send(M::Event_PvP3vs3_SetHistory);
    // Three teams for each opponent, with differing gaps: the second starts with id 0, and the
    // third has one hero and a leader id, 9, that is not among its members.
    const std::string teams = Team(8000, {1, 2}, 2) + "," + Team(7000, {0, 3}, 3) + "," + Team(6000, {1}, 9);
    ReplyText<Network::Packet_GroupArenaHistories>(
        R"({"pvp_histories":[)" + Join({History("Cinder Vale", true, teams, 3), History("Dusk Mireille", false, teams, 1)}) +
        "]}");
    ExpectStoredPicture("pvp_history_3v3", "src/pvp/testdata/pvp_history_3v3.png");
}

TEST_F(PvPRecordsScreens, TheGroupRanking)
{
    // The player's own line comes from this record and not from the reply. Rank 5 and best rank 3
    // differ, so mixing them up would change the picture.
    auto group = std::make_shared<Data_PvP3vs3>();
    group->Rank = 5;
    group->BestRank = 3;
    group->Rating = 1520;
    group->Grade = 2;
    Popup("UI/UIPvP_Ranking");
    Send(M::Event_PvP3vs3_RankingWindow_Set, engine::Payload(group));
    // The ranking reply names the array "heroes", so the default member name of Team() must be
    // overridden for each team.
    const std::string three = Team(9000, {1, 2, 3}, 1, "heroes") + "," + Team(8000, {2, 3}, 2, "heroes") + "," +
                              Team(7000, {3, 1}, 3, "heroes");
    // The rankers are listed as 4, 1, 3, 2 and 1234, so the picture shows the order in which the
    // list places them. The last one also tests a rank of four digits.
    ReplyText<Network::Packet_RankingsGroupArena>(
        R"({"group_pvp_rankers":[)" +
        Join({Ranker("Ember Quill", 4, "", three, 3), Ranker("Ash Warden", 1, "Night Owls", three, 1),
              Ranker("Briar Knell", 3, "", three, 2), Ranker("Cinder Vale", 2, "Dawn", three, 3),
              Ranker("Fable Rook", 1234, "", three, 1)}) +
        "]}");
    ExpectStoredPicture("pvp_ranking_3v3", "src/pvp/testdata/pvp_ranking_3v3.png");
}

TEST_F(PvPRecordsScreens, TheSeasonRewardLadder)
{
    engine::GameObject* popup = Popup("UI/UIPvP_RankingReward");
    // The two items repeat the filled slots of the table's second rank: type 2 with a count of
    // 2000 and type 1 with a count of 30.
    auto rewards = std::make_shared<std::vector<UIPvPInfoTeam::RewardItem>>(
        std::vector<UIPvPInfoTeam::RewardItem>{{2, 0, 2000}, {1, 0, 30}});
    Send(M::Event_PvP_Click_SeasonReward, engine::Payload(rewards));
    auto date = std::make_shared<Msg_BattlePvPDateInfo>();
    // The end lies 75 hours and 20 minutes after the fixed clock, which is 3 days, 3 hours and 20
    // minutes, the values for the {0}d {1}h {2}m text.
    date->SeasonEndDate = now + std::chrono::hours(75) + std::chrono::minutes(20);
    Send(M::Response_BattlePvP_DateInfo, engine::Payload(date));
    RunFrames(12, 0.05);
    (void)popup;
    ExpectStoredPicture("pvp_ranking_reward", "src/pvp/testdata/pvp_ranking_reward.png");
}

TEST_F(PvPRecordsScreens, TheSeasonBuffs)
{
    // A reference to the player's own season record, so the edits reach the popup through the
    // player. They are made before Popup(), which sends the player's data.
    auto& season = *player->PvPSeasonInfo();
    season.SeasonStartDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
    season.SeasonEndDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 30);
    // The numbers 1 to 5 match the buff texts in SetUp(); the third has the longest explanation,
    // which shows how the row handles a long line.
    season.PvPBuffTables = {Buff(1, "icon_pvp_iron_will"), Buff(2, "icon_pvp_swift_wind"), Buff(3, "icon_pvp_blood_moon"),
                            Buff(4, "icon_pvp_last_stand"), Buff(5, "icon_pvp_mirror")};
    Popup("UI/UIPvP_SeasonBuff");
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_season_buff", "src/pvp/testdata/pvp_season_buff.png");
}

TEST_F(PvPRecordsScreens, TheRankBoardOnBothTabs)
{
    // The ranking is attached to the player before the board opens. Rank 57 and best rank 21 are
    // different numbers, so each can be recognised in the picture.
    auto ranking = std::make_shared<Network::UserRankingInfo>();
    ranking->user_grade = 7;
    ranking->user_rank = 57;
    ranking->best_user_rank = 21;
    ranking->user_reward_avail = true;
    player->SetRankingInfo(ranking);
    engine::GameObject* board = Popup("UI/UIRankBoard");
    RunFrames(12, 0.05);
    ExpectStoredPicture("rank_board_grade", "src/pvp/testdata/rank_board_grade.png");
    // The grade tab has already been compared at this point; the same board is switched to its
    // second tab, and the list is delivered after the switch.
    Send(M::Event_Rank_ChangedTap, engine::Payload(UIRankTab::Tap::Rank));
    // The last entry is the player: the name Wanderer comes from SetUp(), and rank 57 and grade 7
    // repeat the ranking record above. Keep them in step when either is edited.
    ReplyText<Network::Packet_RankingAttackPower>(
        R"({"ap_rankers":[{"name":"Ash Warden","rank":1,"grade":11,"attack_power":250000,"level":60,"guild_name":"Night Owls"},)"
        R"({"name":"Briar Knell","rank":2,"grade":10,"attack_power":180000,"level":55,"guild_name":""},)"
        R"({"name":"Cinder Vale","rank":3,"grade":9,"attack_power":120000,"level":50,"guild_name":"Dawn"},)"
        R"({"name":"Wanderer","rank":57,"grade":7,"attack_power":45000,"level":30,"guild_name":""}]})");
    (void)board;
    ExpectStoredPicture("rank_board_rank", "src/pvp/testdata/rank_board_rank.png");
}

} // namespace
