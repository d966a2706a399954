// Content tests of the models: unlike the other model tests, these load the project's built
// content pack and prove that every heroine, monster, stage and formation in it makes a whole
// model, from a heroine's first level to her last growth step, that the raid seasons, the
// maze and the guild levels play through their models, and that the seasons and events run
// on today's clock, without one error line.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/EnumName.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Formation.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_GuildRaidSeasonInfo.h"
#include "model/Data_Maze.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Team_Monster.h"
#include "model/EventController.h"
#include "model/ModelRandom.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_House.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Transcendence.h"

namespace
{

// The path is a macro fixed when this file is compiled. SetUp reads `config/client.json` below it,
// so the tests don't depend on the directory they are started from.
const std::filesystem::path SourceDir = GC_SOURCE_DIR;

// Cards of a skill merge up to this rank; every per-rank column needs a value for each.
constexpr int32_t MaxCardRank = 3;
// A heroine team has four slots: a formation places each of them.
constexpr int32_t TeamSlotCount = 4;

// A file that can't be opened gives an empty string, not an error. SetUp passes the text straight
// to `json::parse`, which throws on empty input, so a missing config still fails the test there.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The card kinds a skill of each slot may have: passives, leader and awaken skills have
// kinds of their own, the two active skills play as ordinary cards.
bool KindFitsSlot(Type_Skill slot, Type_SkillAttribution kind)
{
    switch (slot)
    {
    case Type_Skill::Active:
        return kind == Type_SkillAttribution::Attack || kind == Type_SkillAttribution::Buff ||
               kind == Type_SkillAttribution::Debuff || kind == Type_SkillAttribution::Recovery;
    case Type_Skill::Awaken:
        return kind == Type_SkillAttribution::Awaken;
    case Type_Skill::Passive:
        return kind == Type_SkillAttribution::Passive;
    case Type_Skill::Leader:
        return kind == Type_SkillAttribution::Leader;
    }
    // A slot outside the four cases ends here and fits no kind, so `ExpectSkillWhole` reports it
    // instead of letting it pass.
    return false;
}

// The ASSERT leaves only this helper: a skill without a row skips its own remaining checks, while
// the caller's loop goes on to the next skill.
void ExpectSkillWhole(const Data_Skill& skill)
{
    SCOPED_TRACE(fmt::format("skill index {} ({})", skill.SkillIndex(), EnumToString(skill.Type)));
    ASSERT_TRUE(skill.TableData()) << "the skill has no skill row";
    // The per-rank readers log an error for a rank their lists do not reach.
    for (int32_t rank = 1; rank <= MaxCardRank; ++rank)
    {
        // The results of these four calls are dropped on purpose. A rank that a list doesn't reach
        // shows up as an error line in `_log`, and TearDown turns that line into a failure.
        skill.CheckNeedTarget(rank);
        skill.GetSkillCondition(rank);
        skill.GetAISkillCondition(rank);
        skill.IsUseRemainingCard(rank);
        EXPECT_TRUE(KindFitsSlot(skill.Type, skill.GetSkillAttribution(rank)))
            << "skill " << skill.ID() << " rank " << rank << " has card kind "
            << EnumToString(skill.GetSkillAttribution(rank));
    }
    EXPECT_FALSE(skill.MacroName().empty()) << "skill " << skill.ID() << " names no graph";
}

// The four base stats must be positive, while the other stats may be 0 but not negative. A zero in
// one of the four therefore fails even though the loop below would accept it.
void ExpectStatsWhole(const Data_Character& fighter)
{
    for (Type_Attribution stat : {Type_Attribution::Attack, Type_Attribution::Physics_Defence,
                                  Type_Attribution::Magic_Defence, Type_Attribution::HP})
        EXPECT_GT(fighter.GetUIStat(stat), 0) << EnumToString(stat);
    // Index 0 is left out here and in `GrowthWatch::Step`, so both helpers judge the stats from 1
    // to `StatCount - 1`.
    for (int32_t i = 1; i < Data_Character::StatCount; ++i)
        EXPECT_GE(fighter.GetUIStat(Data_Character::StatAt(i)), 0) << EnumToString(Data_Character::StatAt(i));
    EXPECT_GT(fighter.Power, 0);
}

// Watches a fighter through growth steps: no step may lower a UI stat or the power.
class GrowthWatch
{
public:
    // Construction takes the first snapshot, so the fighter must already be in her starting state.
    // The first `Step` is compared with this moment.
    explicit GrowthWatch(const Data_Character& fighter) : _fighter(fighter), _last(Take()) {}

