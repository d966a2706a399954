/*
 * Checks that a card reads its skill at the card's current rank, and that a copy shares the skill
 * but keeps a lock list of its own. The fixture loads a one-row skill table whose columns hold one
 * value per rank and builds a skill on that row; the tests then change the rank or copy cards and
 * read the results.
 */
#include "model/Data_Card.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Skill.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Skill_info.h"

namespace
{

class DataCardTest : public ::testing::Test
{
protected:
    DataCardTest()
    {
        // Values joined by # belong to ranks 1, 2 and 3 in turn, so skill_type 1#2#5 reads as
        // Attack, Buff and Awaken. The skill built below asks for id 10, so the two must stay
        // equal.
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,each_select,end_coerce_use\n"
                                     "10,1#2#5,1#2#4,1#2#104,0#1#1,0#0#1\n");
        tables.Load();
        skill = std::make_shared<Data_Skill>(1, Type_Skill::Active, 10, 0, 1, nullptr);
    }

    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_Skill> skill;
};

TEST_F(DataCardTest, ReadingsFollowTheRank)
{
    Data_Card card(nullptr, skill);
    EXPECT_EQ(card.Rank, 1);
    const struct
    {
        int32_t rank;
        Type_SkillAttribution attribution;
        Type_SkillCondition condition;
        Type_AIMacro_SkillCondition ai;
        bool needTarget, remaining;
    } cases[] = {
        {1, Type_SkillAttribution::Attack, Type_SkillCondition::Attack, Type_AIMacro_SkillCondition::attack, false,
         false},
        {2, Type_SkillAttribution::Buff, Type_SkillCondition::Buff, Type_AIMacro_SkillCondition::buff_atk, true,
         false},
        {3, Type_SkillAttribution::Awaken, Type_SkillCondition::Recovery,
         Type_AIMacro_SkillCondition::awaken_debuff_atk, true, true},
    };
    for (const auto& c : cases)
    {
        // The same card is used throughout, so a reading fixed at construction would fail from
        // rank 2 on.
        card.Rank = c.rank;
        EXPECT_EQ(card.SkillAttribution(), c.attribution) << c.rank;
        EXPECT_EQ(card.SkillCondition(), c.condition) << c.rank;
        EXPECT_EQ(card.AISkillCondition(), c.ai) << c.rank;
        EXPECT_EQ(card.NeedTarget(), c.needTarget) << c.rank;
        EXPECT_EQ(card.IsUseRemainingCard(), c.remaining) << c.rank;
    }
    // A card without a skill answers with defaults instead of failing.
    Data_Card blank(nullptr, nullptr);
    EXPECT_EQ(blank.SkillCondition(), Type_SkillCondition::Attack);
    EXPECT_FALSE(blank.NeedTarget());
}

TEST_F(DataCardTest, ACopyOwnsItsLocks)
{
    Data_Card card(nullptr, skill);
    card.Rank = 3;
    card.LockSkillAttributionList = {1, 2};
    Data_Card copy(card);
    EXPECT_EQ(copy.Rank, 3);
    EXPECT_EQ(copy.SkillData, skill);
    EXPECT_EQ(copy.TargetCharacter, nullptr);
    EXPECT_EQ(copy.LockSkillAttributionList, (std::vector<int32_t>{1, 2}));
    copy.LockSkillAttributionList.push_back(4);
    EXPECT_EQ(card.LockSkillAttributionList, (std::vector<int32_t>{1, 2}));
    // Moved off 3 so that the rank check after Set cannot pass on the old value.
    card.Rank = 2;
    card.Set(copy);
    EXPECT_EQ(card.Rank, 3);
    EXPECT_EQ(card.LockSkillAttributionList.size(), 3u);
}

} // namespace
