/*
 * Tests the shared skill model and its heroine and monster variants against small tables written
 * out as CSV text. A fixture loads the same tables and texts before each test and then clears the
 * log, so a test can compare the error lines that its own calls cause. The tests cover values per
 * rank, row lookups, a missing row, levels with their costs, and the filling and cutting of texts.
 * Many of them run a list of cases through the same checks and attach the case to the failure
 * message.
 */
#include "model/Data_Skill.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Skill_Monster.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Skill_values.h"

namespace
{

class DataSkillTest : public ::testing::Test
{
protected:
    DataSkillTest()
    {
        // Skill 10 has lists of different lengths, cut at "#": three types, two conditions, no AI
        // condition, two target flags and one card flag. Rising ranks therefore run past the
        // columns at different points. Skill 11 has a condition that is no number, and skill 12
        // leaves nearly all columns empty.
        tables.Set<Table_Skill_info>(
            "id,skill_type,condition_type,ai_condition_type,each_select,end_coerce_use,skill_name,skill_explication,"
            "skill_lv_up_value,skill_prefab_name,skill_card_image,skill_icon_image,generate_value\n"
            "10,1#1#5,2#3,,0#1,1,name_10,expl_10_,lvup_10,fxa_slash_01,card_10,icon_10,30\n"
            "11,2,x#4,,,,name_11,expl_11,,fxb_heal,card_11,icon_11,5\n"
            "12,,,,,,,,,nounderscore,,,0\n");
        tables.Set<Table_Basic_skill>("skill_level,needitem_id,needitem_count,gold\n"
                                      "1,501,2,100\n"
                                      "2,502,4,200\n"
                                      "3,0,0,0\n");
        // Level 5 is free and stands before a paid level 4, so neither the last row (4) nor the
        // first free one (2) gives the expected maximum of 5.
        tables.Set<Table_Awakening_skill>("skill_level,needitem_id,needitem_count,gold\n"
                                          "1,601,1,1000\n"
                                          "2,0,0,0\n"
                                          "5,0,0,0\n"
                                          "4,0,0,900\n");
        // The first graph has a second base value with an empty growth, which must leave its
        // placeholder alone. The second graph has a complete plain pair but only the base of the
        // numbered pair, which forces the fallback.
        tables.Set<Table_Skill_values>("char_key,bolt_key,value\n"
                                       "fxa_slash_01,스킬 기본 값_1,1500\n"
                                       "fxa_slash_01,스킬 성장 값_1,100\n"
                                       "fxa_slash_01,스킬 기본 값_2,2000\n"
                                       "fxa_slash_01,스킬 성장 값_2,\n"
                                       "fxa_slash_01,지속 시간_1,15000\n"
                                       "fxa_slash_01,성장 시간_1,5000\n"
                                       "fxb_heal,스킬 기본 값,800\n"
                                       "fxb_heal,스킬 성장 값,50\n"
                                       "fxb_heal,스킬 기본 값_1,900\n");
        tables.Load();
        // Each entry is a key, a tab and a text, ended by a line feed. The level-up text therefore
        // writes its inner break as a backslash and an n, which the test of the level-up text
        // expects to come back as two lines.
        tables.UseTexts("name_10\tSlash\n"
                        "expl_10_1\tDeal @3@ damage, @7@ more\n"
                        "expl_10_2\tno placeholders\n"
                        "expl_11\tHeal @5@\n"
                        "lvup_10\tLv2#+5%\\nLv3#+10%\n");
        // Drops whatever loading the tables wrote, so that tests see only their own lines.
        log.Clear();
    }

    // Keeps the order of logging and skips other log types, because tests compare the whole list
    // at once.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.type == engine::LogType::Error)
                errors.push_back(line.message);
        return errors;
    }