    // Each step is compared with the one before it, not with the start, and an equal value passes.
    // With powers 100, 120, 110 the third snapshot fails although it is above the first. Because
    // `_last` moves on even after a failure, one drop is reported once and not again at every
    // later step.
    void Step(const std::string& step)
    {
        const Snapshot now = Take();
        for (int32_t i = 1; i < Data_Character::StatCount; ++i)
            EXPECT_GE(now.stats[static_cast<size_t>(i)], _last.stats[static_cast<size_t>(i)])
                << step << " lowers " << EnumToString(Data_Character::StatAt(i));
        EXPECT_GE(now.power, _last.power) << step << " lowers the power";
        _last = now;
    }

private:
    // The stat array keeps a place for index 0 so that `StatAt` indices can be used unchanged;
    // `Step` records that entry but doesn't compare it.
    struct Snapshot
    {
        std::array<int32_t, Data_Character::StatCount> stats{};
        int32_t power = 0;
    };
    Snapshot Take() const
    {
        Snapshot snapshot;
        for (int32_t i = 0; i < Data_Character::StatCount; ++i)
            snapshot.stats[static_cast<size_t>(i)] = _fighter.GetUIStat(Data_Character::StatAt(i));
        snapshot.power = _fighter.Power;
        return snapshot;
    }

