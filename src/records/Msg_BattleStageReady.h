#pragma once
// The ready records of every battle kind. The battle scene keeps its ready record for the
// whole battle; everything else a battle reads about its teams comes from here.

#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"

class Data_Maze;
class Data_PvP;
class Data_PvP3vs3;
class Data_PvPEnemy;
class Data_Stage;
class Data_Team_Enemy;
class Data_Team_Monster;
class Data_Team_Valkyrie;
class Data_User;

/// A stage battle: carried by Call_Battle_LoadingStart (after the scene load) and
/// Call_Battle_Stage_Ready.
class Msg_BattleStageReady : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Team_Valkyrie> AllyTeamData;
    std::shared_ptr<Data_Stage> StageData; // with its phases of monster teams
    std::shared_ptr<Data_User> UserData;
};

/// A 1v1 or 3v3 arena battle: Call_Battle_LoadingStart and Call_PvPBattle_Ready.
class Msg_BattlePvPReady : public engine::PayloadObject
{
public:
    std::string EnemyUserID;
    std::string MapName;
    std::shared_ptr<Data_PvP> PvPData;
    std::string AllyUserName;
    std::string EnemyUserName;
    std::shared_ptr<Data_Team_Valkyrie> AllyTeamData; // 1v1
    std::shared_ptr<Data_Team_Enemy> EnemyTeamData;   // 1v1
    std::shared_ptr<Data_User> UserData;
    bool PvP3vs3 = false;
    std::shared_ptr<Data_PvP3vs3> PvP3vs3Data;
    std::shared_ptr<Data_PvPEnemy> PvP3vs3EnemyData;
    std::vector<std::shared_ptr<Data_Team_Valkyrie>> PvP3vs3AllyTeams; // one per round
    std::vector<std::shared_ptr<Data_Team_Enemy>> PvP3vs3EnemyTeams;
};

/// A maze battle: Call_Battle_LoadingStart and Call_Battle_Maze_Ready.
class Msg_BattleMazeReady : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Maze> MazeData;
    std::shared_ptr<Data_User> UserData;
};

/// The scripted tutorial battle: Call_Battle_Tutorial_Ready.
class Msg_BattleTutorialReady : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Team_Valkyrie> AllyTeamData;
    std::shared_ptr<Data_Stage> StageData;
};

/// A developer test battle: Call_Test_Battle_SkillTestReady and Call_Test_Battle_AITestReady.
class Msg_Test_SkillTestReady : public engine::PayloadObject
{
public:
    std::string MapName;
    std::shared_ptr<Data_Team_Valkyrie> AllyTeamData;
    std::shared_ptr<Data_Team_Monster> MonsterTeamData;
};
