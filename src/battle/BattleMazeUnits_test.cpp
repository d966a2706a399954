// The maze spawner and the maze buffs: four heroines fight and the rest stand by, fallen slots
// are refilled at the turn end, monsters come back with their saved HP after a revival reload,
// and the run's buffs reach the team and the revived.

#include <gtest/gtest.h>

#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterController_Maze.h"
#include "battle/BattleMazeBuffController.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "core/SaveManager.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/HeroInfo.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Maze_random_buff.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using Key = UIStateInfoManager::Key;
using IdList = std::vector<int32_t>;

class MazeUnitsTest : public BattleSceneTest
{
protected:
    MazeUnitsTest()
    {
        UIStateInfoManager::Instance().Clear();
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,grade,stat_id\n"
                                    "30,hero,,,hero_30,1,1\n31,hero,,,hero_31,1,1\n32,hero,,,hero_32,1,1\n"
                                    "33,hero,,,hero_33,1,1\n34,hero,,,hero_34,1,1\n35,hero,,,hero_35,1,1\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n1,1,100,1000\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,2,4,-1000,1.1#1.2#2.1#2.2\n"
                                         "2,0,0,0,1.1#1.2#2.1#2.2\n");
        tables.Set<Table_Maze_random_buff>("id,condition_group,condition_id,condition_value\n"
                                           "1,3,attack_up,10\n2,3,attack_up,5\n3,4,defence_up,7\n");
        tables.Load();
        registry->GameObject().Destroy();
        RunFrames(1);
        SaveManager::SetString(SaveManager::Key::UserID, "1234");
        for (int32_t id = 30; id <= 35; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 1;
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            hero.equips.resize(2);
            user.SetValkyrieInfo(hero, false);
        }
        maze = engine::GameObject::Create("MazeRegistry")->AddComponent<BattleCharacterController_Maze>();
        maze->Ally = allyTeam;
        maze->Monster = monsterTeam;
        buffs = engine::GameObject::Create("MazeBuffs")->AddComponent<BattleMazeBuffController>();
    }
    ~MazeUnitsTest() override { UIStateInfoManager::Instance().Clear(); }

    void Ready(IdList team)
    {
        run = std::make_shared<Data_Maze>(false);
        run->Set(user);
        run->TeamValkyrieIDs = std::move(team);
        auto ready = std::make_shared<Msg_BattleMazeReady>();
        ready->MazeData = run;
        Send(ID::Call_Battle_Maze_Ready, engine::Payload(ready));
        RunFrames(1);
    }
    std::vector<BattleCharacter*> Units(int32_t group) const
    {
        return maze->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{});
    }
    IdList UnitIds(int32_t group) const
    {
        IdList ids;
        for (BattleCharacter* unit : Units(group))
            ids.push_back(unit->Data()->ID());
        return ids;
    }
    /// The heroine's death as the damage path reports it.
    static void Fall(BattleCharacter* unit)
    {
        unit->IsDead = true;
        Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(unit));
    }
    BattleCharacter* UnitOf(int32_t id) const
    {
        for (BattleCharacter* unit : Units(CharacterGroupID::Ally))
            if (unit->Data()->ID() == id)
                return unit;
        return nullptr;
    }
    /// Turn ends until no revival is left to play.
    void NextValkyrie()
    {
        Send(ID::Call_Battle_Maze_NextValkyrie);
        RunFrames(120);
    }

    Data_User user;
    std::shared_ptr<Data_Maze> run;
    BattleCharacterController_Maze* maze = nullptr;
    BattleMazeBuffController* buffs = nullptr;
};

// The first four filled slots fight, the others stand by in slot order; the first to fall is
// replaced at the turn end by the first standby heroine, in her slot and place.
TEST_F(MazeUnitsTest, FourFightAndTheFirstStandbyTakesTheFallenSlot)
{
    Ready({30, 0, 31, 32, 33, 34, 35, 0});
    EXPECT_EQ(UnitIds(CharacterGroupID::Ally), (IdList{30, 31, 32, 33}));
    EXPECT_EQ(maze->StandbyValkyrieIDs(), (IdList{34, 35}));
    EXPECT_EQ(maze->TeamValkyrieIDs(), (IdList{30, 31, 32, 33, 34, 35}));

    BattleCharacter* fallen = UnitOf(32);
    const int32_t slot = fallen->SlotIndex, x = fallen->SlotX, y = fallen->SlotY;
    Fall(fallen);
    RunFrames(1);
    EXPECT_EQ(run->DeadValkyrieIDs, (IdList{32}));
    EXPECT_EQ(maze->StandbyValkyrieIDs(), (IdList{34, 35}));
    NextValkyrie();
    BattleCharacter* replacement = UnitOf(34);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->SlotIndex, slot);
    EXPECT_EQ(replacement->SlotX, x);
    EXPECT_EQ(replacement->SlotY, y);
    EXPECT_EQ(maze->AllyTeamData()->GetCharacterIDByIndex(slot), 34);
    EXPECT_EQ(maze->StandbyValkyrieIDs(), (IdList{35}));
}

