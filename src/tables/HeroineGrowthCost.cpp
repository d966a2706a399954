/*
 * Finds the table row that prices a heroine's next step and turns it into pairs of item and count.
 * Each price takes two calls: a lookup that scans its table in file order, then a list function
 * that reads the counts from the row found. Either lookup can come back empty, so its result has
 * to be checked before the second call.
 */
#include "tables/HeroineGrowthCost.h"

#include <charconv>
#include <sstream>

#include "core/ID_Item.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Transcendence.h"

namespace growth_cost
{

std::optional<AwakenCost> AwakenCostOf(int32_t grade, int32_t awaken, int32_t faction, std::string* problem)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement_cost>())
    {
        if (row->grade_id != grade || row->advancement_id != awaken)
            continue;
        std::vector<std::string> ids;
        std::istringstream list(row->need_main_item_id);
        // With "11#12#13" and faction 2 the loop fills three ids, and ids[1], "12", is the
        // material.
        for (std::string id; std::getline(list, id, '#');)
            ids.push_back(id);
        int32_t item = 0;
        if (faction >= 1 && faction <= static_cast<int32_t>(ids.size()))
        {
            const std::string& cell = ids[static_cast<size_t>(faction - 1)];
            if (std::from_chars(cell.data(), cell.data() + cell.size(), item).ec == std::errc())
                return AwakenCost{row, item};
        }
        // The list names one material per faction; a faction past its end has no cost at all.
        if (problem != nullptr)
            *problem = "Advancement_cost: grade " + std::to_string(grade) + " awakening " + std::to_string(awaken) +
                       " has no main material for faction " + std::to_string(faction) + " in \"" +
                       row->need_main_item_id + "\"";
        // The first matching row settles the answer; later rows of the same grade and awakening
        // are not tried.
        return std::nullopt;
    }
    // `problem` stays unwritten here, which tells a missing row from a missing faction entry.
    return std::nullopt;
}

std::vector<Material> AwakenMaterials(const AwakenCost& cost)
{
    // Reads through cost.row, which AwakenCostOf sets in the cost it returns; a default-made
    // AwakenCost has none.
    return {{cost.mainItem, cost.row->need_main_item_count},
            {ID_Item::AwakeningStone, cost.row->need_item1},
            {ID_Item::GoddessTears, cost.row->need_item2},
            {ID_Item::EtherGemstone, cost.row->need_item3}};
}

std::shared_ptr<const Table_Transcendence> TranscendenceOf(int32_t originGrade, int32_t grade)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Transcendence>())
        if (row->grade_base == originGrade && row->grade_target == grade)
            return row;
    return nullptr;
}

std::vector<Material> TranscendenceMaterials(const Table_Transcendence& row)
{
    return {{ID_Item::AdvancementGemstone, row.needs_item}, {ID_Item::CommonToken, row.needs_token}};
}

} // namespace growth_cost
