#pragma once
// The records of a battle's end: the result, the server's reply turned into rewards, the
// state before the reply, the maze result, skill-use counts and the arena season's dates.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/GameDefine.h"
#include "engine/Payload.h"

class Data_Character_Valkyrie;
class Data_Maze;
class Data_Stage;
class Data_Team_Valkyrie;
class Data_User;
class Msg_BattleStageReady;

/// Event_Battle_GameResult_Info and Event_Battle_GameResult_SweepInfo.
class Msg_BattleResultInfo : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_User> UserData;
    std::shared_ptr<Data_Stage> StageData;
    int32_t PlaySecond = 0; // whole game seconds
    std::shared_ptr<Data_Team_Valkyrie> BattleTeam;
    bool Win = false;
};

/// Event_Battle_GameResult_NetInfo: the completion reply as the result screen shows it.
class Msg_BattleResultNetInfo : public engine::PayloadObject
{
public:
    /// One line per item type and id, amounts summed.
    class ItemReward
    {
    public:
        int32_t ItemType = 0;
        int32_t ItemID = 0;
        int32_t ItemAmount = 0;
    };

    bool ResultSuccess = false;
    std::shared_ptr<Msg_BattleStageReady> BattleReadyMsg;
    std::shared_ptr<Data_User> SavedUserData;   // from before the battle
    std::shared_ptr<Data_User> CurrentUserData; // with the reply applied
    int32_t PlayTime = 0;
    int32_t AcquiredGold = 0; // bonus included
    int32_t AcquiredUserExp = 0;
    int32_t AcquiredValkyrieExp = 0; // per heroine, bonus included
    int32_t AddGold = 0;             // the bonus part of the gold
    bool IsAccountLevelUp = false;
    std::vector<ItemReward> ItemRewardList;
};

/// Event_Battle_ResultPreInfo: the bars before a battle reply is applied.
class Msg_BattleResultPreInfos : public engine::PayloadObject
{
public:
    class ValkyrieInfo
    {
    public:
        std::shared_ptr<Data_Character_Valkyrie> CurrentData;
        int32_t Level = 0;
        float ExpRate = 0.0f;
    };

    float UserLevel = 0.0f;
    float UserExpRate = 0.0f;
    std::vector<ValkyrieInfo> ValkyrieInfos;
};

/// Event_Battle_Maze_GameResultInfo.
class Msg_BattleMazeResultInfo : public engine::PayloadObject
{
public:
    bool Win = false;
    int32_t PlaySecond = 0;
    std::shared_ptr<Data_User> UserData;
    std::shared_ptr<Data_Maze> MazeData;
    std::vector<int32_t> DeadValkyrieIDs;
};

/// Response_Battle_SkillUseInfo.
class Msg_BattleStageSkillUseInfo : public engine::PayloadObject
{
public:
    std::map<int32_t, int32_t> SkillCountInfos; // skill id to the heroines' uses
    int32_t FinalSkillID = 0;
};

/// Response_BattlePvP_DateInfo.
class Msg_BattlePvPDateInfo : public engine::PayloadObject
{
public:
    GameDefine::DateTime SeasonStartDate{};
    GameDefine::DateTime SeasonEndDate{};
    GameDefine::DateTime SeasonMaintenanceEndDate{};
    int32_t SeasonReminingMinute = 0;
    int32_t MaintenanceReminingMinute = 0;
    bool IsMaintenance = false;
};