    // Members are constructed in the order of declaration, so the recorder already exists when the
    // tables are set up.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

TEST_F(DataSkillTest, PerRankValues)
{
    using Errors_ = std::vector<std::string>;
    Data_Skill skill(1, Type_Skill::Active, 10, 0, 1, nullptr);
    const struct
    {
        // Ranks count from 1. Rank 0 gives the defaults without an error, while a rank beyond a
        // column that has values gives the default and an error.
        int32_t rank;
        Type_SkillAttribution attribution;
        Type_SkillCondition condition;
        Type_AIMacro_SkillCondition ai; // empty column: the default without a line
        bool needTarget, remaining;
        // Each message names the method, then the number of values in the column and the rank
        // asked for: "IsUseRemainingCard:1/2" means one value, rank 2.
        Errors_ errors;
    } cases[] = {
        {0, Type_SkillAttribution::None, Type_SkillCondition::Attack, Type_AIMacro_SkillCondition::attack, false,
         false, {}},
        {1, Type_SkillAttribution::Attack, Type_SkillCondition::Buff, Type_AIMacro_SkillCondition::attack, false, true,
         {}},
        {2, Type_SkillAttribution::Attack, Type_SkillCondition::Debuff, Type_AIMacro_SkillCondition::attack, true,
         false, {"IsUseRemainingCard:1/2"}},
        {3, Type_SkillAttribution::Awaken, Type_SkillCondition::Attack, Type_AIMacro_SkillCondition::attack, false,
         false, {"GetSkillCondition:2/3", "CheckNeedTarget:2/3", "IsUseRemainingCard:1/3"}},
        {4, Type_SkillAttribution::None, Type_SkillCondition::Attack, Type_AIMacro_SkillCondition::attack, false,
         false,
         {"GetSkillAttribution:3/4", "GetSkillCondition:2/4", "CheckNeedTarget:2/4", "IsUseRemainingCard:1/4"}},
    };
    for (const auto& c : cases)
    {
        // The log is emptied for each rank, as the expected errors follow the order of the five
        // calls below.
        log.Clear();
        EXPECT_EQ(skill.GetSkillAttribution(c.rank), c.attribution) << c.rank;
        EXPECT_EQ(skill.GetSkillCondition(c.rank), c.condition) << c.rank;
        EXPECT_EQ(skill.GetAISkillCondition(c.rank), c.ai) << c.rank;
        EXPECT_EQ(skill.CheckNeedTarget(c.rank), c.needTarget) << c.rank;
        EXPECT_EQ(skill.IsUseRemainingCard(c.rank), c.remaining) << c.rank;
        EXPECT_EQ(Errors(), c.errors) << c.rank;
    }
    EXPECT_EQ(skill.GetSkillTypeIconName(1), "ui_card_type_attack");
    // Rank 3 has the awaken attribution, which has a long icon name but no short one.
    EXPECT_EQ(skill.GetSkillTypeLongIconName(3), "icon_skill_ui_awaken");
    EXPECT_EQ(skill.GetSkillTypeIconName(3), std::nullopt);
}

TEST_F(DataSkillTest, AValueThatIsNoNumberGivesTheDefault)
{
    Data_Skill skill(1, Type_Skill::Active, 11, 0, 1, nullptr);
    // The condition column is "x#4": the unreadable first piece falls back to the default, and the
    // second is still read as 4. Only the first call logs an error.
    EXPECT_EQ(skill.GetSkillCondition(1), Type_SkillCondition::Attack);
    EXPECT_EQ(skill.GetSkillCondition(2), Type_SkillCondition::Recovery);
    EXPECT_EQ(log.Count("GetSkillCondition", engine::LogType::Error), 1u);
}

TEST_F(DataSkillTest, RowReadingsAndMacroPath)
{
    Data_Skill_Valkyrie skill(1, Type_Skill::Active, 10, 0, 1, nullptr);
    EXPECT_EQ(skill.ID(), 10);
    EXPECT_EQ(skill.Name(), "Slash");
    EXPECT_EQ(skill.NameKey(), "name_10");
    EXPECT_EQ(skill.MacroName(), "fxa_slash_01");
    // The folder is the part before the first underscore, so "fxa_slash_01" lies in "fxa".
    EXPECT_EQ(skill.MacroPath(), "fxa/fxa_slash_01");
    EXPECT_EQ(skill.GenerateValue(), 30);
    EXPECT_EQ(skill.Image_Card(), "card_10");
    EXPECT_EQ(Data_Skill_Monster(1, Type_Skill::Active, 11, 0, 1, nullptr).Image_IconName(), "icon_11");
    // A name without an underscore serves as both folder and file name.
    EXPECT_EQ(Data_Skill(1, Type_Skill::Active, 12, 0, 1, nullptr).MacroPath(), "nounderscore/nounderscore");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DataSkillTest, ASkillIdWithoutRowIsLoggedOnceAndAnswersDefaults)
{
    // The arguments return in the checks below: 7 and 999 in the log line, 1 as the skill index
    // and 3 as the level.
    Data_Skill_Valkyrie skill(7, Type_Skill::Active, 999, 1, 3, nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Data_Skill NULL :7/999"});
    EXPECT_TRUE(skill.Empty());
    EXPECT_EQ(skill.ID(), 0);
    EXPECT_EQ(skill.Name(), std::nullopt);
    EXPECT_EQ(skill.NameKey(), std::nullopt);
    EXPECT_EQ(skill.Explication(), std::nullopt);
    EXPECT_EQ(skill.Image_Card(), std::nullopt);
    EXPECT_EQ(skill.GetSkillCondition(1), Type_SkillCondition::Attack);
    EXPECT_EQ(skill.GetSkillExplication(1), std::nullopt);
    EXPECT_EQ(skill.ConvertEffectValue(2, "@0@"), "@0@");
    auto copy = skill.Copy();
    // Copy returns a pointer to the base class, so the cast proves that the copy kept its derived
    // type.
    EXPECT_NE(std::dynamic_pointer_cast<Data_Skill_Valkyrie>(copy), nullptr);
    EXPECT_EQ(copy->SkillIndex(), 1);
    EXPECT_EQ(copy->Level, 3);
    EXPECT_EQ(Errors().size(), 1u); // the copy binds no row again
}

TEST_F(DataSkillTest, LevelsAndCostsByKind)
{
    // The skill id is 10 throughout, so the type alone selects the cost table. An awaken skill at
    // level 7 is past the maximum of 5 yet not at it, since only equality counts; for the same
    // reason a leader skill at level 0 is at its maximum of 0 and a passive one at level 1 is not.
    const struct
    {
        Type_Skill type;
        int32_t level;
        int32_t maxLevel, itemID, itemCount, gold;
        bool isMax;
    } cases[] = {
        {Type_Skill::Active, 1, 3, 501, 2, 100, false},
        {Type_Skill::Active, 3, 3, 0, 0, 0, true},
        {Type_Skill::Awaken, 1, 5, 601, 1, 1000, false}, // the last row without gold, not the highest level
        {Type_Skill::Awaken, 7, 5, 0, 0, 0, false},
        {Type_Skill::Leader, 0, 0, 0, 0, 0, true},
        {Type_Skill::Passive, 1, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        Data_Skill_Valkyrie skill(1, c.type, 10, 0, c.level, nullptr);
        EXPECT_EQ(skill.MaxLevel(), c.maxLevel) << EnumToString(c.type) << c.level;
        EXPECT_EQ(skill.NextLevel_RequiredItemID(), c.itemID) << EnumToString(c.type) << c.level;
        EXPECT_EQ(skill.NextLevel_RequiredItemCount(), c.itemCount) << EnumToString(c.type) << c.level;
        EXPECT_EQ(skill.NextLevel_RequiredGold(), c.gold) << EnumToString(c.type) << c.level;
        EXPECT_EQ(skill.IsMaxLevel(), c.isMax) << EnumToString(c.type) << c.level;
    }
    // The monster class does not override IsMaxLevel, so this is the base answer: false at level
    // 3, where the active heroine skill above is at its maximum.
    EXPECT_FALSE(Data_Skill_Monster(1, Type_Skill::Active, 10, 0, 3, nullptr).IsMaxLevel());
}

TEST_F(DataSkillTest, EffectValuesFillThePlaceholders)
{
    const struct
    {
        int32_t skillID, level;
        const char* text;
        const char* result;
    } cases[] = {
        {10, 1, "Lv @0@", "Lv 1"},
        {10, 1, "@2_1@%", "15%"},          // growth × 0 at level 1
        {10, 3, "@2_1@% and @2_1@%", "17% and 17%"}, // 1500 + 100 × 2, every occurrence
        {10, 3, "@1@ turns", "@1@ turns"}, // the cool time is not filled
        {10, 3, "@2_2@", "@2_2@"},         // the growth value is empty: unchanged
        {10, 2, "@3@s", "2s"},             // (15000 + 5000) × 0.0001 seconds
        {10, 1, "@3@s", "1.5s"},
        {10, 2, "@4@%", "200%"},
        {11, 3, "@2_1@", "9"},             // the first value lacks its growth: the plain keys (800 + 50 × 2)
        {11, 3, "@3@", "@3@"},
        {10, 2, "@0@: @2_1@ / @3@", "2: 16 / 2"},
    };
    for (const auto& c : cases)
    {
        Data_Skill_Valkyrie skill(1, Type_Skill::Active, c.skillID, 0, c.level, nullptr);
        // Values are ten-thousandths, so the last case at level 2 reads 1500 + 100 = 1600 as 16
        // percent and 15000 + 5000 = 20000 as 2 seconds.
        EXPECT_EQ(skill.ConvertEffectValue(c.level, c.text), c.result) << c.text;
    }
    // A placeholder left unfilled is a normal result and logs no error.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DataSkillTest, ExplicationAndLevelUpTexts)
{
    Data_Skill_Valkyrie active(1, Type_Skill::Active, 10, 0, 1, nullptr);
    // The row holds only the stem "expl_10_"; rank 1 completes it to "expl_10_1".
    auto info = active.GetSkillExplication(1);
    ASSERT_TRUE(info.has_value());
    // The text keeps its placeholders. ChangeValueList names each one by number and key, in the
    // order of the text, for a later replacement.
    EXPECT_EQ(info->Text, "Deal @3@ damage, @7@ more");
    ASSERT_EQ(info->ChangeValueList.size(), 2u);
    EXPECT_EQ(info->ChangeValueList[0].ValueID, 3);
    EXPECT_EQ(info->ChangeValueList[0].ReplaceKey, "@3@");
    EXPECT_EQ(info->ChangeValueList[1].ValueID, 7);
    EXPECT_TRUE(active.GetSkillExplication(2)->ChangeValueList.empty());
    EXPECT_EQ(active.GetSkillExplication(3), std::nullopt); // no text for rank 3

    // Only an active skill's key carries the rank.
    Data_Skill_Valkyrie awaken(1, Type_Skill::Awaken, 11, 2, 1, nullptr);
    // The text exists under "expl_11" alone, so a key with the rank appended would find nothing.
    auto awakenInfo = awaken.GetSkillExplication(1);
    ASSERT_TRUE(awakenInfo.has_value());
    EXPECT_EQ(awakenInfo->ChangeValueList.at(0).ValueID, 5);

    EXPECT_EQ(active.GetExplanation_LevelUpText(),
              (std::vector<std::vector<std::string>>{{"Lv2", "+5%"}, {"Lv3", "+10%"}}));
}

} // namespace
