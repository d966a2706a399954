// The arena rankings: rows sorted by rank with their medals, the first 1v1 team or the three
// 3v3 leaders, a team without members, the taps, the own standing, and the season reward
// popup's ladder and clock.

#include <gtest/gtest.h>

#include "records/Msg_BattleResultInfo.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/ui/Image.h"
#include "model/Data_PvP3vs3.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingsGroupArena.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP_Ranking_List.h"
#include "pvp/UIPvP_Ranking_PopupInfo.h"
#include "pvp/UIPvP_Ranking_PopupInfo_List.h"
#include "pvp/UIPvP_Ranking_PopupInfo_ListItem.h"
#include "pvp/UIPvP_Ranking_RankInfo.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

using Row = UIPvP_Ranking_ListItem;

// Builds the JSON of one team. `heroes` is a ready JSON array; when it is empty the key is left
// out altogether, which is how a test makes a team without members.
std::string Team(int32_t power, const std::string& heroes, int32_t leader)
{
    return R"({"formation_id":1,"formation_level":2,"leader_hero_id":)" + std::to_string(leader) + R"(,"attack_power":)" +
           std::to_string(power) + (heroes.empty() ? "" : R"(,"heroes":)" + heroes) + "}";
}

// Builds the JSON of one ranker, with the name doubling as user id. `teams` holds comma-joined
// team objects and goes into the array as it is. The rating falls as the rank number grows: rank 4
// gives 2996.
std::string Ranker(const std::string& name, int32_t rank, const std::string& guild, const std::string& teams)
{
    return R"({"user_id":")" + name + R"(","name":")" + name + R"(","level":40,"profile_hero_id":1,"guild_name":")" +
           guild + R"(","rating":)" + std::to_string(3000 - rank) + R"(,"rank":)" + std::to_string(rank) +
           R"(,"grade":2,"attack_teams":[)" + teams + "]}";
}

// Three positions with the middle one empty. Only heroes 1 and 2 are present, so a leader id has
// to be one of these to be found.
const std::string Heroes = R"([{"hero_id":1,"level":9,"upgrade":1},{"hero_id":0},{"hero_id":2,"level":8}])";

// Fixture for the ranking screen and the season reward popup: it sets the texts and the grade
// table, and gives the player the arena record. The helpers open the screen, feed it a reply and
// find its rows.
class PvPRankingTest : public pvp_testing::PvPLobbyTest
{
protected:
    PvPRankingTest()
    {
        UseTexts({{"KO", "ui_best_rank\tBest\nui_guild_no_affiliation\tNo guild\narena_1vs1_ui_grade_expl\tNeeds {0}\n"
                         "rank_0\tBronze\nrank_1\tSilver\nrank_2\tGold\nexpl_2\tTop grade\n"
                         "arena_1vs1_ui_season_until\t{0}d {1}h {2}m\n"}});
        // The rows stand in the order 1, 0, 2, so a ladder from the top grade down cannot come
        // from table order. Grade 2 fills reward columns 1, 3, 5 and 6 and leaves 2 and 4 empty,
        // to test that gaps are closed.
        tables.Set<Table_Pvp_reward>(
            "index,rank_resource,rank_name,rank_expl,need_pp,reward_type_1,reward_id_1,reward_count_1,reward_type_2,"
            "reward_id_2,reward_count_2,reward_type_3,reward_id_3,reward_count_3,reward_type_4,reward_id_4,"
            "reward_count_4,reward_type_5,reward_id_5,reward_count_5,reward_type_6,reward_id_6,reward_count_6\n"
            "1,icon_grade_1,rank_1,,1000,2,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "0,icon_grade_0,rank_0,,0,2,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "2,icon_grade_2,rank_2,expl_2,1300,2,0,1,0,0,0,1,0,3,0,0,0,3,0,5,6,1001,6\n");
        tables.Load();
        player = model_testing::ArenaPlayer();
        player->SetPvPInfo(arena);
        user->User = player;
    }
    // The message decides which arena the screen shows, and `model` must be that arena's data.
    // User data goes first and gets a frame of its own, so the player is known when the ranking
    // message comes.
    void OpenRanking(M message, engine::Payload model)
    {
        screen = engine::Templates::Instantiate("UI/UIPvP_Ranking", canvasObject);
        ASSERT_NE(screen, nullptr);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(1);
        recorder->SendMessage(message, std::move(model));
        RunFrames(2);
    }
    // Joins the rankers into one array under the key `member`, parses it as a reply of type P and
    // delivers it. The key differs between the arenas and has to fit P. If the text does not
    // parse, the helper stops before any reply goes out.
    template <class P> void ReplyWith(const char* member, const std::vector<std::string>& rankers)
    {
        std::string list;
        for (const auto& r : rankers)
            list += (list.empty() ? "" : ",") + r;
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(std::string(R"({")") + member + R"(":[)" + list + "]}"));
        Reply<P>(packet);
    }
    // Finds the pooled row that currently shows list position `index`, inactive objects included.
    // Gives null when no row holds that position or the item is of another type.
    Row* RowAt(int index) const
    {
        for (const auto& ref : screen->GetComponentInChildren<UIPvP_Ranking_List>(true)->Pool())
            if (ref && ref->Index() == index)
                return dynamic_cast<Row*>(ref.Get());
        return nullptr;
    }
    // Index of the first active background, or the size of the list when none is active.
    // Backgrounds 0 to 2 are the medals of ranks 1 to 3, and 3 is the plain one that shows a
    // number.
    static size_t ShownBack(const std::vector<engine::Ref<engine::GameObject>>& backs)
    {
        for (size_t i = 0; i < backs.size(); ++i)
            if (backs[i]->ActiveSelf())
                return i;
        return backs.size();
    }

