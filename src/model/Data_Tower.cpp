/*
 * Builds the floor models of one tower from the floor rows that name it and answers questions
 * about progress through them. Floors are numbered as their rows are met and stored under that
 * number, so a walk over the map runs from the bottom floor up. The cleared level arrives after
 * construction and is passed on to the floor models, which IsAllClear then asks, while
 * CurrentLevel works from the stored number alone.
 */
#include "model/Data_Tower.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/Data_Stage_Tower.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"

Data_Tower::Data_Tower(std::shared_ptr<const Table_Stage_tower> towerTable) : _table(std::move(towerTable))
{
    if (!_table)
    {
        engine::Log::Error("Data_Tower: no tower row");
        return;
    }
    int32_t floor = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_tower_list>())
    {
        // Rows of other towers are skipped before the counter moves, so the numbers run from 1
        // without gaps. SetClearLevel and CurrentLevel rely on that when they take the map's size
        // as the top floor.
        if (row->st_floor != _table->id)
            continue;
        ++floor;
        auto stage = std::make_shared<Data_Stage_Tower>(floor, row, std::string());
        // The power range is read before the pointer is moved into the map below; afterwards
        // `stage` would be empty.
        _lowPower = std::min(_lowPower, stage->StagePower);
        _highPower = std::max(_highPower, stage->StagePower);
        _stageDatas.emplace(floor, std::move(stage));
    }
}

Data_Tower::~Data_Tower() = default;

int32_t Data_Tower::TowerID() const
{
    return _table ? _table->id : 0;
}

void Data_Tower::SetClearLevel(int32_t level)
{
    const auto floors = static_cast<int32_t>(_stageDatas.size());
    if (level < 0 || level > floors)
        engine::Log::Error(fmt::format("Data_Tower.SetClearLevel: tower {} has {} floors, not {}", TowerID(), floors,
                                       level));
    _clearedLevel = level;
    for (const auto& [number, stage] : _stageDatas)
        if (number <= level)
            stage->SetStagePlayCount(1);
}

int32_t Data_Tower::CurrentLevel() const
{
    const auto floors = static_cast<int64_t>(_stageDatas.size());
    // Added in 64 bits, so that the largest int32 level does not overflow.
    const int64_t next = static_cast<int64_t>(_clearedLevel) + 1;
    if (next <= floors && next >= 1)
        return static_cast<int32_t>(next);
    // A cleared level the server reports beyond the floors, or below 0, would name a floor
    // that does not exist: the screens get the nearest real one.
    if (floors > 0)
        return _clearedLevel >= floors ? static_cast<int32_t>(floors) : 1;
    return _clearedLevel;
}

bool Data_Tower::IsAllClear() const
{
    for (const auto& [number, stage] : _stageDatas)
        if (!stage->IsCleared())
            return false;
    return true;
}

std::vector<std::shared_ptr<Data_Stage_Tower>> Data_Tower::Stages() const
{
    std::vector<std::shared_ptr<Data_Stage_Tower>> stages;
    for (const auto& [number, stage] : _stageDatas)
        stages.push_back(stage);
    return stages;
}

std::shared_ptr<Data_Stage_Tower> Data_Tower::GetTowerStage(int32_t level) const
{
    const auto it = _stageDatas.find(level);
    return it == _stageDatas.end() ? nullptr : it->second;
}

std::shared_ptr<Data_Stage_Tower> Data_Tower::GetTowerStageByID(int32_t id) const
{
    for (const auto& [number, stage] : _stageDatas)
        if (stage->StageID == id)
            return stage;
    return nullptr;
}
