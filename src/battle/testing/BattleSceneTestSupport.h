#pragma once
// Test support for the battle scene's pieces: a stage spawner, the heroine and monster teams,
// a scripted card hand and turn driver, with fixture rows for four heroines, a formation,
// skills and a stage of three phases.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleCharacterTeam_Valkyrie.h"
#include "battle/BattleCharacterTeam_Monster.h"
#include "battle/BattleScenes.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/ConditionTestSupport.h"
#include "battle/scripted/ScriptedCardHand.h"
#include "battle/testing/ScriptedTurnDriver.h"
#include "model/Data_Formation.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage_Test.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/GameUtil_Rules.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Voice.h"

namespace battle_testing
{

/// Skills: 101 an attack, 102 a recovery, 103 an attack usable as a remaining card.
/// Stage 100 has phases of 2, 3 and 1 monsters (the last a boss); stage 200 one phase of two (500 and 800 HP).
class BattleSceneTest : public ConditionTest
{
protected:
    BattleSceneTest()
    {
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name\n"
                                    "30,hero,,,hero_30\n31,hero,,,hero_31\n32,hero,,,hero_32\n33,hero,,,hero_33\n");
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key\n"
                                "3,mob_plain,0,10000,1#1,500,blob,\n"
                                "4,mob_big,0,10000,1#1,800,blob,\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,2,4,-1000,1.1#1.2#2.1#2.2\n");
        tables.Set<Table_Skill_info>("id,condition_type,end_coerce_use\n"
                                     "101,1#1#1,0#0#0\n102,4#4#4,0#0#0\n103,1#1#1,1#1#1\n");
        tables.Set<Table_Stage_enemy_placement>(
            "stage_id,wave,enemy_id,boss_check,level,enemy_formation_info\n"
            "100,1,3,0,1,1.1\n100,1,3,0,2,1.2\n"
            "100,2,3,0,3,1.1\n100,2,4,0,4,2.1\n100,2,3,0,5,2.2\n"
            "100,3,4,2,6,1.1\n"
            "200,1,3,0,7,1.1\n200,1,4,0,8,2.1\n");
        tables.Set<Table_Voice>("id,ingame_hit,ingame_start,ingame_move,ingame_dead,ingame_win,ingame_lose\n"
                                "30,hit30,start30,move30,dead30,win30,lose30\n"
                                "31,hit31,start31,move31,dead31,win31,lose31\n"
                                "32,hit32,start32,move32,dead32,win32,lose32\n"
                                "33,hit33,start33,move33,dead33,win33,lose33\n");
        tables.Load();
        tables.UseTexts(std::string(ConditionTexts) + "hero_32\tMina\nhero_33\tRia\nmob_big\tBrute\n");