    // Set by OpenRanking; RowAt searches below it.
    engine::GameObject* screen = nullptr;
};

// Feeds rankers in scrambled order and checks sorting, medals, team choice, the team without
// members, the dead row click and the player's own standing.
TEST_F(PvPRankingTest, OneVsOneRowsAreSortedWithMedalsAndTheFirstTeam)
{
    OpenRanking(M::Event_PvP_RankingWindow_Set, engine::Payload(player->PvPData()));
    EXPECT_EQ(Requests(), std::vector<Network::PacketID>{Network::PacketID::RankingArena});
    // Has to exist before the reply, because the line about the team without members is logged
    // while the reply is handled.
    ui_testing::GameLogRecorder log;
    // The ranks arrive as 1234, 2, 1, 4, 3. Ranker a has two teams, the second far stronger, and c
    // has a team with no heroes.
    ReplyWith<Network::Packet_RankingArena>(
        "pvp_rankers", {Ranker("d", 1234, "", Team(100, Heroes, 1)), Ranker("b", 2, "G", Team(200, Heroes, 1)),
                        Ranker("a", 1, "G", Team(300, Heroes, 2) + "," + Team(9999, Heroes, 1)),
                        Ranker("c", 4, "", Team(400, "", 1)), Ranker("e", 3, "G", Team(500, Heroes, 1))});
    // Expected order by rank: a, b, e, c, d. The first three take medals 0 to 2; c and d share the
    // plain background, where rank 1234 is printed with a separator.
    const struct
    {
        int index;
        const char* name;
        size_t back;
        const char* number;
    } cases[] = {{0, "a", 0, ""}, {1, "b", 1, ""}, {2, "e", 2, ""}, {3, "c", 3, "4"}, {4, "d", 3, "1,234"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Row* row = RowAt(c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->PvPvUserInfo->Name->GetText(), c.name);
        EXPECT_EQ(ShownBack(row->RankBacks), c.back);
        // The number is checked only on the plain background; medal rows leave it open.
        if (c.back == 3)
            EXPECT_EQ(row->Rank->GetText(), c.number);
        EXPECT_TRUE(row->PvP1vs1->ActiveSelf());
    }
    // 300 is the first team's power. The strongest team would give 9999 and the sum 10299.
    EXPECT_EQ(RowAt(0)->PvPvUserInfo->TotalPowers->GetText(), "300") << "the first of two teams";
    const auto* team = RowAt(0)->CommonTeamInfo.Get();
    EXPECT_TRUE(team->InfoSlots[0]->LevelWindow->ActiveSelf());
    EXPECT_FALSE(team->InfoSlots[1]->LevelWindow->ActiveSelf()) << "hero_id 0";
    // The team without members: one line, four blanks.
    LogManager::Instance().Update();
    EXPECT_EQ(log.Count("PvP_Rankers:c/3/4"), 1u);
    const auto info = RowAt(3)->Data().As<Row::Info>();
    ASSERT_EQ(info->TeamInfos.size(), 1u);
    // The team entry is kept with four null members, so code that reads it by position still finds
    // four places.
    EXPECT_EQ(info->TeamInfos[0].CharacterInfos, std::vector<std::shared_ptr<Row::Info::CharacterInfo>>(4));

    // Clears the opening's messages so that only a push caused by the click would show up.
    recorder->Clear();
    RowAt(0)->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(Pushed().empty()) << "a 1v1 row leads nowhere";
    // The own standing: no best-rank line in the 1v1 arena; the guildless player's text.
    auto* own = screen->GetComponentInChildren<UIPvP_Ranking_RankInfo>(true);
    EXPECT_TRUE(own->Window->ActiveSelf());
    EXPECT_FALSE(own->BestRanking->GameObject().ActiveSelf());
    EXPECT_EQ(own->Guild->GetText(), "No guild");
    EXPECT_EQ(own->Ranking->GetText(), "12");
}

// Checks a 3v3 row with three teams, the popup it opens and the player's own line, which here does
// have a best rank.
TEST_F(PvPRankingTest, GroupRowsShowThreeLeadersTheSummedPowerAndOpenTheRankerPopup)
{
    // The current and the best rank differ, so the medal and the best-rank text cannot be mixed up
    // unnoticed.
    auto group = std::make_shared<Data_PvP3vs3>();
    group->Rank = 2;
    group->BestRank = 1;
    OpenRanking(M::Event_PvP3vs3_RankingWindow_Set, engine::Payload(group));
    EXPECT_EQ(Requests(), std::vector<Network::PacketID>{Network::PacketID::RankingsGroupArena});
    // Sent below with leader id 9, which neither hero has, so this team ends up without a leader.
    const std::string noLeader = R"([{"hero_id":1},{"hero_id":2}])";
    ReplyWith<Network::Packet_RankingsGroupArena>(
        "group_pvp_rankers",
        {Ranker("trio", 7, "G", Team(100, Heroes, 2) + "," + Team(200, noLeader, 9) + "," + Team(300, Heroes, 1))});
    Row* row = RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->PvP3vs3->ActiveSelf());
    // All three teams count: 100 + 200 + 300 = 600, including the one whose leader is blank.
    EXPECT_EQ(row->PvPvUserInfo->TotalPowers->GetText(), "600");
    EXPECT_TRUE(row->PvP3vs3InfoSlots[0]->CharacterImage->GameObject().ActiveSelf());
    EXPECT_FALSE(row->PvP3vs3InfoSlots[1]->CharacterImage->GameObject().ActiveSelf()) << "no leader flag: blank";
    EXPECT_TRUE(row->PvP3vs3InfoSlots[2]->CharacterImage->GameObject().ActiveSelf());

    recorder->Clear();
    row->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Pushed(), std::vector<std::string>{pvp3vs3_window::RankerTeams});
    bool sent = false;
    // Compares shared pointers, so the popup has to be handed the very record the row holds and
    // not an equal copy.
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == M::Event_PvP3vs3_RankingEnemyInfo)
            sent = d->SendMessageData.As<Row::Info>() == row->Data().As<Row::Info>();
    EXPECT_TRUE(sent);
    auto* own = screen->GetComponentInChildren<UIPvP_Ranking_RankInfo>(true);
    EXPECT_TRUE(own->BestRanking->GameObject().ActiveSelf());
    EXPECT_EQ(own->BestRanking->GetText(), "Best : 1");
    EXPECT_EQ(ShownBack(own->RankBacks), 1u) << "rank 2: the silver medal";
}

