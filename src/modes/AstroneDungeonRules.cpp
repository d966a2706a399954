/*
 * Answers the dungeon screen's questions from the loaded stage table and the player's stage data,
 * and keeps no state of its own. StagesOf turns a tab into an id range and lists its rows;
 * ChooseStage and IsLocked judge such rows by the player's clears. CurrentFloor scans the table
 * itself, since it also counts stages of other types.
 */
#include "modes/AstroneDungeonRules.h"

#include <algorithm>
#include <cmath>

#include "core/Type_Stage.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"

namespace astrone_dungeon
{

namespace
{

int32_t Value(TapAstrone tab)
{
    return static_cast<int32_t>(tab);
}

bool IsCleared(const Data_User& user, int32_t stageID)
{
    // A stage without data counts as uncleared.
    const auto stage = user.GetStageData(stageID);
    return stage && stage->IsCleared();
}

} // namespace

std::optional<TapAstrone> TabOf(const engine::Payload& data)
{
    if (const auto* tab = data.As<TapAstrone>())
        return *tab;
    // The range is checked before the cast, so -1 or 4 gives none instead of a tab that does not
    // exist.
    if (const auto* value = data.As<int32_t>(); value && *value >= 0 && *value <= Value(TapAstrone::Health))
        return static_cast<TapAstrone>(*value);
    return std::nullopt;
}

std::vector<StageRow> StagesOf(TapAstrone tab)
{
    std::vector<StageRow> rows;
    if (tab == TapAstrone::None)
        return rows;
    // Mine is 1, so its ids run from 20001 to 30000, both included.
    const int32_t low = Value(tab) * 10000 + 10000;
    const int32_t high = Value(tab) * 10000 + 20000;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (row->stage_type == static_cast<int32_t>(Type_Stage::Astron) && row->id > low && row->id <= high)
            rows.push_back(row);
    return rows;
}

std::optional<size_t> ChooseStage(const std::vector<StageRow>& stages, const Data_User& user)
{
    if (stages.empty())
        return std::nullopt;
    for (size_t i = 1; i < stages.size(); ++i)
        if (!IsCleared(user, stages[i]->id) && IsCleared(user, stages[i - 1]->id))
            return i;
    // No open stage follows a cleared one here, so a cleared first stage means that all are
    // cleared.
    return IsCleared(user, stages.front()->id) ? stages.size() - 1 : 0;
}

int32_t IconIndex(TapAstrone tab, bool locked)
{
    return locked ? 0 : std::clamp(Value(tab), 0, 3);
}

bool IsLocked(const Table_Stage& stage, const Data_User& user)
{
    const auto previous = user.GetStageData(stage.id - 1);
    return previous && !previous->IsCleared() && !IsCleared(user, stage.id);
}

RewardGauge GaugeOf(int32_t astronProgress)
{
    // In whole ten-thousandths, so that 10000 is exactly full.
    RewardGauge gauge;
    // Whole division rounds down, and only the fill is capped: 15000 gives 150 percent and a fill
    // of 1.
    gauge.Percent = astronProgress / 100;
    gauge.Fill = std::min(1.0f, static_cast<float>(astronProgress) / 10000.0f);
    gauge.Claimable = astronProgress >= 10000;
    return gauge;
}

int32_t CurrentFloor(TapAstrone tab, const Data_User& user)
{
    const int32_t first = tab == TapAstrone::None ? 0 : Value(tab) * 10000 + 10001;
    StageRow floor, last;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Stage>();
    for (const auto& row : rows)
    {
        if (row->id < first || row->id > first + 9999)
            continue;
        last = row;
        if (!floor && !IsCleared(user, row->id))
            floor = row;
    }
    if (!floor)
        floor = last;
    if (!floor && !rows.empty())
        floor = *rows.begin();
    // A dungeon's last id gives 0, as 40000 does.
    return floor ? floor->id % 10000 : 0;
}

} // namespace astrone_dungeon