    // This must stay declared before `_last`: members are initialised in declaration order, and
    // the initialiser of `_last` calls `Take()`, which reads through this reference. The fighter
    // isn't copied, so she must outlive the watch and every change to her is seen by the next
    // `Step`.
    const Data_Character& _fighter;
    Snapshot _last;
};

class ContentModelsTest : public ::testing::Test
{
protected:
    // The order matters: the keys, the resource root and the data source are set before `Init`
    // loads the tables. A failed ASSERT in here makes GoogleTest skip the test body, yet TearDown
    // still runs, so the cleanup there happens either way.
    void SetUp() override
    {
        const auto settings = nlohmann::json::parse(ReadFile(SourceDir / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        // These settings live outside the fixture and would otherwise carry over from an earlier
        // test in the same binary, so both are reset before the tables are loaded.
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        Table_Manager::Instance().Init(true);
        ASSERT_FALSE(Table_Manager::Instance().GetDataList<Table_Character>().empty())
            << "the content pack is not built in " << GC_RESOURCE_DIR;
        // A fixed seed makes the models' random draws repeat from run to run. The maze test sets
        // its own seeds on top of this one.
        ModelRandom::SetSeed(5);
        // From here on the recorder holds only what the test body causes. If an ASSERT above
        // fails, this line isn't reached and the lines logged during loading stay for TearDown to
        // report.
        _log.Clear();
    }

    void TearDown() override
    {
        // The log is scanned before the tables are reloaded from an empty root, so nothing logged
        // by that reload counts against the test. Other line types, such as warnings, don't fail
        // it.
        for (const auto& line : _log.Lines())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Assert ||
                line.type == engine::LogType::Exception)
                ADD_FAILURE() << "error line while building models: " << line.message;
        // No content row outlives the test: the next test of this binary starts from no tables.
        engine::Resources::SetRoot({});
        Table_Manager::Instance().Init(true);
    }

    static const Table_Manager& Tables() { return Table_Manager::Instance(); }

    // The grades a heroine of `grade` reaches, from her own through every transcendence step.
    static std::vector<int32_t> ReachableGrades(int32_t grade)
    {
        // The list starts with her own grade and follows the transcendence rows from base to
        // result. With rows 3 to 4 and 4 to 5, a grade 3 heroine gives 3, 4, 5, and a heroine of
        // grade 5 gives just 5.
        std::vector<int32_t> grades{grade};
        const auto steps = Tables().GetDataList<Table_Transcendence>();
        // Every accepted step raises the grade, so no row is used twice and the number of rows
        // plus one final look is enough. With no rows the loop runs once, finds nothing and leaves
        // only her own grade.
        for (size_t guard = 0; guard <= steps.size(); ++guard)
        {
            auto next = std::find_if(steps.begin(), steps.end(),
                                     [&](const auto& step) { return step->grade_base == grades.back(); });
            // A result that isn't higher than the current grade ends the chain, so rows that lead
            // back to a lower or equal grade can't make it circle.
            if (next == steps.end() || (*next)->grade_result <= grades.back())
                break;
            grades.push_back((*next)->grade_result);
        }
        return grades;
    }

    static bool HasLimitRow(int32_t grade, int32_t rebirth)
    {
        const auto rows = Tables().GetDataList<Table_Breaking_limits>();
        return std::any_of(rows.begin(), rows.end(),
                           [&](const auto& row)
                           { return row->char_grade == grade && row->rebirth_grade == rebirth; });
    }

    // A faction's research board with every rune of it at the top level.
    static std::shared_ptr<Data_Affiliation> FullResearch(int32_t affiliation)
    {
        auto board = std::make_shared<Data_Affiliation>(affiliation);
        for (const auto& row : Tables().GetDataList<Table_House>())
            if (row->affiliation == affiliation)
                board->AddRuneData(row);
        // Levels are set in a second pass, when the board already holds all runes of the faction,
        // so no level is asked for a rune that hasn't been added yet.
        for (const auto& row : Tables().GetDataList<Table_House>())
            if (row->affiliation == affiliation)
                board->SetRuneLevel(row->id, Data_Affiliation::RuneMaxLevel);
        return board;
    }

    // The stage's phases against its placement rows: every wave a phase numbered from 1 in
    // order, every row a monster that is whole, each at a place of its own.
    static void ExpectPhasesWhole(const Data_Stage& stage, int32_t placementID)
    {
        // Rows of one wave needn't stand next to each other. Rows with waves 1, 2, 1, 3 become (1,
        // 2), (2, 1), (3, 1): the wave first, then its number of monsters.
        std::vector<std::pair<int32_t, int32_t>> waves; // wave, rows, in first-occurrence order
        for (const auto& row : Tables().GetDataList<Table_Stage_enemy_placement>())
        {
            if (row->stage_id != placementID)
                continue;
            auto wave =
                std::find_if(waves.begin(), waves.end(), [&](const auto& w) { return w.first == row->wave; });
            if (wave == waves.end())
                waves.emplace_back(row->wave, 1);
            else
                ++wave->second;
        }
        ASSERT_FALSE(waves.empty()) << "placement " << placementID << " has no rows";
        // The loop below takes the stage's teams by the position of each wave in this list, so a
        // different count has to end the helper here.
        ASSERT_EQ(stage.PhaseCount(), static_cast<int32_t>(waves.size()));

        // The gold is summed over all phases and compared with the stage's total at the end, so a
        // share lost in rounding shows. If 100 gold went to three monsters as 33 each, the sum
        // would be 99 and the check would fail.
        int32_t gold = 0;
        for (size_t i = 0; i < waves.size(); ++i)
        {
            const auto& [phase, team] = stage.MonsterTeams()[i];
            SCOPED_TRACE(fmt::format("phase {}", phase));
            EXPECT_EQ(phase, static_cast<int32_t>(i) + 1) << "the battle walks phases 1, 2, ... in order";
            ASSERT_TRUE(team);
            EXPECT_EQ(team->MonsterCount(), waves[i].second);
            // The set is new for each phase: two monsters of one wave may not share a place, but
            // monsters of different waves may.
            std::set<std::pair<int32_t, int32_t>> places;
            for (const auto& info : team->Monsters())
            {
                const auto& monster = *info->MonsterData;
                SCOPED_TRACE(fmt::format("monster {}", monster.ID()));
                EXPECT_GE(info->X, 0);
                EXPECT_GE(info->Z, 0);
                EXPECT_TRUE(places.emplace(info->X, info->Z).second)
                    << "two monsters at " << info->X << "." << info->Z;
                EXPECT_GE(monster.Level, 1);
                for (const auto& skill : monster.SkillList())
                    ExpectSkillWhole(*skill);
                ExpectStatsWhole(monster);
                // A new monster must begin at full health, which also ties `CurrentHp` to the
                // maximum after the stage has set her level.
                EXPECT_EQ(monster.CurrentHp, monster.MaxHp());
                gold += info->RewardGold;
            }
        }
        EXPECT_EQ(gold, stage.RewardGold) << "the monsters carry all of the stage's gold";
        EXPECT_FALSE(stage.MapName.empty());
        if (stage.BossType != Type_Boss::None)
            EXPECT_TRUE(stage.BossMonsterData());
        // An id of 0 is taken as no reward group and skips the check. For any other id an empty
        // list is a failure, since the loop over the rewards would pass without looking at
        // anything.
        if (stage.RewardTableID != 0)
        {
            EXPECT_FALSE(stage.Rewards.empty()) << "reward group " << stage.RewardTableID << " has no rows";
            for (const auto& reward : stage.Rewards)
                EXPECT_GT(reward.Count, 0) << "reward group " << stage.RewardTableID;
        }
        // Here only the table is asked whether a row with this id exists; unlike the ordinary
        // rewards, the counts aren't checked.
        if (stage.FirstRewardTableID != 0)
            EXPECT_TRUE(Tables().GetData<Table_Stage_reward>(stage.FirstRewardTableID));
    }

    // As a member of the fixture it exists before SetUp and until after TearDown, so it can record
    // everything in between.
    engine::testing::LogRecorder _log;
};

TEST_F(ContentModelsTest, EveryHeroineIsWholeFromLevelOneToHerLastGrowthStep)
{
    const auto advancements = Tables().GetDataList<Table_Advancement>();
    ASSERT_FALSE(advancements.empty());
    // The last row supplies the top level, awakening and equipment level for the whole test, which
    // relies on the rows being in rising order. `top` is a reference into a row, so `advancements`
    // has to stay alive as long as it is used.
    const Table_Advancement& top = *advancements.back();
    const auto heroines = Tables().GetDataList<Table_Character>();
    ASSERT_FALSE(heroines.empty());

    for (const auto& row : heroines)
    {
        SCOPED_TRACE(fmt::format("heroine {}", row->id));
        const std::vector<int32_t> grades = ReachableGrades(row->grade);
        // She starts at level 1 with her three trainable skills at level 1 and no rebirth, the low
        // end that the growth steps below climb from. The level limit from `top` is passed in at
        // once, because the levels are raised before `SetAwake` is called.
        auto heroine = std::make_shared<Data_Character_Valkyrie>(
            row, 1, top.max_level, 0, top.equip_enhancement, 0, 0, 0, 1, 1, 1, 0, 0, false, 0);

        // The five are two active skills, the awaken, the passive and the leader skill. An ASSERT
        // in this loop ends the whole test at this heroine, whereas a failed EXPECT lets the
        // others be checked too.
        ASSERT_EQ(heroine->SkillList().size(), 5u);
        for (const auto& skill : heroine->SkillList())
            ExpectSkillWhole(*skill);
        const std::shared_ptr<Data_Skill_Valkyrie> trained[] = {heroine->Active1Skill, heroine->Active2Skill,
                                                                heroine->AwakenSkill};
        // A maximum of at least 2 also makes sure that the training loop further down, which
        // starts at level 2, runs for each of the three skills.
        for (const auto& skill : trained)
            EXPECT_GE(skill->MaxLevel(), 2) << "skill " << skill->ID() << " cannot be trained";
        for (int32_t slot :
             {Data_Character_Valkyrie::EquipmentSlot0, Data_Character_Valkyrie::EquipmentSlot1})
        {
            auto equipment = heroine->GetEquipment(slot);
            ASSERT_TRUE(equipment);
            EXPECT_TRUE(equipment->TableData()) << "equipment slot " << slot;
        }
        EXPECT_TRUE(heroine->GetCurrentStatTable());
        ExpectStatsWhole(*heroine);
        // Every pair of grade and rebirth needs its own row: three reachable grades with, say,
        // five rebirths would need 15.
        for (int32_t grade : grades)
            for (int32_t rebirth = 1; rebirth <= Data_Character_Valkyrie::MaxRebirth; ++rebirth)
                EXPECT_TRUE(HasLimitRow(grade, rebirth))
                    << "no limit-break row for grade " << grade << " rebirth " << rebirth;
        // `GrowthWatch` accepts steps that change nothing, so this value is kept to prove at the
        // end that the growth as a whole did raise the power.
        const int32_t firstPower = heroine->Power;

        // Every growth step the game offers, one after the other; the experience bar of every
        // level below the top needs the level's experience cap.
        GrowthWatch watch(*heroine);
        for (int32_t level = 1; level <= top.max_level; ++level)
        {
            heroine->SetLevel(level);
            // The returned rate isn't used; the call is there so that a level without an
            // experience cap leaves an error line for TearDown.
            heroine->ExpRate();
            watch.Step(fmt::format("level {}", level));
        }
        // No `Step` follows directly, so the change from awakening is measured together with
        // equipment level 1. A drop reported for that step may come from either of them.
        heroine->SetAwake(top.advancement_id);
        for (int32_t level = 1; level <= top.equip_enhancement; ++level)
        {
            heroine->SetEquipmentLevel(Data_Character_Valkyrie::EquipmentSlot0, level);
            heroine->SetEquipmentLevel(Data_Character_Valkyrie::EquipmentSlot1, level);
            watch.Step(fmt::format("equipment level {}", level));
        }
        for (int32_t rebirth = 1; rebirth <= Data_Character_Valkyrie::MaxRebirth; ++rebirth)
        {
            heroine->SetRebirth(rebirth);
            watch.Step(fmt::format("rebirth {}", rebirth));
        }
        // Index 0 is her own grade, so the steps start at 1. `SetTranscend` takes the grades
        // gained, not the grade reached: for 3, 4, 5 it is called with 1 and then 2. The stats and
        // the power are refreshed by hand before the snapshot reads them.
        for (size_t step = 1; step < grades.size(); ++step)
        {
            heroine->SetTranscend(grades[step] - row->grade);
            heroine->UpdateUIStat();
            heroine->UpdatePower();
            EXPECT_TRUE(heroine->GetCurrentStatTable()) << "grade " << grades[step];
            watch.Step(fmt::format("grade {}", grades[step]));
        }
        for (const auto& skill : trained)
            for (int32_t level = 2; level <= skill->MaxLevel(); ++level)
            {
                // The level is set on the skill and not through the heroine, so her stored `Power`
                // has to be recalculated before the watch compares it.
                skill->SetLevel(level);
                heroine->UpdatePower();
                watch.Step(fmt::format("skill {} level {}", skill->ID(), level));
            }
        // The board joins last, so all the earlier steps are measured without research and its
        // whole effect lands in this one step.
        heroine->SetAffiliationData(FullResearch(row->affiliation));
        heroine->UpdatePower();
        watch.Step("full research");

        EXPECT_TRUE(heroine->IsMaxLevel());
        EXPECT_TRUE(heroine->IsMaxAwaken());
        EXPECT_TRUE(heroine->IsMaxRebirth());
        EXPECT_TRUE(heroine->IsMaxLevelAllSkills());
        EXPECT_TRUE(heroine->GetEquipment(Data_Character_Valkyrie::EquipmentSlot0)->IsMaxLevel());
        EXPECT_TRUE(heroine->GetEquipment(Data_Character_Valkyrie::EquipmentSlot1)->IsMaxLevel());
        EXPECT_EQ(static_cast<int32_t>(heroine->Grade()), grades.back());
        ExpectStatsWhole(*heroine);
        EXPECT_GT(heroine->Power, firstPower);
    }
}

TEST_F(ContentModelsTest, EveryFactionOfAHeroineHasAResearchBoardWithCosts)
{
    // The set reduces the heroines to their distinct factions, so each board is built and checked
    // once.
    std::set<int32_t> factions;
    for (const auto& row : Tables().GetDataList<Table_Character>())
        factions.insert(row->affiliation);
    for (int32_t faction : factions)
    {
        SCOPED_TRACE(fmt::format("faction {}", faction));
        Data_Affiliation board(faction);
        for (const auto& row : Tables().GetDataList<Table_House>())
            if (row->affiliation == faction)
                board.AddRuneData(row);
        // A board without pages would skip the loop below and pass untested, so at least one page
        // is demanded first.
        ASSERT_GE(board.MaxPage(), 1);
        for (int32_t page = 1; page <= board.MaxPage(); ++page)
        {
            const auto* runes = board.GetRunes(page);
            ASSERT_TRUE(runes) << "pages are numbered from 1 without gaps; page " << page << " has no runes";
            // Places are compared per page and as exact floats: the same place on another page is
            // allowed, and two places that differ only slightly count as two.
            std::set<std::pair<float, float>> places;
            for (const auto& rune : *runes)
            {
                SCOPED_TRACE(fmt::format("rune {}", rune->TableDataID()));
                const engine::Vector2 place = rune->Pos();
                EXPECT_TRUE(places.emplace(place.x, place.y).second) << "two runes at one place";
                EXPECT_NE(rune->Attribution(), Type_Attribution::None);
                EXPECT_GT(rune->NextStat(), 0);
                // Every level below the top costs gold to raise.
                for (int32_t level = 0; level < Data_Affiliation::RuneMaxLevel; ++level)
                {
                    rune->Level = level;
                    EXPECT_GT(rune->UpgardeGold(), 0) << "raising level " << level << " costs nothing";
                }
            }
        }
    }
}

TEST_F(ContentModelsTest, EveryMonsterIsWhole)
{
    const auto enemies = Tables().GetDataList<Table_Enemy>();
    ASSERT_FALSE(enemies.empty());
    for (const auto& row : enemies)
    {
        SCOPED_TRACE(fmt::format("monster {}", row->id));
        auto monster = std::make_shared<Data_Character_Monster>(row, 1, 1, "", "");
        EXPECT_GT(row->skill_id, 0) << "a monster without a first skill has no card to play";
        // Each comparison counts as 0 or 1, so the ids 10, 0, 30 give an expected list of two
        // skills. An id of 0 or less stands for no skill.
        const auto skills =
            static_cast<size_t>((row->skill_id > 0) + (row->skill2_id > 0) + (row->special_skill_id > 0));
        EXPECT_EQ(monster->SkillList().size(), skills);
        for (const auto& skill : monster->SkillList())
            ExpectSkillWhole(*skill);
        ExpectStatsWhole(*monster);
        EXPECT_EQ(monster->CurrentHp, monster->MaxHp());
        // Being above zero isn't enough, since infinity would pass that test; `isfinite` rules it
        // out for the scales and the touch size.
        EXPECT_TRUE(std::isfinite(monster->Scale()) && monster->Scale() > 0.0f);
        EXPECT_TRUE(std::isfinite(monster->ConditionScale()) && monster->ConditionScale() > 0.0f);
        const engine::Vector2 touch = monster->GetCollisionSizeRate();
        EXPECT_TRUE(std::isfinite(touch.x) && touch.x > 0.0f && std::isfinite(touch.y) && touch.y > 0.0f);
    }
}

TEST_F(ContentModelsTest, EveryStageBuildsEveryPhaseAndEveryKindHasAStage)
{
    // All four loops below add to this one set, and the check at the end reads it. That check also
    // catches an empty table, whose loop would otherwise pass without building a stage.
    std::set<Type_Stage> kinds;

    for (const auto& row : Tables().GetDataList<Table_Stage>())
    {
        SCOPED_TRACE(fmt::format("stage {}", row->id));
        Data_Stage stage(row->id, "", 0);
        EXPECT_GT(stage.StagePower, 0);
        ExpectPhasesWhole(stage, row->stage_enemy_data);
        kinds.insert(stage.StageType);
    }

    std::map<int32_t, int32_t> floors; // tower, floors so far: the tower model counts them in row order
    for (const auto& row : Tables().GetDataList<Table_Stage_tower_list>())
    {
        SCOPED_TRACE(fmt::format("tower floor {}", row->id));
        // A tower not seen before starts at 0 in the map, so its first row becomes floor 1. Rows
        // with `st_floor` 1, 1, 2, 1 get the floor numbers 1, 2, 1, 3.
        Data_Stage_Tower floor(++floors[row->st_floor], row, "");
        EXPECT_GT(floor.StagePower, 0);
        ExpectPhasesWhole(floor, row->enemy_id);
        kinds.insert(floor.StageType);
    }

    for (const auto& row : Tables().GetDataList<Table_Guild_raid_info>())
    {
        SCOPED_TRACE(fmt::format("guild raid stage {}", row->id));
        Data_Stage_GuildRaid raid(row->stage_id, row, "");
        EXPECT_GT(raid.StagePower, 0);
        EXPECT_FALSE(raid.Boss_Resource.empty());
        ExpectPhasesWhole(raid, row->enemy_palcement_id);
        kinds.insert(raid.StageType);
    }

    // Story battles: the stage from its placement (a story battle whose enemy moves first has
    // the power 10,000,000), and the four heroines the battle gives the player, fully awakened,
    // each with the extra passive skill the row names in place of her own.
    for (const auto& row : Tables().GetDataList<Table_Stage_story>())
    {
        SCOPED_TRACE(fmt::format("story battle {}", row->id));
        Data_Stage stage(row->stage_enemy_placement_id, row->stage_set_map,
                         row->stage_set_turn_frist != 0 ? 10000000 : 0, row->stage_set_lv,
                         row->stage_set_skill_lv, 0, Type_Stage::StoryStage);
        ExpectPhasesWhole(stage, row->stage_enemy_placement_id);
        kinds.insert(stage.StageType);

        const std::tuple<int32_t, std::string, int32_t> members[] = {
            {row->tavren_set_1_id, row->tavren_set_1_slot, row->tavren_set_1_passive_add},
            {row->tavren_set_2_id, row->tavren_set_2_slot, row->tavren_set_2_passive_add},
            {row->tavren_set_3_id, row->tavren_set_3_slot, row->tavren_set_3_passive_add},
            {row->tavren_set_4_id, row->tavren_set_4_slot, row->tavren_set_4_passive_add}};
        std::set<std::pair<int32_t, int32_t>> places;
        for (const auto& [id, slot, passive] : members)
        {
            SCOPED_TRACE(fmt::format("heroine {}", id));
            auto data = Tables().GetData<Table_Character>(id);
            ASSERT_TRUE(data);
            auto heroine = std::make_shared<Data_Character_Valkyrie>(
                data, row->tavren_set_lv, row->tavren_set_lv, 0, row->tavren_set_equipment_grade, 0,
                row->tavren_set_rebirth_grade, 5, row->tavren_set_skill_lv, row->tavren_set_skill_lv,
                row->tavren_set_skill_lv, 0, 0, true, 0);
            // The passive is replaced before `SkillList` is read, so the checks below cover the
            // skill she really brings into the battle.
            heroine->PassiveSkill->SetSkillID(passive);
            for (const auto& skill : heroine->SkillList())
                ExpectSkillWhole(*skill);
            ExpectStatsWhole(*heroine);
            // The slot text is turned into coordinates first and those are compared, so two
            // different spellings of one place still collide.
            const Data_Formation::PlaceInfo place(slot);
            EXPECT_TRUE(places.emplace(place.X, place.Z).second) << "two heroines at " << slot;
        }
    }

    for (Type_Stage kind :
         {Type_Stage::Beginner, Type_Stage::Expert, Type_Stage::Veteran, Type_Stage::GuildRequest,
          Type_Stage::Astron, Type_Stage::Tower, Type_Stage::GuildRaid, Type_Stage::StoryStage})
        EXPECT_TRUE(kinds.count(kind)) << "no stage of kind " << EnumToString(kind);
}

TEST_F(ContentModelsTest, EveryFormationPlacesFourSlotsAndHasItsEffect)
{
    const auto levels = Tables().GetDataList<Table_Formation_exp>();
    ASSERT_FALSE(levels.empty());
    const auto formations = Tables().GetDataList<Table_Formation_Info>();
    ASSERT_FALSE(formations.empty());
    for (const auto& row : formations)
    {
        SCOPED_TRACE(fmt::format("formation {}", row->id));
        for (const auto& level : levels)
        {
            Data_Formation formation(row, level->level, 0);
            formation.ExpRate();
            // Any value other than 1 is read as an enemy effect here; the check on `apply_type`
            // below rejects values that are neither 1 nor 2.
            const bool allies = row->apply_type == 1;
            const Type_Attribution effect =
                allies ? formation.AllyAttribution() : formation.EnemyAttribution();
            const int32_t value =
                allies ? formation.AllyAttributionValue() : formation.EnemyAttributionValue();
            EXPECT_TRUE(row->apply_type == 1 || row->apply_type == 2) << "apply type " << row->apply_type;
            // The range from 1 to `StatCount - 1` is the same one the stat helpers walk, so the
            // effect must name a stat that fighters have.
            EXPECT_GE(static_cast<int32_t>(effect), 1) << "level " << level->level;
            EXPECT_LT(static_cast<int32_t>(effect), Data_Character::StatCount) << "level " << level->level;
            // A formation may lower its stat (a negative value at level 1); the panel signs the
            // value by the level-1 value, so every level keeps that sign and none is without effect.
            EXPECT_NE(row->defalut_value, 0);
            // The product is positive only when both values have the same sign and neither is 0:
            // -12 with a first value of -5 gives 60, while 12 with -5 gives -60 and fails. The
            // cast keeps large values from overflowing 32 bits.
            EXPECT_GT(static_cast<int64_t>(value) * row->defalut_value, 0) << "level " << level->level;
        }

        // Places and aggro are checked once per formation, at level 1. Both counts are asserted
        // first because the loop below indexes by slot.
        Data_Formation formation(row, 1, 0);
        ASSERT_EQ(formation.PlaceCount(), TeamSlotCount);
        ASSERT_EQ(formation.Aggros.size(), static_cast<size_t>(TeamSlotCount));
        std::set<std::pair<int32_t, int32_t>> places;
        for (int32_t slot = 0; slot < TeamSlotCount; ++slot)
        {
            auto place = formation.GetPlaceInfo(slot);
            ASSERT_TRUE(place);
            EXPECT_GE(place->X, 0) << "slot " << slot;
            EXPECT_GE(place->Z, 0) << "slot " << slot;
            EXPECT_TRUE(places.emplace(place->X, place->Z).second) << "two slots at one place, slot " << slot;
            EXPECT_GT(formation.Aggros[static_cast<size_t>(slot)], 0) << "slot " << slot;
        }
    }
}

// Every raid season of the content builds its stages through the raid model, each with the
// phases a raid battle has.
TEST_F(ContentModelsTest, EveryRaidSeasonBuildsItsStagesWithEveryPhase)
{
    const auto seasons = Tables().GetDataList<Table_Guild_raid_season_info>();
    ASSERT_FALSE(seasons.empty());
    for (const auto& season : seasons)
    {
        SCOPED_TRACE(fmt::format("raid season {}", season->id));
        Data_GuildRaid raid;
        // The season is set with no progress and empty lists, so the stages and both reward lists
        // that are checked below have to come from the content.
        raid.Set(season->id, 0, {}, {});
        const auto stages = raid.Stages();
        ASSERT_FALSE(stages.empty()) << "the season has no raid stages";
        for (const auto& stage : stages)
        {
            SCOPED_TRACE(fmt::format("stage level {}", stage->Level));
            for (int32_t phase = 1; phase <= Data_GuildRaid::PhaseCount; ++phase)
                EXPECT_TRUE(stage->GetPhaseMonsterTeam(phase)) << "no monsters in phase " << phase;
            EXPECT_TRUE(stage->IsLastPhase(Data_GuildRaid::MaxPhase));
        }
        EXPECT_FALSE(raid.PersonalRewardList().empty());
        EXPECT_FALSE(raid.GuildRewardList().empty());
    }
}

// A maze battle reaches its last phase on every level, whatever the draw of monster sets.
TEST_F(ContentModelsTest, EveryMazeLevelPreparesAllSixPhases)
{
    const auto levels = Tables().GetDataList<Table_Stage_maze>();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels)
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            SCOPED_TRACE(fmt::format("maze level {}, seed {}", level->id, seed));
            // Each pass sets its own seed, so its draw doesn't depend on the passes before it. A
            // failure names level and seed, and those two are enough to repeat it alone.
            ModelRandom::SetSeed(seed);
            Data_Maze maze(false);
            Network::DungeonInfo info;
            // The dungeon info counts levels from 0 while the rows count from 1, so row 1 is sent
            // as level 0. The assertion below proves that the model finds its way back to the same
            // row.
            info.level = level->id - 1;
            maze.SetDungeonInfo(info);
            ASSERT_EQ(maze.StageTable(), level);
            // The phases are prepared on a copy, so the test also covers whether `Copy` carries
            // over what `StageReady` needs.
            auto copy = maze.Copy();
            copy->StageReady();
            for (int32_t phase = 1; phase <= Data_Maze::PhaseCount; ++phase)
                EXPECT_TRUE(copy->GetPhaseMonsterTeam(phase)) << "no monsters in phase " << phase;
        }
}