        registry = engine::GameObject::Create("Registry")->AddComponent<BattleCharacterController_Stage>();
        allyTeam = MakeTeam<BattleCharacterTeam_Valkyrie>("AllyTeam");
        monsterTeam = MakeTeam<BattleCharacterTeam_Monster>("MonsterTeam");
        registry->Ally = allyTeam;
        registry->Monster = monsterTeam;
        hand = engine::GameObject::Create("Hand")->AddComponent<ScriptedCardHand>();
        hand->Registry = registry;
        allyTeam->CardController = hand;
        driver = engine::GameObject::Create("Driver")->AddComponent<ScriptedTurnDriver>();
    }

    /// A team as the battle scenes make it: the sides opposing the player's heroines stand
    /// under a mirrored root.
    template <typename Team>
    Team* MakeTeam(const char* name, bool opposing = !std::is_same_v<Team, BattleCharacterTeam_Valkyrie>)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* team = object->AddComponent<Team>();
        team->TeamRoot = BattleScenes::CreateTeamRoot(std::string(name) + "Root", object, opposing);
        return team;
    }

    /// Heroine models 30 + i for the given HP (0: an empty slot).
    std::shared_ptr<Data_Team_Valkyrie> Team(std::vector<int32_t> hps, int32_t leaderID = 30)
    {
        auto list = std::make_shared<Data_Team_Heroine::ValkyrieList>();
        for (size_t i = 0; i < hps.size(); ++i)
        {
            if (hps[i] == 0)
            {
                list->push_back(nullptr);
                continue;
            }
            auto model = HeroineModel(30 + static_cast<int32_t>(i), hps[i]);
            model->SetInGameStat(Type_Attribution::HP, hps[i]);
            model->SetInGameStat(Type_Attribution::Attack, 400);
            model->SetInGameStat(Type_Attribution::Focus, 300);
            model->SetInGameStat(Type_Attribution::Luck, 10000);
            model->SetInGameStat(Type_Attribution::Critical, 2000);
            model->SetInGameStat(Type_Attribution::Critical_Value, 15000);
            model->UpdateAllCurrentStat();
            model->CurrentHp = hps[i];
            list->push_back(model);
        }
        return std::make_shared<Data_Team_Valkyrie>(0, leaderID, 1, 1, list);
    }
    static std::shared_ptr<Data_Stage> Stage(int32_t placementID)
    {
        return std::make_shared<Data_Stage_Test>(placementID, "map", 100, 1, 1, "");
    }
    void Ready(std::shared_ptr<Data_Team_Valkyrie> team, std::shared_ptr<Data_Stage> stage)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->AllyTeamData = std::move(team);
        ready->StageData = std::move(stage);
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
        RunFrames(1);
    }
    /// The phase's monsters onto the field, as the phase driver brings them.
    void EnterPhase(const std::shared_ptr<Data_Stage>& stage, int32_t phase)
    {
        Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(phase));
        Send(ID::Event_Battle_MonsterTeam, engine::Payload(stage->GetPhaseMonsterTeam(phase)));
        RunFrames(1);
    }
    std::vector<BattleCharacter*> Units(int32_t group) const
    {
        return registry->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{});
    }
    static std::shared_ptr<Data_Card> MakeCard(BattleCharacter* unit, int32_t skillID,
                                               Type_Skill type = Type_Skill::Active,
                                               BattleCharacter* target = nullptr)
    {
        auto card = std::make_shared<Data_Card>(unit, std::make_shared<Data_Skill>(unit->Data()->ID(), type, skillID,
                                                                                   0, 1, nullptr));
        card->TargetCharacter = target;
        return card;
    }
    /// Each unit stands under the team's root at its formation cell, the cell's x mirrored on a
    /// mirrored side, and faces the way its side does.
    static void ExpectAtTheirSlots(const std::vector<BattleCharacter*>& units, const BattleCharacterTeam& team,
                                   bool mirrored)
    {
        const engine::Vector3 root = team.TeamRoot->Transform().Position();
        for (BattleCharacter* unit : units)
        {
            SCOPED_TRACE(unit->GameObject().Name());
            const engine::Vector3 cell = GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY);
            const engine::Vector3 at = unit->Transform().Position();
            EXPECT_NEAR(at.x, root.x + (mirrored ? -cell.x : cell.x), 1e-4f);
            EXPECT_NEAR(at.y, root.y + cell.y, 1e-4f);
            EXPECT_EQ(unit->Transform().LossyScale().x < 0.0f, mirrored);
            // Formation cells lie left of the root; the mirrored side stands right of it.
            EXPECT_TRUE(mirrored ? at.x > root.x : at.x < root.x) << at.x;
        }
    }
    /// Scripts every heroine's skill as one blow of her attack.
    void ScriptBlows(int32_t attack)
    {
        for (BattleCharacter* unit : Units(CharacterGroupID::Ally))
            Host(unit).Script = {{ScriptedSkillHost::Step::Kind::Blow, attack, {}, nullptr}};
    }
    /// Frames of 1/60 s until the predicate holds (at most `maxFrames`).
    bool RunUntil(int maxFrames, const std::function<bool()>& done)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done())
                return true;
            RunFrames(1);
        }
        return done();
    }
    std::vector<ID> Ids() const
    {
        std::vector<ID> ids;
        for (const auto& m : recorder->Messages())
            ids.push_back(m.id);
        return ids;
    }
    /// The engine time of the first recorded message of `id`, or -1.
    double TimeOf(ID id) const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                return static_cast<double>(m.frame) / 60.0;
        return -1.0;
    }

    BattleCharacterController_Stage* registry = nullptr;
    BattleCharacterTeam_Valkyrie* allyTeam = nullptr;
    BattleCharacterTeam_Monster* monsterTeam = nullptr;
    ScriptedCardHand* hand = nullptr;
    ScriptedTurnDriver* driver = nullptr;
};

} // namespace battle_testing