// Opens the reward popup by itself, reads its ladder from top to bottom and then drives its season
// clock.
TEST_F(PvPRankingTest, TheRewardLadderRunsFromTheTopGradeAndSkipsEmptyRewards)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvP_RankingReward", canvasObject);
    ASSERT_NE(popup, nullptr);
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(3);
    auto* list = popup->GetComponentInChildren<UIPvP_Ranking_PopupInfo_List>(true);
    std::vector<std::pair<int, UIPvP_Ranking_PopupInfo_ListItem*>> rows;
    for (const auto& ref : list->Pool())
        if (auto* r = dynamic_cast<UIPvP_Ranking_PopupInfo_ListItem*>(ref.Get()); r && r->Index() >= 0)
            rows.emplace_back(r->Index(), r);
    // Pool order need not be display order; sorting the pairs puts the lowest list index, the top
    // row, first.
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second->GradeText->GetText(), "Gold");
    EXPECT_EQ(rows[1].second->GradeText->GetText(), "Silver");
    EXPECT_EQ(rows[2].second->GradeText->GetText(), "Bronze");
    // The threshold from need_pp comes first and the grade's own text follows on a second line.
    // Grade 1 has no such text, so its explanation ends without a line break.
    EXPECT_EQ(rows[0].second->Explain->GetText(), "Needs 1300\nTop grade");
    EXPECT_EQ(rows[1].second->Explain->GetText(), "Needs 1000");
    const auto& slots = rows[0].second->RewardSlots;
    // Grade 2's four rewards move up into slots 0 to 3, and the slots after them are switched off.
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i]->GameObject().ActiveSelf(), i < 4) << i;

    // A minute tick before any date record leaves the time empty; a record fills it.
    auto* info = popup->GetComponent<UIPvP_Ranking_PopupInfo>();
    Send(M::Event_BattlePvP_UpdateRemainingMin);
    EXPECT_EQ(info->RemainTime->GetText(), "");
    auto date = std::make_shared<Msg_BattlePvPDateInfo>();
    // 50 hours are 2 days and 2 hours, and with the 5 minutes this gives the text 2d 2h 5m.
    date->SeasonEndDate = now + std::chrono::hours(50) + std::chrono::minutes(5);
    Send(M::Response_BattlePvP_DateInfo, engine::Payload(date));
    EXPECT_EQ(info->RemainTime->GetText(), "2d 2h 5m");
    // Grade 1 of 1150 points toward grade 2's 1300.
    EXPECT_EQ(info->MyRankText->GetText(), "Silver");
}

} // namespace
