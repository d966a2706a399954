#pragma once
// The rules of the enchantment popup that do not depend on its widgets: which enchantments a
// piece lists, the success rate and its texts, the gold a choice of scrolls costs, and the
// request.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Data_Equipment;
class Data_User;
class Table_Enchant;
namespace Network
{
class Packet_HeroEquipmentEnchant;
}

namespace enchant_rules
{

/// One row of an enchantment list.
struct Info
{
    std::shared_ptr<const Table_Enchant> EnchantTableData;
    bool Selected = false;
    bool Applied = false;    // the piece carries it
    bool Unacquired = true;  // the player does not own it
};

/// The enchantments of `enchantType` that fit the piece (part 0 fits every part): owned ones
/// first, then by id.
std::vector<Info> ListFor(const Data_Equipment& equipment, const Data_User& user, int32_t enchantType);

/// Scroll id → (count, rate of one scroll in percent).
using Chosen = std::map<int32_t, std::pair<int32_t, float>>;

/// The rate of one scroll with `value1` rate points for `row`, in percent, at most 100.
float ScrollRate(int32_t value1, const Table_Enchant& row);
/// The row's own rate and the chosen scrolls, in single precision; `capped` says whether the
/// sum reached 100, which is then the result.
float TotalRate(const Table_Enchant& row, const Chosen& chosen, bool* capped = nullptr);
/// "+" and the rate rounded down and "%".
std::string RateText(float total);
/// A scroll's rate with one decimal and "%".
std::string ScrollRateText(float rate);
/// The gold of the row and the scrolls (`Table_Item` value2 each) with `counts` (scroll → count).
int64_t Cost(const Table_Enchant& row, const std::map<int32_t, int32_t>& counts);

/// The request of heroine `heroID` for `row` on `equipment`, with the scrolls counted 1 or more.
std::shared_ptr<Network::Packet_HeroEquipmentEnchant> Request(int32_t heroID, const Data_Equipment& equipment,
                                                              const Table_Enchant& row,
                                                              const std::map<int32_t, int32_t>& counts);

/// "ui_awken_limit_enchant" with the awakening that opens enchanting.
std::string LockText();

} // namespace enchant_rules
