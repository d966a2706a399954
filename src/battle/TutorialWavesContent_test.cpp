// The game's own scripted tutorial stages: every monster of every wave can be worn down while a
// tutorial plays. The tutorial steps of these battles move on only once a wave's monsters are
// all dead, and the engine keeps one monster (90001) unhurt while a tutorial plays, so a wave
// holding it could never end (battle 2 once stalled that way).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/BattleCharacter.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "model/Data_Stage.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Manager.h"

namespace
{

using battle_testing::BattleSceneTest;

class TutorialWavesContentTest : public BattleSceneTest
{
protected:
    TutorialWavesContentTest()
    {
        std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json", std::ios::binary);
        const auto settings = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
    }
    ~TutorialWavesContentTest() override
    {
        TutorialDataManager::Instance().IsTutorialPlay = false;
        TutorialDataManager::Instance().FirstTutorialType = 0;
        engine::Resources::SetRoot({});
    }
};

TEST_F(TutorialWavesContentTest, EveryMonsterOfTheScriptedTutorialStagesTakesDamage)
{
    const struct
    {
        int32_t stage;
        int32_t group; // the first-play group the battle runs in
    } cases[] = {{90000, 1}, {90001, 2}, {90002, 5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stage);
        TutorialDataManager::Instance().IsTutorialPlay = true;
        TutorialDataManager::Instance().FirstTutorialType = c.group;
        const auto stage = std::make_shared<Data_Stage>(c.stage, "", 0);
        ASSERT_GE(stage->PhaseCount(), 1);
        Ready(Team({1000, 1000, 1000, 1000}), stage);
        BattleCharacter* heroine = Units(CharacterGroupID::Ally).at(0);
        for (int32_t phase = 1; phase <= stage->PhaseCount(); ++phase)
        {
            SCOPED_TRACE(phase);
            EnterPhase(stage, phase);
            const auto monsters = Units(CharacterGroupID::Monster);
            ASSERT_FALSE(monsters.empty());
            for (BattleCharacter* monster : monsters)
            {
                if (monster->IsDead)
                    continue;
                const int32_t before = monster->CurrentHp();
                monster->Damage_Apply(heroine, 100, 1, 1, false, "", Type_Attack::Physical,
                                      Type_AttackMethod::ActiveSkill, false);
                EXPECT_LT(monster->CurrentHp(), before) << "monster " << monster->Data()->ID();
                monster->IsDead = true; // the wave is over; the next one is checked alone
            }
        }
    }
}

} // namespace
