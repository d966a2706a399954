// The condition lines of the game log for a scripted sequence on two heroines, against a
// stored file (without the time of each line).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/testing/ConditionTestSupport.h"
#include "buildpaths/BuildPaths.h"

namespace
{

using namespace battle_testing;
using Tag = LogManager::Tag;

class ConditionLogTest : public ConditionTest
{
};

TEST_F(ConditionLogTest, AScriptedSequenceWritesTheStoredLines)
{
    BattleCharacter* hana = Heroine(30, 1000);
    BattleCharacter* duo = Heroine(31, 800);
    // Drops what the setup logged, so that the comparison starts with the first posted condition.
    ClearGameLog();

    Post(std::make_shared<Msg_BattleCharacterCondition_Control>("", C::stun, duo, hana, false, 1,
                                                                std::nullopt));
    Post(Shield(hana, C::shield_damage, 100));
    // The hit takes 30 of 100 HP, so the shield stays with 70 and does not end.
    Controller(hana).GetShield(C::shield_damage)->front()->Damage_Shiled("Duo", Type_Attack::Physical, 30);
    Controller(hana).CheckRemoveCondition();
    Post(Dot(duo, C::poison_dot, 20, 1, false, hana));
    TurnEnd();
    Post(Stat(hana, C::attack_down, 1000, 2, "", false, duo));
    Post(Clear(hana, C::clear_debuff));
    Post(Posture(hana, C::provocation, 0, 2));
    Post(Posture(duo, C::provocation, 0, 2));
    Post(Posture(duo, C::sneak, 0, 2));
    Post(Stat(duo, C::attack_up, 1000, 2));

    std::ostringstream actual;
    // Lines with other tags are left out. The last line gets a newline too, so the stored file
    // must end with one.
    for (const std::string& line : GameLog({Tag::CONDITION, Tag::CONDITION_READY}))
        actual << line << '\n';
    const std::string path = std::string(GC_SOURCE_DIR) + "/src/battle/testdata/conditions.golden";
    std::ifstream stored(path, std::ios::binary);
    // Stops with the path when the file cannot be opened, rather than comparing against an empty
    // text.
    ASSERT_TRUE(stored) << path;
    std::ostringstream expected;
    expected << stored.rdbuf();
    EXPECT_EQ(actual.str(), expected.str());
    // The poison's value is plain HP: one turn end takes 20 from 800.
    EXPECT_EQ(duo->CurrentHp(), 780);
}

} // namespace