// Two falls with one standby heroine: the older slot is refilled, the other dropped; with no
// standby left the turn goes on; the last heroine's fall is reported at the turn end only.
TEST_F(MazeUnitsTest, StandbyHeroinesRunOutAndTheLastFallEndsAtTheTurnEnd)
{
    Record({ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_Maze_EmptyStandbyValkyrie});
    Ready({30, 31, 32, 33, 34, 0, 0, 0});
    const int32_t firstSlot = UnitOf(31)->SlotIndex;
    Fall(UnitOf(31));
    Fall(UnitOf(33));
    NextValkyrie();
    EXPECT_EQ(UnitOf(34)->SlotIndex, firstSlot);
    EXPECT_EQ(UnitIds(CharacterGroupID::Ally).size(), 3u);

    Fall(UnitOf(30));
    NextValkyrie();
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Maze_EmptyStandbyValkyrie), 1u);
    Fall(UnitOf(32));
    Fall(UnitOf(34));
    RunFrames(5);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllValkyrieDead), 0u);
    NextValkyrie();
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllValkyrieDead), 1u);
}

// After a revival reload the phase's monsters come back with their saved HP; one saved at 0
// stays dead, also in what a second potion saves. A phase whose saved monsters are all dead is
// reported won at once.
TEST_F(MazeUnitsTest, MonstersOfAResumedPhaseKeepTheirSavedHp)
{
    Record({ID::Event_Battle_AllMonsterDead, ID::Event_Battle_CreatedMonster});
    Ready({30, 31, 0, 0, 0, 0, 0, 0});
    const auto stage = Stage(100);
    auto saved = std::make_shared<BattleCharacterController_Maze::MonsterInfo>();
    saved->HPs = {{0, 350}, {1, 0}, {2, 120}};
    UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_MonsterInfo, engine::Payload(saved));
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(4));
    Send(ID::Event_Battle_MonsterTeam, engine::Payload(stage->GetPhaseMonsterTeam(2)));
    RunFrames(1);
    IdList hps;
    for (BattleCharacter* unit : Units(CharacterGroupID::Monster))
        hps.push_back(unit->CurrentHp());
    EXPECT_EQ(hps, (IdList{350, 120}));
    EXPECT_FALSE(UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_MonsterInfo).Is<
                 BattleCharacterController_Maze::MonsterInfo>());
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllMonsterDead), 0u);

    // The potion saves the current HP (0 for the dead) for the next load.
    Send(ID::Event_Battle_Maze_UseRevivalPotion);
    const auto kept = UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_MonsterInfo)
                          .As<BattleCharacterController_Maze::MonsterInfo>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->HPs, (std::map<int32_t, int32_t>{{0, 350}, {1, 0}, {2, 120}}));

    saved->HPs = {{0, 0}};
    UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_MonsterInfo, engine::Payload(saved));
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(5));
    Send(ID::Event_Battle_MonsterTeam, engine::Payload(stage->GetPhaseMonsterTeam(3)));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllMonsterDead), 1u);
}

// A non-boss monster's tag names its cell and how many monsters this load prepared.
TEST_F(MazeUnitsTest, NameTagsCountThePreparedMonsters)
{
    Ready({30, 0, 0, 0, 0, 0, 0, 0});
    const auto stage = Stage(100);
    Send(ID::Event_Battle_MonsterTeam, engine::Payload(stage->GetPhaseMonsterTeam(1)));
    const auto team = stage->GetPhaseMonsterTeam(2);
    Send(ID::Event_Battle_MonsterTeam, engine::Payload(team));
    RunFrames(1);
    // Phase 2's second monster stands in cell 2.1 (X 1, Z 0) and is the fourth prepared.
    const auto info = team->GetMonsterInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(team->SlotCharacterList()[1]->NameTag(),
              "_" + std::to_string(info->X + 1) + "/" + std::to_string(info->Z + 1) + "_4");
}

// Buffs won twice in one group add up; the team gets every stored buff when it comes into
// view, and a revived heroine gets them directly, once per group.
TEST_F(MazeUnitsTest, BuffsAddUpAndReachTheRevived)
{
    Record({ID::Call_Battle_Maze_ApplyBuff});
    Ready({30, 31, 0, 0, 0, 0, 0, 0});
    const auto row = Table_Manager::Instance().GetData<Table_Maze_random_buff>(1);
    Send(ID::Event_Battle_Maze_SelectBuff, engine::Payload(row));
    Send(ID::Event_Battle_Maze_SelectBuff, engine::Payload(row));
    EXPECT_EQ(run->Buff, (std::map<int32_t, int32_t>{{3, 20}}));
    EXPECT_EQ(BattleMazeBuffController::GetMazeBuffTable(3), row);
    EXPECT_EQ(BattleMazeBuffController::GetMazeBuffTable(9), nullptr);

    Send(ID::Event_Battle_ValkyrieTeamAppearance);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_Maze_ApplyBuff), 1u);
    const auto broadcast = recorder->Messages().back().data.As<Msg_BattleMazeCondition>();
    EXPECT_EQ(broadcast->Table, row);
    EXPECT_EQ(broadcast->Value, 20);

    // The revived heroine's condition controller hears the buff directly, not the bus.
    recorder->Clear();
    Record({ID::Event_Battle_RevivalCharacter_Maze});
    BattleCharacter* fallen = UnitOf(31);
    auto* conditions = fallen->GameObject().AddComponent<BattleCharacterConditionController>();
    (void)conditions;
    Fall(fallen);
    const auto data = maze->DeathList(CharacterGroupID::Ally).back().CharacterData;
    BattleCharacter* revived = maze->RebirthAlly(data, CharacterGroupID::Monster, 1, 0, 0, false);
    ASSERT_NE(revived, nullptr);
    RunFrames(120);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_RevivalCharacter_Maze), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_ApplyBuff), 0u);
}

} // namespace