// A new guild is at level 1; each level's end is where the next begins, up to the last.
TEST_F(ContentModelsTest, GuildLevelsFollowTheirTotalExperience)
{
    const auto rows = Tables().GetDataList<Table_Guild_exp>();
    ASSERT_GE(rows.size(), 2u);
    Data_Guild guild;
    guild.SetTotalExp(0);
    EXPECT_EQ(guild.Level(), 1);
    EXPECT_EQ(guild.MaxLevel(), rows.back()->level);
    // The running start of the current level. If level 1 needs 100 and level 2 needs 150, it is 0,
    // then 100, and the totals in the rows must read 100 and 250; at 249 the guild is still at
    // level 2.
    int32_t begins = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(fmt::format("level {}", row->level));
        guild.SetTotalExp(begins);
        EXPECT_EQ(guild.Level(), row->level) << "at the experience where the level begins";
        // The last level has no next one to lead into, so only its beginning is checked here and
        // the experience far beyond it after the loop.
        if (row->level != rows.back()->level)
        {
            EXPECT_EQ(row->guild_total_exp, begins + row->account_exp_maximum);
            guild.SetTotalExp(row->guild_total_exp - 1);
            EXPECT_EQ(guild.Level(), row->level) << "just before its end";
        }
        begins = row->guild_total_exp;
    }
    guild.SetTotalExp(begins + 1000000);
    EXPECT_EQ(guild.Level(), guild.MaxLevel());
}

