/*
 * Builds one faction's rune board from table rows and derives stat totals, page progress and
 * reward checks from the rune levels. AddRuneData files the same shared Rune under its row id and
 * under its page, so a level written through one lookup is seen through the other. SetRuneLevel
 * stores a level and then rebuilds the totals; adding a rune or writing its Level directly leaves
 * them as they were. Page rates and reward checks are worked out from the current levels at each
 * call. Lookups that find nothing answer null, zero or another default.
 */
#include "model/Data_Affiliation.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/ModelMath.h"
#include "tables/Table_House.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Manager.h"

namespace
{

// Far above RuneMaxLevel, so it cannot be mistaken for a level in the 0 to 7 range or for a rune
// still at 0.
constexpr int32_t NoRuneLevel = 10000;

} // namespace

Data_Affiliation::Rune::Rune(Type_Affiliation affiliation, int32_t page) : Affiliation(affiliation), Page(page) {}

void Data_Affiliation::Rune::SetRuneData(std::shared_ptr<const Table_House> tableData)
{
    _tableData = std::move(tableData);
    // Cleared before the null check, so neither a new row nor a null one leaves costs of the
    // previous group behind.
    _costInfo.clear();
    if (!_tableData)
        return;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_House_type_cost>())
    {
        if (row->house_type != _tableData->house_type)
            continue;
        // emplace leaves an existing entry untouched, which is why the first row of a repeated
        // level counts.
        if (!_costInfo.emplace(row->house_lv, row).second)
            engine::Log::Error(fmt::format("House_type_cost: house_type {} has level {} twice; the first row counts",
                                           row->house_type, row->house_lv));
    }
}

int32_t Data_Affiliation::Rune::TableDataID() const
{
    return _tableData ? _tableData->id : 0;
}

int32_t Data_Affiliation::Rune::PageNumber() const
{
    return _tableData ? _tableData->page_number : 0;
}

Type_Attribution Data_Affiliation::Rune::Attribution() const
{
    return _tableData ? static_cast<Type_Attribution>(_tableData->attribution) : Type_Attribution::None;
}

std::string Data_Affiliation::Rune::IconFile() const
{
    return _tableData ? _tableData->icon_file : std::string();
}

int32_t Data_Affiliation::Rune::SuccessRate() const
{
    return _tableData ? _tableData->percent : 0;
}

engine::Vector2 Data_Affiliation::Rune::Pos() const
{
    if (!_tableData)
        return {};
    // "3_2" becomes (2, 1). Text that does not parse gives (0, 0), the same place as "1_1", so
    // only the error line tells the two apart.
    const auto place = ModelMath::ParseIntPair(_tableData->position, '_');
    if (!place)
    {
        engine::Log::Error(fmt::format("House {}: position \"{}\" is not two numbers joined by _", _tableData->id,
                                       _tableData->position));
        return {};
    }
    return {static_cast<float>(place->first - 1), static_cast<float>(place->second - 1)};
}

int32_t Data_Affiliation::Rune::Stat() const
{
    // Multiplied in 64 bits and only then narrowed, so a large product cannot overflow on the way.
    // 15 per level at level 4 gives 60.
    return _tableData ? ModelMath::ClampToInt(static_cast<int64_t>(_tableData->attribution_value) * Level) : 0;
}

int32_t Data_Affiliation::Rune::NextStat() const
{
    // 1LL widens the sum before the multiplication. There is no cap at RuneMaxLevel: 15 per level
    // answers 120 at level 7.
    return _tableData ? ModelMath::ClampToInt(static_cast<int64_t>(_tableData->attribution_value) * (Level + 1LL))
                      : 0;
}

const Table_House_type_cost* Data_Affiliation::Rune::CurrentCost() const
{
    // Costs are keyed by the level being left: the row of level 1 prices the step from 1 to 2. The
    // pointer belongs to _costInfo and is valid until SetRuneData clears the map.
    auto it = _costInfo.find(Level);
    return it == _costInfo.end() ? nullptr : it->second.get();
}

int32_t Data_Affiliation::Rune::UpgardeGold() const
{
    const auto* cost = CurrentCost();
    return cost ? cost->gold : 0;
}

int32_t Data_Affiliation::Rune::UpgardeMaterial1Count() const
{
    const auto* cost = CurrentCost();
    return cost ? cost->base_item_count : 0;
}

int32_t Data_Affiliation::Rune::UpgardeMaterial2ID() const
{
    const auto* cost = CurrentCost();
    return cost ? cost->material_item_id : 0;
}

int32_t Data_Affiliation::Rune::UpgardeMaterial2Count() const
{
    const auto* cost = CurrentCost();
    return cost ? cost->material_count : 0;
}

Data_Affiliation::Data_Affiliation(int32_t affiliationType)
    : AffiliationType(static_cast<Type_Affiliation>(affiliationType))
{
}

