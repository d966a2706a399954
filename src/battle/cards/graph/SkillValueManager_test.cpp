// Skill descriptions filled by the explanation graphs of the skill value service.

#include <gtest/gtest.h>

#include "battle/cards/graph/BoltMacro_GetSkillValue.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "records/Msg_BattleSkill.h"
#include "model/Data_Character_Monster.h"
#include "tables/Table_Enemy.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

/// Answers value 1 with the variable "V1" and every other with "V2".
constexpr std::string_view Explanation = R"({"format": 1, "events": {
  "GetSkillValue": {"params": ["id", "level", "rank"], "steps": [
    {"call": "Equal", "args": [{"param": "id"}, 1], "result": "first"},
    {"if": {"local": "first"},
     "then": [{"call": "CallbackValue", "args": [{"object": "V1", "type": "string"}]}],
     "else": [{"call": "CallbackValue", "args": [{"object": "V2", "type": "string"}]}]}]}}})";

// Runs the manager as a screen would use it, through messages alone. Two monsters are set up whose
// ids and skill ids give the same digits when joined: 1 with 23 and 12 with 3 both read 123.
class SkillValueManagerTest : public SkillGraphTest
{
protected:
    SkillValueManagerTest()
    {
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key,skill_id\n"
                                "1,mob_one,0,10000,1#1,500,blob,,23\n"
                                "12,mob_twelve,0,10000,1#1,500,blob,,3\n");
        // Replaces the skill rows of the base fixture. The last column is the name that ties a
        // skill to its rows in the value table below.
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,skill_prefab_name\n"
                                     "23,1#1#1,1#1#1,1#1#1,one_23\n3,1#1#1,1#1#1,1#1#1,twelve_3\n");
        // Loaded after both tables are set, since the monster models made below are built from
        // them.
        tables.Load();
        // The graph and the values have to be written before the first announcement, because the
        // manager fetches them when it builds its first object.
        ExplanationGraph(SkillValueManager::ExplanationGraph, Explanation);
        SkillValues("one_23,V1,150%\none_23,V2,3x\ntwelve_3,V1,9%\n");
        // InGame stays false, so the manager uses the graph written above and answers
        // Call_Info_GetSkillValue.
        manager = engine::GameObject::Create("SkillValues")->AddComponent<SkillValueManager>();
        // The manager reads the payload as Data_Character, so the monster model is sent as a
        // pointer of that type.
        for (int32_t id : {1, 12})
            Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(std::static_pointer_cast<Data_Character>(
                                                          MonsterModel(id, 500))));
    }

    /// Asks for the description `text` with `placeholders` (value ids) of a character's skill.
    std::vector<std::string> Ask(int32_t character, int32_t skill, std::string text, std::vector<int32_t> placeholders)
    {
        std::vector<std::string> answers;
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        request->CharacterID = character;
        request->SkillID = skill;
        request->SkillExplicationInfo.Text = std::move(text);
        for (int32_t id : placeholders)
            request->SkillExplicationInfo.ChangeValueList.push_back({id, "@" + std::to_string(id) + "@"});
        // The callback holds a reference to a local, which works because the answers come inside
        // Send, before the function returns.
        request->Callback = [&answers](const std::string& result) { answers.push_back(result); };
        Send(ID::Call_Info_GetSkillValue, engine::Payload(request));
        return answers;
    }

    SkillValueManager* manager = nullptr;
};

TEST_F(SkillValueManagerTest, EachPlaceholderCallsBackWithTheTextSoFar)
{
    // For id 1 the graph compares equal to 1 and answers with V1, which is 150% for one_23; for id
    // 2 it takes the other branch to V2, 3x. Two placeholders thus give two calls, the second
    // building on the text of the first.
    EXPECT_EQ(Ask(1, 23, "Deals @1@, @2@ times", {1, 2}),
              (std::vector<std::string>{"Deals 150%, @2@ times", "Deals 150%, 3x times"}));
    // Fault: without placeholders the text still comes back, once and unchanged.
    EXPECT_EQ(Ask(1, 23, "A plain text", {}), (std::vector<std::string>{"A plain text"}));
    EXPECT_FALSE(manager->GetObject(1, 23)->GameObject().ActiveSelf()); // active only while answering
}

// Fault: the key is the pair, so character 1 with skill 23 and character 12 with skill 3 differ.
TEST_F(SkillValueManagerTest, ObjectsAreKeyedByCharacterAndSkill)
{
    ASSERT_NE(manager->GetObject(1, 23), nullptr);
    ASSERT_NE(manager->GetObject(12, 3), nullptr);
    EXPECT_NE(manager->GetObject(1, 23), manager->GetObject(12, 3));
    EXPECT_EQ(manager->GetObject(12, 3)->GameObject().Name(), "twelve_3");
    // The 9% comes from the row of twelve_3; the object of the other character would have given
    // 150%.
    EXPECT_EQ(Ask(12, 3, "@1@", {1}), (std::vector<std::string>{"9%"}));

    // Both ids exist, but not as a pair: character 12 has only skill 3. The callback stays unused
    // and the log shows the two ids joined, 12 and 23.
    EXPECT_TRUE(Ask(12, 23, "@1@", {1}).empty());
    ASSERT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
    EXPECT_TRUE(GameLog(LogManager::Tag::ERROR)[0].ends_with("GetValue:1223"));
}

} // namespace
