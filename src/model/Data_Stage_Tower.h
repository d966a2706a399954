#pragma once
// One floor of a tower.

#include <cstdint>
#include <memory>
#include <string>

#include "model/Data_Stage.h"

class Table_Stage_tower_list;

/// A tower floor, built by the tower model from its floor row.
class Data_Stage_Tower : public Data_Stage
{
public:
    /// `level` is the floor number (1-based) the tower model counts.
    Data_Stage_Tower(int32_t level, std::shared_ptr<const Table_Stage_tower_list> towerStage, std::string token);

    /// The tower the floor belongs to.
    int32_t TowerID = 0;
    /// The floor number, 1-based.
    int32_t TowerLevel = 0;
};
