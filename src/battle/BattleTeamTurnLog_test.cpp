#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "battle/testing/BattleSceneTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "engine/Random.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using Tag = LogManager::Tag;

class TeamTurnLogTest : public BattleSceneTest
{
};

// Four heroine cards against a phase of two monsters, each card one blow through the hit and
// damage rolls: the battle lines of the team turn are the stored ones, draw for draw.
TEST_F(TeamTurnLogTest, AScriptedTeamTurnWritesTheStoredBattleLines)
{
    engine::Random::Current().Seed(7);
    const auto stage = Stage(200);
    Ready(Team({1000, 1000, 1000, 1000}), stage);
    EnterPhase(stage, 1);
    Send(ID::Event_Battle_Encounter);
    RunFrames(1);
    ScriptBlows(400);
    const auto heroes = Units(G::Ally);
    const auto monsters = Units(G::Monster);
    ASSERT_EQ(heroes.size(), 4u);
    ASSERT_EQ(monsters.size(), 2u);
    const engine::Ref<BattleCharacter> survivor(monsters[1]);
    Record({ID::Event_Battle_EndTeamTurn});
    ClearGameLog();

    hand->Select({MakeCard(heroes[0], 101, Type_Skill::Active, monsters[0]),
                  MakeCard(heroes[1], 101, Type_Skill::Active, monsters[0]),
                  MakeCard(heroes[2], 101, Type_Skill::Active, monsters[1]),
                  MakeCard(heroes[3], 101, Type_Skill::Active, monsters[0])});
    ASSERT_TRUE(RunUntil(600, [this] { return !recorder->Messages().empty(); }))
        << ::testing::PrintToString(GameLog({Tag::DAMAGE, Tag::DEAD, Tag::TURN, Tag::CARD_SELECTION}));

    std::ostringstream actual;
    for (const std::string& line : GameLog({Tag::DAMAGE, Tag::DEAD, Tag::TURN}))
        actual << line << '\n';
    const std::string path = std::string(GC_SOURCE_DIR) + "/src/battle/testdata/team_turn.golden";
    std::ifstream stored(path, std::ios::binary);
    ASSERT_TRUE(stored) << path << "\n" << actual.str();
    std::ostringstream expected;
    expected << stored.rdbuf();
    EXPECT_EQ(actual.str(), expected.str());
    // Units are held by handle: a dead unit's object may be gone by now.
    EXPECT_EQ(registry->DeathList(G::Monster).size(), 1u);
    ASSERT_TRUE(survivor);
    EXPECT_FALSE(survivor->IsDead);
}

} // namespace
