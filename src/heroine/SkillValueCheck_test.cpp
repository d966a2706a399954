// What the heroine screens rely on of the skill-value service: outside battle it prepares a
// heroine's skill values from her model (824) or her id (825) and answers a description
// (822) inside the call; for a heroine it has not prepared it logs "GetValue:" and calls
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "records/Msg_BattleSkill.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "net/UserInfo.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

constexpr std::string_view Explanation = R"({"format": 1, "events": {
  "GetSkillValue": {"params": ["id", "level", "rank"], "steps": [
    {"call": "CallbackValue", "args": [{"object": "V1", "type": "string"}]}]}}})";

class SkillValueCheck : public SkillGraphTest
{
protected:
    SkillValueCheck()
    {
        ExplanationGraph(SkillValueManager::ExplanationGraph, Explanation);
        SkillValues("hero_701,V1,150%\n");
        manager = engine::GameObject::Create("SkillValues")->AddComponent<SkillValueManager>();
    }

    /// The answers to a description of heroine `character`'s skill 701, given before the send
    /// returned.
    std::vector<std::string> Ask(int32_t character)
    {
        std::vector<std::string> answers;
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        request->CharacterID = character;
        request->SkillID = 701;
        request->SkillExplicationInfo.Text = "Deals @1@";
        request->SkillExplicationInfo.ChangeValueList.push_back({1, "@1@"});
        request->Callback = [&answers](const std::string& result) { answers.push_back(result); };
        Send(ID::Call_Info_GetSkillValue, engine::Payload(request));
        return answers;
    }

    SkillValueManager* manager = nullptr;
};

TEST_F(SkillValueCheck, AHeroinesModelPreparesHerValuesForAnAnswerInsideTheCall)
{
    // Not prepared yet: one "GetValue:" line and no answer.
    EXPECT_TRUE(Ask(30).empty());
    ASSERT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
    EXPECT_TRUE(GameLog(LogManager::Tag::ERROR)[0].ends_with("GetValue:30701"));

    Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(std::static_pointer_cast<Data_Character>(HeroineModel(30, 500))));
    EXPECT_EQ(Ask(30), (std::vector<std::string>{"Deals 150%"}));
}

TEST_F(SkillValueCheck, AHeroinesIdPreparesHerFromThePlayerModel)
{
    Network::UserInfo login;
    login.level = 10;
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(login);
    Network::HeroInfo hero;
    hero.hero_id = 30;
    hero.level = 1;
    hero.max_level = 30;
    hero.skill_levels = {1, 1, 1};
    user->SetValkyrieInfos({hero}, false);
    Send(ID::Event_Info_UserData, engine::Payload(user));
    Send(ID::Call_Info_SetCharcterSkillValue_ID, int32_t{30});
    EXPECT_EQ(Ask(30), (std::vector<std::string>{"Deals 150%"}));
}

} // namespace