void Data_Affiliation::AddRuneData(std::shared_ptr<const Table_House> runeData)
{
    if (!runeData)
        return;
    // Tested before either container is touched: the page vector does not reject duplicates
    // itself, and a rune listed twice would weigh double in the page rate.
    if (_runes.count(runeData->id) != 0)
    {
        engine::Log::Error(fmt::format("Data_Affiliation: rune {} is already on the board", runeData->id));
        return;
    }
    auto rune = std::make_shared<Rune>(static_cast<Type_Affiliation>(runeData->affiliation), runeData->page_number);
    rune->SetRuneData(runeData);
    // The page list copies the pointer here, before the next line moves it away.
    _pageDatas[runeData->page_number].push_back(rune);
    _runes.emplace(runeData->id, std::move(rune));
}

std::shared_ptr<Data_Affiliation::Rune> Data_Affiliation::GetRune(int32_t id) const
{
    auto it = _runes.find(id);
    return it == _runes.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<Data_Affiliation::Rune>>* Data_Affiliation::GetRunes(int32_t page) const
{
    auto it = _pageDatas.find(page);
    // Points into the map, so the caller must not keep it beyond the board's life. Adding other
    // pages does not move it.
    return it == _pageDatas.end() ? nullptr : &it->second;
}

bool Data_Affiliation::SetRuneLevel(int32_t id, int32_t Level)
{
    auto rune = GetRune(id);
    if (!rune)
        return false;
    rune->Level = Level;
    // Everything is recomputed because one level can also change its page's weakest rune, and with
    // it the step bonus.
    UpdateStat();
    return true;
}

int32_t Data_Affiliation::GetStat(Type_Attribution attribution) const
{
    const int32_t* value = _stats.Find(attribution);
    return value ? *value : 0;
}

float Data_Affiliation::GetUpgradeRatePerPage(int32_t page) const
{
    const auto* runes = GetRunes(page);
    // Also keeps the division below from having a zero divisor.
    if (runes == nullptr || runes->empty())
        return 0.0f;
    int64_t sum = 0;
    for (const auto& rune : *runes)
        sum += rune->Level;
    // Levels 7, 7 and 6 give 20 / (3 * 7), about 0.95.
    return static_cast<float>(sum) / static_cast<float>(static_cast<int64_t>(runes->size()) * RuneMaxLevel);
}

std::optional<int32_t> Data_Affiliation::MinLevelOfPage(int32_t page) const
{
    // Stays empty until a rune matches, which lets UpdateStat tell a page without runes from a
    // page at level 0.
    std::optional<int32_t> minLevel;
    for (const auto& [id, rune] : _runes)
        if (rune->PageNumber() == page && (!minLevel || rune->Level < *minLevel))
            minLevel = rune->Level;
    return minLevel;
}

int32_t Data_Affiliation::GetMinLevelByPage(int32_t page) const
{
    return MinLevelOfPage(page).value_or(NoRuneLevel);
}

bool Data_Affiliation::CheckNextPageEnable(int32_t page) const
{
    const auto* runes = GetRunes(page);
    // Without this test a page without runes would pass, as the loop would find nothing at level
    // 0.
    if (runes == nullptr || runes->empty())
        return false;
    for (const auto& rune : *runes)
        if (rune->Level == 0)
            return false;
    return true;
}

bool Data_Affiliation::CheckRewarded(int32_t checkPage) const
{
    // This test and the next keep the shift count below within 0 to 30; a negative count or one of
    // 32 and more would be undefined.
    if (checkPage < 1)
        return true;
    if (checkPage > MaxRewardPage)
    {
        engine::Log::Error(fmt::format("Data_Affiliation: page {} has no reward bit", checkPage));
        return true;
    }
    // Page n uses bit n - 1: the value 5, binary 101, marks pages 1 and 3.
    return (static_cast<uint32_t>(_rewardPagesBitValue) >> (checkPage - 1) & 1u) != 0;
}

bool Data_Affiliation::EnableReward(int32_t checkPage) const
{
    // With all runes at 7 the sum equals the divisor, so the rate is exactly 1. It is tested
    // first, so CheckRewarded, with its possible error line, runs only for a full page.
    return GetUpgradeRatePerPage(checkPage) >= 1.0f && !CheckRewarded(checkPage);
}

void Data_Affiliation::UpdateStat()
{
    // add builds on the value already stored, so old totals would be counted again without this.
    _stats.Clear();
    auto add = [this](Type_Attribution stat, int64_t value) {
        _stats.Set(stat, ModelMath::ClampToInt(static_cast<int64_t>(GetStat(stat)) + value));
    };
    for (const auto& [id, rune] : _runes)
        add(rune->Attribution(), rune->Stat());
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_House_step_bonus>())
    {
        if (row->affiliation != static_cast<int32_t>(AffiliationType))
            continue;
        // A bonus row of a page without runes adds nothing: there is no weakest rune to grow
        // with (GetMinLevelByPage would answer its 10000 start value).
        const auto weakest = MinLevelOfPage(row->page_number);
        // A weakest rune at 0 means the page is not complete yet, so it earns no bonus.
        if (!weakest || *weakest <= 0)
            continue;
        const int32_t m = *weakest;
        // The first level of the weakest rune earns attribution_value, each further one
        // addition_value. With 100 and 20, a weakest rune at 7 adds 100 + 6 * 20 = 220.
        add(static_cast<Type_Attribution>(row->attribution), row->attribution_value);
        if (m > 1)
            add(static_cast<Type_Attribution>(row->attribution), (m - 1LL) * row->addition_value);
    }
}
