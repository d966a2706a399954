// The skill value table: typing of values, the lines that reach an object, and the values
// of a card skill's graph object.

#include <gtest/gtest.h>

#include "battle/cards/graph/BoltMacro_SkillEditor.h"
#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "engine/graph/GraphVariables.h"

namespace
{

using namespace cards_testing;
using engine::graph::Value;
using Info = CharacterSkillValueInfo;

TEST(SkillValueTyping, TextsTypeAsTheTableSays)
{
    const auto statCurrent = engine::graph::ToValue(Type_SkillEditor_StatType::StatType_Current);
    const struct
    {
        const char* text;
        std::optional<Value> expected; // nullopt: text only, no graph variable
    } cases[] = {
        {"12", Value(12)},
        {"-3", Value(-3)},
        {" 7 ", Value(7)},
        {"1.5", Value("1.5")},               // no float: stays text
        {"4294967296", Value("4294967296")}, // past 32 bits
        {"True", Value(true)},
        {"true", Value("true")},
        {"StatType_Current", statCurrent},
        {"stattype_current", statCurrent}, // names ignore case
        {"Target_Enemy", engine::graph::ToValue(Type_SkillEditor_Target::Target_Enemy)},
        {"StatType_Nowhere", Value()},     // a missing value
        {"Dash_1", std::nullopt},          // an unlisted prefix
        {"hello", Value("hello")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::optional<Value> typed = Info::Typed(c.text);
        ASSERT_EQ(typed.has_value(), c.expected.has_value());
        if (typed)
            EXPECT_EQ(typed->DebugText(), c.expected->DebugText());
    }
}

TEST(SkillValueTyping, LinesReachEveryObjectWhoseNameHoldsTheirKey)
{
    const std::string table = "mob_1,Rate,150\r\n"
                              "mob_10,Hits,3\n"
                              "mob_101,Rate,999\n" // a name is held once: the first line wins
                              "short,line\n"
                              "\n"
                              "mob_101,After,1\n"; // after the first empty line: never read
    Info a;
    a.Load(table, "mob/mob_101", nullptr);
    EXPECT_EQ(a.GetValue("Rate"), "150");
    EXPECT_EQ(a.GetValue("Hits"), "3");
    EXPECT_EQ(a.GetValue("After"), "");
    Info b;
    b.Load(table, "mob/mob_111", nullptr); // holds only "mob_1"
    EXPECT_EQ(b.Values().size(), 1u);
    b.Load(table, "", nullptr); // an empty filter changes nothing
    EXPECT_EQ(b.Values().size(), 1u);
}

class SkillValueTest : public SkillGraphTest
{
};

TEST_F(SkillValueTest, CardSkillObjectsGetTheirValuesAsGraphVariables)
{
    Graph("mob_101", R"({"format": 1, "events": {}})");
    Graph("mob_109", R"({"format": 1, "events": {}})");
    SkillValues("mob_101,Damage_Rate,15000\nmob_101,Side,Target_Enemy\nmob_109,Damage_Rate,20000\n");
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    const auto* variables = SkillHost(unit).GetSkillObject(101)->GetComponent<engine::graph::GraphVariables>();
    ASSERT_NE(variables, nullptr);
    ASSERT_NE(variables->Get("Damage_Rate"), nullptr);
    EXPECT_EQ(*variables->Get("Damage_Rate")->IfInt(), 15000);
    EXPECT_NE(variables->Get("Side"), nullptr);
    EXPECT_EQ(*SkillHost(unit).GetSkillObject(109)->GetComponent<engine::graph::GraphVariables>()->Get("Damage_Rate")->IfInt(),
              20000);
    const auto* editor = SkillHost(unit).GetSkillObject(101)->GetComponent<BoltMacro_SkillEditor>();
    // Lines keyed exactly by the object's name are replaced; the others stay.
    EXPECT_EQ(editor->GetSaveText(), "mob_101,Damage_Rate,15000\nmob_101,Side,Target_Enemy\nmob_109,Damage_Rate,20000\n"
                                     "mob/mob_101,Damage_Rate,15000\nmob/mob_101,Side,Target_Enemy");
    EXPECT_EQ(editor->GetArrayData().size(), 5u + 3u);
}

// The table is read once for the units of a battle, but a table that changed (a download)
// reaches the objects made after it, and none made before.
TEST_F(SkillValueTest, ObjectsMadeAfterTheTableChangedGetTheNewValues)
{
    Graph("mob_101", R"({"format": 1, "events": {}})");
    SkillValues("mob_101,Damage_Rate,15000\n");
    const auto rate = [&](BattleCharacter* unit) {
        const auto* variables = SkillHost(unit).GetSkillObject(101)->GetComponent<engine::graph::GraphVariables>();
        return variables->Get("Damage_Rate") ? *variables->Get("Damage_Rate")->IfInt() : -1;
    };
    BattleCharacter* first = Unit(3, CharacterGroupID::Monster);
    BattleCharacter* second = Unit(3, CharacterGroupID::Monster);
    SkillValues("mob_101,Damage_Rate,30000\n");
    AssetBundleManager::Instance().UnloadAssetBunlde("data"); // as a download's reload does
    BattleCharacter* third = Unit(3, CharacterGroupID::Monster);
    EXPECT_EQ(rate(first), 15000);
    EXPECT_EQ(rate(second), 15000);
    EXPECT_EQ(rate(third), 30000);
}

// Fault: a table that does not decipher to text counts as empty, with one error line.
TEST_F(SkillValueTest, AnUndecipherableTableGivesNoValues)
{
    Graph("mob_101", R"({"format": 1, "events": {}})");
    SkillValues("bm90IGEgdGFibGUgYXQgYWxs", false); // Base64, but not of the content key's cipher
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    EXPECT_EQ(SkillHost(unit).GetSkillObject(101)->GetComponent<engine::graph::GraphVariables>()->Count(), 0u);
    ASSERT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
    EXPECT_NE(GameLog(LogManager::Tag::ERROR)[0].find("Skill_values"), std::string::npos);
}

} // namespace
