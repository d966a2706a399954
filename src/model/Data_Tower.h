#pragma once
// The player's state of one tower and its floors.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Payload.h"

class Data_Stage_Tower;
class Table_Stage_tower;

/// One tower: its static row, whether the player has unlocked it, the highest floor
/// cleared, a stage model per floor (floor numbers from 1, in the order of the floor rows)
/// and the lowest and highest recommended power among the floors.
class Data_Tower : public engine::PayloadObject
{
public:
    explicit Data_Tower(std::shared_ptr<const Table_Stage_tower> towerTable);
    ~Data_Tower() override;
    Data_Tower(const Data_Tower&) = delete;
    Data_Tower& operator=(const Data_Tower&) = delete;

    /// The tower row's id; 0 without a row.
    int32_t TowerID() const;
    const std::shared_ptr<const Table_Stage_tower>& Table() const { return _table; }
    bool IsOpen() const { return _isOpen; }
    int32_t ClearedLevel() const { return _clearedLevel; }
    /// 100000000 and 0 for a tower without floors.
    int32_t LowPower() const { return _lowPower; }
    int32_t HighPower() const { return _highPower; }

    void SetOpen(bool open) { _isOpen = open; }
    /// The server's highest cleared floor; every floor up to it counts as cleared.
    void SetClearLevel(int32_t level);

    /// The floor to play next; the top floor stays current once everything is cleared. A
    /// cleared level outside the tower's floors gives the nearest floor.
    int32_t CurrentLevel() const;
    /// Every floor cleared; true for a tower without floors.
    bool IsAllClear() const;

    std::vector<std::shared_ptr<Data_Stage_Tower>> Stages() const;
    std::shared_ptr<Data_Stage_Tower> GetTowerStage(int32_t level) const;
    /// The floor whose floor row id is `id`.
    std::shared_ptr<Data_Stage_Tower> GetTowerStageByID(int32_t id) const;

private:
    bool _isOpen = false;
    int32_t _clearedLevel = 0;
    std::shared_ptr<const Table_Stage_tower> _table;
    int32_t _lowPower = 100000000;
    int32_t _highPower = 0;
    std::map<int32_t, std::shared_ptr<Data_Stage_Tower>> _stageDatas;
};
