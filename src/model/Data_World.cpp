/*
 * Holds one world's progress, timed search and stages. The constructor reads the world's row and
 * makes a model for each of its stages; `Set` then applies server records to everything but the
 * stages, whose clears come through `SetStageClear`. The search state lives in
 * `_searchRemainingTime`, while the checker supplies the elapsed time whenever a running search is
 * read.
 */
#include "model/Data_World.h"

#include "game/GameDefine.h"
#include "model/Data_Stage.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"

namespace
{

// The difficulty stages, the only ones the next-stage offer looks at.
bool IsDifficultyStage(const Data_Stage& stage)
{
    return stage.StageType == Type_Stage::Beginner || stage.StageType == Type_Stage::Expert ||
           stage.StageType == Type_Stage::Veteran;
}

// Stages with this id or a higher one are passed over when looking for an uncleared stage.
constexpr int32_t OfferedStageIDLimit = 10000000;

} // namespace

Data_World::Data_World(int32_t id)
    : _worldID(id), _searchCheckor(std::make_shared<ReminingTimeChecker>(0, 1, 1, 0, 0)),
      _table(Table_Manager::Instance().GetData<Table_World>(id))
{
    // Zeros stand in until the first record, whose own length then replaces this one.
    _buildingCounts.assign(GameDefine::World_StageMaxBuildingCount, 0);
    SetSearchRemainingTime(-1);
    // Stages keep the table's row order, which need not be the order of their ids.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (row->world_id == id)
            _stageList.push_back(std::make_shared<Data_Stage>(row->id, std::string(), 0));
}

Data_World::~Data_World() = default;

void Data_World::Set(const Network::WorldInfo& worldInfo)
{
    _progress = worldInfo.progress;
    _rewardedProgress = static_cast<RewardGrade>(worldInfo.progress_reward);
    // `assign` refills the same vector, so references from `BuildingCounts` still refer to the
    // current list.
    _buildingCounts.assign(worldInfo.building_counts.begin(), worldInfo.building_counts.end());
    SetSearchRemainingTime(worldInfo.eta);
    _searchHeroIDList.assign(worldInfo.search_hero_ids.begin(), worldInfo.search_hero_ids.end());
}

void Data_World::SetSearchRemainingTime(int32_t value)
{
    _searchRemainingTime = value;
    if (value < 1)
    {
        _searchCheckor->SetRemainingTime(0);
        // Only 0 means complete and gives the checker the value 1; -1 has no time left either but
        // must not count as finished.
        _searchCheckor->SetValue(value == 0 ? 1 : 0);
    }
    else
    {
        _searchCheckor->SetValue(0);
        _searchCheckor->SetRemainingTime(value);
    }
}

int32_t Data_World::SearchRemainingTime()
{
    // A stored 0 or -1 is returned untouched. Reading the checker for -1 would lose the difference
    // between no search and a complete one.
    if (_searchRemainingTime > 0)
        _searchRemainingTime = _searchCheckor->RemainingTime();
    return _searchRemainingTime;
}

int32_t Data_World::EnterLevel() const
{
    return _table ? _table->local_enter_level : 0;
}

std::optional<std::string> Data_World::LimitString() const
{
    if (!_table)
        return std::nullopt;
    return _table->limit_string;
}

std::vector<std::shared_ptr<Data_Stage>> Data_World::GetStages(Type_Stage stageType) const
{
    std::vector<std::shared_ptr<Data_Stage>> stages;
    for (const auto& stage : _stageList)
        if (stage->StageType == stageType)
            stages.push_back(stage);
    return stages;
}

std::shared_ptr<Data_Stage> Data_World::GetStageData(int32_t id) const
{
    for (const auto& stage : _stageList)
        if (stage->StageID == id)
            return stage;
    return nullptr;
}

void Data_World::SetStageClear(int32_t id, int32_t state)
{
    if (auto stage = GetStageData(id))
        stage->SetStagePlayCount(state);
}

bool Data_World::IsBeginnerAllCleared() const
{
    // Tells a world whose beginner stages are all cleared from one that has none.
    bool any = false;
    for (const auto& stage : _stageList)
    {
        if (stage->StageType != Type_Stage::Beginner)
            continue;
        any = true;
        if (!stage->IsCleared())
            return false;
    }
    return any;
}

std::shared_ptr<Data_Stage> Data_World::GetNotClearedStage() const
{
    // Picks by lowest id, not list order: with 102 listed before 101 and both uncleared, 101 is
    // offered.
    std::shared_ptr<Data_Stage> lowestOpen;
    for (const auto& stage : _stageList)
        if (IsDifficultyStage(*stage) && !stage->IsCleared() && stage->StageID < OfferedStageIDLimit &&
            (!lowestOpen || stage->StageID < lowestOpen->StageID))
            lowestOpen = stage;
    if (lowestOpen)
        return lowestOpen;

    // Reached when no uncleared stage qualified; cleared stages count here, and the highest id
    // wins.
    std::shared_ptr<Data_Stage> highest;
    for (const auto& stage : _stageList)
        if (IsDifficultyStage(*stage) && stage->StageID > 0 && (!highest || stage->StageID > highest->StageID))
            highest = stage;
    return highest;
}
