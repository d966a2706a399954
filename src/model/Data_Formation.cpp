/*
 * Turns a formation row, a level and an experience value into grid places, aggro values, effect
 * values and progress. The constructor parses the places once, while effects and progress are
 * worked out from the current level on each call. A null row is accepted and gives id 0, empty
 * texts, no effect and no places.
 */
#include "model/Data_Formation.h"

#include <fmt/format.h>

#include "game/TextManager.h"
#include "engine/Log.h"
#include "model/ModelMath.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Manager.h"

namespace
{

// Values of the row's apply_type; a row with another value has no effect on either team.
constexpr int32_t ApplyToAllies = 1;
constexpr int32_t ApplyToEnemies = 2;

} // namespace

void Data_Formation::PlaceInfo::Set(std::string_view place)
{
    // The text counts from 1 and the fields from 0, so "3.2" becomes X 2 and Z 1.
    const auto numbers = ModelMath::ParseIntPair(place, '.');
    if (!numbers)
    {
        engine::Log::Error(fmt::format("Formation place \"{}\" is not two numbers joined by .", place));
        X = 0;
        Z = 0;
        return;
    }
    X = numbers->first - 1;
    Z = numbers->second - 1;
}

Data_Formation::Data_Formation(std::shared_ptr<const Table_Formation_Info> tableFormation, int32_t level, int32_t exp)
    : TableData(std::move(tableFormation)), Level(level), Exp(exp)
{
    // Without a row Aggros stays empty rather than holding four zeros, so its size must be checked
    // before indexing.
    if (!TableData)
        return;
    Aggros = {TableData->slot1_aggro_value, TableData->slot2_aggro_value, TableData->slot3_aggro_value,
              TableData->slot4_aggro_value};
    if (TableData->character_formation_info.empty())
        return;
    // A malformed place still takes up its position as (0, 0), so the places after it keep their
    // slot numbers.
    for (std::string_view place : ModelMath::Split(TableData->character_formation_info, '#'))
        _placeInfo.push_back(std::make_shared<PlaceInfo>(place));
}

int32_t Data_Formation::ID() const
{
    return TableData ? TableData->DataID : 0;
}

std::string Data_Formation::Name() const
{
    return TableData ? TextManager::Instance().GetText(TableData->name) : std::string();
}

std::string Data_Formation::Information() const
{
    return TableData ? TextManager::Instance().GetText(TableData->information) : std::string();
}

std::string Data_Formation::IconName() const
{
    return TableData ? TableData->image_file : std::string();
}

bool Data_Formation::IsMaxLevel() const
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Formation_exp>();
    // Relies on the table's last row being the top level. A level beyond that row is not equal to
    // it and so does not count as the maximum.
    return !rows.empty() && Level == rows.back()->level;
}

float Data_Formation::ExpRate() const
{
    auto row = Table_Manager::Instance().GetData<Table_Formation_exp>(Level);
    if (!row)
    {
        engine::Log::Error(fmt::format("Formation {}: no Formation_exp row for level {}", ID(), Level));
        return 0.0f;
    }
    // A maximum of 0 marks a level with nothing further to gain, and returning here also keeps the
    // division below from dividing by zero.
    if (row->formation_exp_maximum == 0)
        return 1.0f;
    // Not capped: experience above the row's maximum gives a rate above 1.
    return static_cast<float>(Exp) / static_cast<float>(row->formation_exp_maximum);
}

int32_t Data_Formation::EffectValue(int32_t applyType) const
{
    if (!TableData || TableData->apply_type != applyType)
        return 0;
    // Worked out in 64 bits so that a large level cannot overflow before the clamp. Level 5 with
    // default 300 and step 50 gives 300 + 50 × 4 = 500.
    return ModelMath::ClampToInt(static_cast<int64_t>(TableData->defalut_value) +
                                 static_cast<int64_t>(TableData->level_up_value) * (static_cast<int64_t>(Level) - 1));
}

Type_Attribution Data_Formation::AllyAttribution() const
{
    // The same condition as in EffectValue, so the attribution is None whenever the value is 0 for
    // the wrong apply type.
    if (!TableData || TableData->apply_type != ApplyToAllies)
        return Type_Attribution::None;
    return static_cast<Type_Attribution>(TableData->effect);
}

int32_t Data_Formation::AllyAttributionValue() const
{
    return EffectValue(ApplyToAllies);
}

Type_Attribution Data_Formation::EnemyAttribution() const
{
    if (!TableData || TableData->apply_type != ApplyToEnemies)
        return Type_Attribution::None;
    return static_cast<Type_Attribution>(TableData->effect);
}

int32_t Data_Formation::EnemyAttributionValue() const
{
    return EffectValue(ApplyToEnemies);
}

std::shared_ptr<Data_Formation::PlaceInfo> Data_Formation::GetPlaceInfo(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _placeInfo.size())
    {
        engine::Log::Error(fmt::format("Formation {} has no place for slot {}", ID(), index));
        return nullptr;
    }
    return _placeInfo[static_cast<size_t>(index)];
}

std::shared_ptr<Data_Formation> Data_Formation::Copy() const
{
    // Builds from the table row again, so places moved through GetPlaceInfo and edited aggro
    // values return to the table's values in the copy.
    return std::make_shared<Data_Formation>(TableData, Level, Exp);
}
