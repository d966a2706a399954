#pragma once
// One world of the world map: exploration progress, buildings, the timed search and stages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "core/Type_Stage.h"
#include "engine/Payload.h"
#include "model/ReminingTimeChecker.h"
#include "net/WorldInfo.h"

class Data_Stage;
class Table_World;

/// The player's state of one world: exploration progress and the progress reward taken,
/// the counts of its buildings, the heroines on its timed search with the time left, and a
/// stage model per stage of the world. The player model makes one per world row (and for
/// worlds 0 and 100, which may have no row) and keeps it for its whole life; server world
/// records are applied with `Set`.
///
/// The search is in one of three states, held in the stored seconds left: -1 no search, 0
/// complete, above 0 running. Reading `SearchRemainingTime` counts a running search down
/// and turns it complete once its time has passed.
class Data_World : public engine::PayloadObject
{
public:
    // clang-format off
#define GC_LIST_Data_World_RewardGrade(X) \
    X(Grade30, 1) \
    X(Grade70, 2) \
    X(Grade100, 3)
    // clang-format on
    /// The highest progress reward taken; 0 while none is.
    GC_NESTED_ENUM(RewardGrade, GC_LIST_Data_World_RewardGrade);

    /// A bounty stage with the plays it has left.
    struct BountyStage
    {
        int32_t StageID = 0;
        int32_t RemainingPlayCount = 0;
    };

    explicit Data_World(int32_t id);
    ~Data_World() override;
    Data_World(const Data_World&) = delete;
    Data_World& operator=(const Data_World&) = delete;

    /// Applies a server world record; the lists keep their identity, only their contents
    /// change.
    void Set(const Network::WorldInfo& worldInfo);
    /// -1 no search, 0 complete, above 0 running with that many seconds left.
    void SetSearchRemainingTime(int32_t value);
    /// The stored seconds left, first brought up to date while the search runs.
    int32_t SearchRemainingTime();
    /// Whether the stored value (as last set or read) says complete or no search.
    bool IsSearchComplete() const { return _searchRemainingTime == 0; }
    bool IsSearchEmpty() const { return _searchRemainingTime == -1; }

    int32_t WorldID() const { return _worldID; }
    int32_t Progress() const { return _progress; }
    RewardGrade RewardedProgress() const { return _rewardedProgress; }
    const std::vector<int32_t>& BuildingCounts() const { return _buildingCounts; }
    /// Heroine ids of the search party in slot order; 0 for an empty slot.
    const std::vector<int32_t>& SearchHeroIDList() const { return _searchHeroIDList; }

    /// The account level to enter; 0 without a world row.
    int32_t EnterLevel() const;
    /// The text key of the entry limit; none without a world row.
    std::optional<std::string> LimitString() const;

    const std::vector<std::shared_ptr<Data_Stage>>& Stages() const { return _stageList; }
    std::vector<std::shared_ptr<Data_Stage>> GetStages(Type_Stage stageType) const;
    std::shared_ptr<Data_Stage> GetStageData(int32_t id) const;
    /// Records a clear count for the stage of that id, when the world has it.
    void SetStageClear(int32_t id, int32_t state);
    /// False for a world without beginner stages.
    bool IsBeginnerAllCleared() const;
    /// The first uncleared difficulty stage of the world, or its last one once everything
    /// is cleared; null without difficulty stages.
    std::shared_ptr<Data_Stage> GetNotClearedStage() const;

private:
    int32_t _worldID = 0;
    int32_t _progress = 0;
    RewardGrade _rewardedProgress = static_cast<RewardGrade>(0);
    std::vector<int32_t> _buildingCounts;
    std::vector<int32_t> _searchHeroIDList;
    std::shared_ptr<ReminingTimeChecker> _searchCheckor;
    int32_t _searchRemainingTime = -1;
    std::shared_ptr<const Table_World> _table;
    std::vector<std::shared_ptr<Data_Stage>> _stageList;
};
