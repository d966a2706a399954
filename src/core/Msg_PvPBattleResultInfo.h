#pragma once
// The end of an arena battle.

#include <cstdint>
#include <memory>
#include <string>

class Data_User;
class Data_PvP;
class Data_PvP3vs3;
class Data_PvPEnemy;

/// The end of an arena battle (Event_PvPBattle_EndInfo, Event_PvPBattle_GameResult_Info). Travels
/// as a std::shared_ptr<Msg_PvPBattleResultInfo>.
struct Msg_PvPBattleResultInfo
{
    std::string EnemyUserID;
    std::shared_ptr<Data_User> UserData;
    std::shared_ptr<Data_PvP> PvPData;
    int32_t PlaySecond = 0;
    bool Win = false;
    bool PvP3vs3 = false;
    std::shared_ptr<Data_PvP3vs3> PvPData3vs3;
    std::shared_ptr<Data_PvPEnemy> PvPEnemyData;
    int32_t PvP3vs3WinCount = 0;
};
