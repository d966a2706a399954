#pragma once
// The arena models for the battle preparation.

#include <cstdint>
#include <memory>

class Data_PvP3vs3;
class Data_PvP;
class Data_PvPEnemy;

/// The arena models for the battle preparation (Call_ReadyPvP_SetPvPData). Travels as a
/// std::shared_ptr<Msg_ReadyPvP_Set>.
struct Msg_ReadyPvP_Set
{
    std::shared_ptr<Data_PvP3vs3> AllyData_3vs3;
    std::shared_ptr<Data_PvP> AllyData;
    std::shared_ptr<Data_PvPEnemy> EnemyData;
};
