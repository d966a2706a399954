// Golden round trips of the heroine, team, progress and content records: each sample reply
// (with absent, null, empty and unknown members) is read and written back in declaration
// order, and the written text reads back to itself.

#include "net/HeroInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/AchievementInfo.h"
#include "net/BingoInfo.h"
#include "net/DungeonInfo.h"
#include "net/GachaInfo.h"
#include "net/GiftInfo.h"
#include "net/NoticeInfo.h"
#include "net/RandomShopInfo.h"
#include "net/RecordJson.h"
#include "net/ResearchHeroInfo.h"
#include "net/RudolfRaceInfo.h"
#include "net/RuneInfo.h"
#include "net/StageInfo.h"
#include "net/TeamInfo.h"
#include "net/VaultInfo.h"
#include "net/VeltraPassContentInfo.h"
#include "net/WorldInfo.h"

namespace Network
{
namespace
{

using engine::LogType;
using engine::testing::LogRecorder;

// Reads `reply` as T and writes it back; also checks that the written text reads to itself.
template <typename T> std::string Rewrite(std::string_view reply)
{
    // The result is tested before use: a text that cannot be read as T gives an empty result, not
    // a record of defaults.
    auto record = ReadRecordText<T>(reply);
    // The markers are not JSON, so they can equal no expected text, and the failure message then
    // shows which step went wrong.
    if (!record)
        return "<unreadable>";
    const std::string text = WriteRecordText(*record);
    // The second pass starts from the written text, not from the sample. It finds a writer whose
    // output the reader would refuse or change.
    auto again = ReadRecordText<T>(text);
    // Texts are compared, so T needs no equality operator. The order matters: `again` is
    // dereferenced only once it is known to hold a record.
    if (!again || WriteRecordText(*again) != text)
        return "<unstable>";
    return text;
}

// One row of the table below. The pointers refer to string literals, which live as long as the
// program, so rows can be copied freely.
struct GoldenCase
{
    // Used only in the failure message, to tell which record broke.
    const char* record;
    // A plain function pointer hides the record type: each Rewrite<T> has the same signature, so
    // rows for different records fit into one list of parameters.
    std::string (*rewrite)(std::string_view);
    const char* reply;
    // Must match to the character: members in declaration order, no spaces, and defaults written
    // out.
    const char* written;
};

// Needs no state of its own; it only ties the parameter type to the test.
class HeroInfoGoldenTest : public ::testing::TestWithParam<GoldenCase>
{
};

// Runs once for each row, so a broken record fails alone and the other rows still report.
TEST_P(HeroInfoGoldenTest, ReadsAndWritesBack)
{
    // Has to exist before the rewrite runs, or the lines logged while reading would be missed.
    LogRecorder log;
    EXPECT_EQ(GetParam().rewrite(GetParam().reply), GetParam().written) << GetParam().record;
    // Absent, null and unknown members are ordinary input here and must not be logged as errors.
    EXPECT_EQ(log.Count("", LogType::Error), 0u);
}

// A new record needs a row of its own here. In the HeroInfo row, `birth_date` null becomes an
// empty text, `new_member` is dropped, and the equip that sends only suffix 4 comes back with its
// other three members at 0. In the DungeonInfo row, null `reward_ids` becomes an empty array,
// while the two buffs of the same type are both kept. In the VeltraPassContentInfo row, `preward`
// sent as null stays null. In the FormationInfo row, `exp` arrives first but is written last,
// after `formation_id`.
INSTANTIATE_TEST_SUITE_P(
    Records, HeroInfoGoldenTest,
    ::testing::Values(
        GoldenCase{"HeroInfo", &Rewrite<HeroInfo>,
                   R"({"hero_id":1001,"level":0,"skill_levels":[2,1,0,9],"equips":[{"suffix":4,"x":0}],)"
                   R"("birth_date":null,"new_member":[1]})",
                   R"({"hero_id":1001,"skin":0,"level":0,"star":0,"awake":0,"upgrade":0,"avatar":0,"soul":0,"exp":0,)"
                   R"("awake_reward":false,"skill_levels":[2,1,0,9],"equips":[{"level":0,"upgrade_bonus":0,"prefix":0,)"
                   R"("suffix":4}],"birth_date":"","max_exp":0,"max_level":0,"max_equip_level":0})"},
        GoldenCase{"TeamInfo", &Rewrite<TeamInfo>, R"({"hero_ids":[1001,0,0,1004],"leader_hero_id":1004,"name":null})",
                   R"({"name":"","formation_id":0,"hero_ids":[1001,0,0,1004],"leader_hero_id":1004,"attack_power":0})"},
        GoldenCase{"FormationInfo", &Rewrite<FormationInfo>, R"({"exp":5,"formation_id":2})",
                   R"({"formation_id":2,"level":0,"exp":5})"},
        GoldenCase{"StageInfo", &Rewrite<StageInfo>, R"({"stage_id":1022,"victory":3,"token":"t-1"})",
                   R"({"stage_id":1022,"play":0,"victory":3,"token":"t-1"})"},
        GoldenCase{"StageResult", &Rewrite<StageResult>,
                   R"({"gold":100,"extra_gold":20,"rewards":[{"type":1,"id":2,"amount":3}],"is_level_up":true})",
                   R"({"gold":100,"user_exp":0,"hero_exp":0,"formation_exp":0,"rewards":[{"type":1,"id":2,"amount":3}],)"
                   R"("is_level_up":true,"extra_gold":20,"extra_hero_exp":0})"},
        GoldenCase{"TowerResult", &Rewrite<TowerResult>, R"({})",
                   R"({"user_exp":0,"hero_exp":0,"formation_exp":0,"extra_hero_exp":0,"is_level_up":false})"},
        GoldenCase{"DungeonInfo", &Rewrite<DungeonInfo>,
                   R"({"level":4,"buffs":[{"buff_type":2,"count":1},{"buff_type":2,"count":2}],"reward_ids":null})",
                   R"({"level":4,"ticket":0,"dead_hero_ids":[],"buffs":[{"buff_type":2,"count":1},)"
                   R"({"buff_type":2,"count":2}],"reward_ids":[]})"},
        GoldenCase{"WorldInfo", &Rewrite<WorldInfo>, R"({"world_id":3,"eta":-1,"building_counts":[1,0,2,0]})",
                   R"({"world_id":3,"progress":0,"progress_reward":0,"building_counts":[1,0,2,0],"eta":-1,)"
                   R"("search_hero_ids":[]})"},
        GoldenCase{"BuildingInfo", &Rewrite<BuildingInfo>, R"({"level":2})", R"({"level":2,"exp":0})"},
        GoldenCase{"ResearchHeroInfo", &Rewrite<ResearchHeroInfo>, R"({"locked":true,"eta":-1})",
                   R"({"locked":true,"faction":0,"duration":0,"eta":-1})"},
        GoldenCase{"ResearchHeroResultInfo", &Rewrite<ResearchHeroResultInfo>,
                   R"({"hero_id":7,"items":[{"item_id":1,"quantity":10}]})",
                   R"({"hero_id":7,"items":[{"item_id":1,"quantity":10}]})"},
        GoldenCase{"RuneInfo", &Rewrite<RuneInfo>, R"({"rune_id":12,"level":3})", R"({"rune_id":12,"level":3})"},
        GoldenCase{"AchievementInfo", &Rewrite<AchievementInfo>, R"({"achievement_type":5,"daily":1})",
                   R"({"achievement_type":5,"lifetime":0,"daily":1,"weekly":0})"},
        GoldenCase{"EventMissionInfo", &Rewrite<EventMissionInfo>, R"({"mission_id":9,"completed":true})",
                   R"({"mission_id":9,"value":0,"completed":true})"},
        GoldenCase{"GiftInfo", &Rewrite<GiftInfo>, R"({"_id":"g1","subject":"<b>hi</b>","expires":90000})",
                   R"({"_id":"g1","subject":"<b>hi</b>","content":"","rewards":[],"expires":90000})"},
        GoldenCase{"VaultInfo", &Rewrite<VaultInfo>, R"({"_id":"v1","product_id":"p.1"})",
                   R"({"_id":"v1","product_id":"p.1","string_id":"","rewards":[]})"},
        GoldenCase{"NoticeInfo", &Rewrite<NoticeInfo>, R"({"_id":"n","category":"event","popup":true,"game_link":4})",
                   R"({"_id":"n","category":"event","order":0,"popup":true,"subject":"","subject2":"",)"
                   R"("content_url":"","image_url":"","game_link":4})"},
        GoldenCase{"VeltraPassContentInfo", &Rewrite<VeltraPassContentInfo>,
                   R"({"subject":"S1","contents":[{"id":100,"reward":{"type":1,"id":1,"amount":5},"preward":null}]})",
                   R"({"from":"","until":"","subject":"S1","contents":[{"id":100,"reward":{"type":1,"id":1,)"
                   R"("amount":5},"preward":null}]})"},
        GoldenCase{"BingoCoinContentInfo", &Rewrite<BingoCoinContentInfo>, R"({"from":"a","until":"b"})",
                   R"({"from":"a","until":"b","stage_normal":0,"stage_astron_dungeon":0,"stage_bounty":0,)"
                   R"("world_search":0})"},
        GoldenCase{"RudolfRaceContentInfo", &Rewrite<RudolfRaceContentInfo>, R"({"rewards3":[{"amount":1}]})",
                   R"({"from":"","until":"","rewards1":[],"rewards2":[],"rewards3":[{"type":0,"id":0,"amount":1}],)"
                   R"("rewards4":[]})"},
        GoldenCase{"EventStageContentInfo", &Rewrite<EventStageContentInfo>, R"({"limit_count":5})",
                   R"({"from":"","until":"","limit_count":5})"},
        GoldenCase{"BingoInfo", &Rewrite<BingoInfo>, R"({"completed":2,"slots":[{"state":1},{"has_reward":true}]})",
                   R"({"completed":2,"slots":[{"state":1,"has_reward":false},{"state":0,"has_reward":true}]})"},
        GoldenCase{"GachaInfo", &Rewrite<GachaInfo>,
                   R"({"gacha":3,"gacha_groups":[{"group":1,"gacha_heroes":[{"hero_id":5,"count":1}],"reset":true}]})",
                   R"({"gacha":3,"count":0,"custom_group":0,"gacha_groups":[{"group":1,"count":0,"max_count":0,)"
                   R"("gacha_heroes":[{"hero_id":5,"count":1}],"reset":true}]})"},
        GoldenCase{"RandomShopInfo", &Rewrite<RandomShopInfo>,
                   R"({"duration":60,"items":[{"data_id":1,"stock":1,"purchase":1}]})",
                   R"({"duration":60,"items":[{"data_id":1,"stock":1,"gold":0,"reward":{"type":0,"id":0,"amount":0},)"
                   R"("purchase":1}]})"},
        GoldenCase{"RudolfRaceResultInfo", &Rewrite<RudolfRaceResultInfo>,
                   R"({"race_nid":8,"rudolfs":[{"id":1,"high":9,"low":2}],"multiple":3})",
                   R"({"race_nid":8,"rudolfs":[{"id":1,"high":9,"low":2}],"rudolf_id":0,"multiple":3})"},
        GoldenCase{"RudolfRaceBettingInfo", &Rewrite<RudolfRaceBettingInfo>, R"({"cash":100})",
                   R"({"race_id":0,"rudolf_id":0,"cash":100})"}));

// An absent nested record differs from one sent as null: the first becomes a new record with
// defaults, the second stays null, as the VeltraPassContentInfo row above shows. Code that reads
// such a member must therefore still check the pointer.
TEST(HeroInfoTest, AbsentNestedRecordsAreNewRecords)
{
    // Reads the nested type on its own, which works because it is a record like the outer one.
    // Only `id` is sent, so both rewards are absent.
    auto c = ReadRecordText<VeltraPassContentInfo::Contents>(R"({"id":1})");
    ASSERT_TRUE(c);
    // These pointers are asserted, not expected, because a later line dereferences one of them.
    ASSERT_TRUE(c->reward);
    ASSERT_TRUE(c->preward);
    // The new record holds the member's default, 0, just as if an empty object had been sent.
    EXPECT_EQ(c->preward->amount, 0);

    // An empty object is a valid reply: reading succeeds and each member takes its default. An
    // empty result would mean an unreadable text instead.
    auto season = ReadRecordText<VeltraPassContentInfo>("{}");
    ASSERT_TRUE(season);
    // An empty list is how a missing season shows itself, so test `contents` and not whether the
    // record exists.
    EXPECT_TRUE(season->contents.empty()) << "no steps: no season runs";
}

} // namespace
} // namespace Network
