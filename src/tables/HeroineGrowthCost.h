#pragma once
// What an awakening and a transcendence of a heroine cost, shared by the heroine and workshop
// screens that show the price and the stand-in server that takes it, so both read one row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Table_Advancement_cost;
class Table_Transcendence;

namespace growth_cost
{

/// One material of a price: the item and how many.
struct Material
{
    int32_t itemID = 0;
    int32_t count = 0;
};

/// The awakening cost of a heroine: the cost row of her grade and awakening with the main
/// material of her faction.
struct AwakenCost
{
    std::shared_ptr<const Table_Advancement_cost> row;
    int32_t mainItem = 0;
};

/// The cost of the next awakening of a heroine of `grade` (her current grade, with
/// transcendence) at awakening `awaken`, of faction `faction` (1 on): the first cost row of
/// that grade and awakening, whose main material is entry `faction` of its "#" list. None
/// without a row, and none when the list has no entry for her faction: a faction past its end
/// counts as a missing row, and `problem` (when given) receives the error line that says so.
std::optional<AwakenCost> AwakenCostOf(int32_t grade, int32_t awaken, int32_t faction, std::string* problem = nullptr);

/// The four awakening materials of `cost`: her faction's main material, then the awakening
/// stones, the goddess tears and the ether gemstones of the row.
std::vector<Material> AwakenMaterials(const AwakenCost& cost);

/// The transcendence step of a heroine of grade `originGrade` now at `grade`: the first row
/// from that base grade targeting that grade, or none.
std::shared_ptr<const Table_Transcendence> TranscendenceOf(int32_t originGrade, int32_t grade);

/// The two materials of a transcendence step besides its gold: the advancement gemstones
/// (`needs_item`) and the common heroine tokens (`needs_token`).
std::vector<Material> TranscendenceMaterials(const Table_Transcendence& row);

} // namespace growth_cost
