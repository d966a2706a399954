#pragma once
// What the arena battle loading screen shows.

#include <cstdint>
#include <memory>

class Data_User;
class Data_PvPEnemy;
class Data_Team_Valkyrie;
class Data_Team_Enemy;

/// What the arena battle loading screen shows (Event_PvPBattle_LoadingInfo). Travels as a
/// std::shared_ptr<Msg_PvPBattleLoading>.
struct Msg_PvPBattleLoading
{
    bool PvP3vs3 = false;
    std::shared_ptr<Data_User> UserData;
    int32_t UserGrade = 0;
    std::shared_ptr<Data_PvPEnemy> EnemyUser;
    std::shared_ptr<Data_Team_Valkyrie> Ally;
    std::shared_ptr<Data_Team_Enemy> Enemy;
};