// On the real clock, not a fake one: an arena season, a raid season and at least one event
// run today, so a client started now shows neither the arena nor the raid in maintenance.
TEST_F(ContentModelsTest, SeasonsAndEventsRunToday)
{
    // This test depends on the day it runs: it can start to fail without any change to code or
    // content once the dates in the tables have passed.
    Data_PvPSeasonInfo arena;
    EXPECT_TRUE(arena.UpdateInfo());
    EXPECT_FALSE(arena.IsMaintenance()) << "no arena season runs today";

    Data_GuildRaidSeasonInfo raid;
    EXPECT_TRUE(raid.UpdateDate());
    EXPECT_FALSE(raid.IsMaintenance()) << "no raid season runs today";
    EXPECT_GT(raid.SeasonReminingMinute(), 0);

    int running = 0;
    for (const auto& row : Tables().GetDataList<Table_Event_info>())
    {
        // A row without dates is open whenever it is listed.
        if (row->event_startdate.empty() && row->event_enddate.empty())
            continue;
        // Rows with at least one date get here, and the event's own `IsActive` decides whether
        // they run. Undated rows were skipped because they would count on any day and hide that no
        // dated event is running.
        EventController::GameEventInfo event;
        event.EventInfo.from = row->event_startdate;
        event.EventInfo.until = row->event_enddate;
        running += event.IsActive() ? 1 : 0;
    }
    EXPECT_GE(running, 1) << "no event runs today";
}

} // namespace
