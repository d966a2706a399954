/*
 * Turns table rows, the player's data and the chosen scrolls into what the enchantment popup
 * lists, prices, rates and sends. ScrollRate gives the percent of one scroll that a caller puts
 * into the Chosen map for TotalRate, while Cost and Request take plain counts by scroll id, so the
 * same map can serve for the price and the request. The functions keep no state of their own.
 */
#include "heroine/EnchantRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/TextManager.h"
#include "core/Type_ValkyrieGrade.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "tables/EnhancementRate.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace enchant_rules
{

std::vector<Info> ListFor(const Data_Equipment& equipment, const Data_User& user, int32_t enchantType)
{
    // A piece without table data counts as part 0, so only rows that fit every part are listed for
    // it.
    const int32_t part = equipment.TableData() ? equipment.TableData()->equip_part : 0;
    // Types count from 1 and the piece's slots from 0: type 2 looks at slot 1.
    const auto applied = equipment.GetEnchant(enchantType - 1);
    std::vector<Info> list;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enchant>())
    {
        if ((row->enchant_parts != 0 && row->enchant_parts != part) || row->enchant_type != enchantType)
            continue;
        Info info;
        info.EnchantTableData = row;
        info.Applied = applied && applied->id == row->id;
        const auto& owned = user.EnchantIDs();
        info.Unacquired = std::find(owned.begin(), owned.end(), row->id) == owned.end();
        list.push_back(std::move(info));
    }
    // Ownership outranks the id: an owned row 3 comes before a row 2 that is not owned.
    std::stable_sort(list.begin(), list.end(), [](const Info& a, const Info& b) {
        if (a.Unacquired != b.Unacquired)
            return !a.Unacquired;
        return a.EnchantTableData->id < b.EnchantTableData->id;
    });
    return list;
}

float ScrollRate(int32_t value1, const Table_Enchant& row)
{
    // Without a maximum there is nothing to divide by, so the scroll counts for nothing.
    if (row.success_max_cost == 0)
        return 0.0f;
    const float rate = static_cast<float>(value1) / static_cast<float>(row.success_max_cost) * 100.0f;
    return std::min(rate, 100.0f);
}

float TotalRate(const Table_Enchant& row, const Chosen& chosen, bool* capped)
{
    float total = row.success_max_cost == 0 ? 0.0f
                                            : static_cast<float>(row.base_rate_cost) /
                                                  static_cast<float>(row.success_max_cost) * 100.0f;
    for (const auto& [item, entry] : chosen)
        total += entry.second * static_cast<float>(entry.first);
    // Tested on the sum before it is rounded: 99.9 is not capped and reads "+99%", while 80 plus
    // two scrolls of 10 is.
    const bool reached = total >= 100.0f;
    if (capped != nullptr)
        *capped = reached;
    return reached ? 100.0f : total;
}

std::string RateText(float total) { return "+" + std::to_string(static_cast<int32_t>(std::floor(total))) + "%"; }

std::string ScrollRateText(float rate) { return fmt::format("{:.1f}%", rate); }

int64_t Cost(const Table_Enchant& row, const std::map<int32_t, int32_t>& counts)
{
    int64_t cost = row.enchant_price;
    // Widened before the multiplication, so a large count cannot overflow 32 bits. A row at 500
    // with two scrolls at 10 and one at 30 costs 550.
    for (const auto& [item, count] : counts)
        cost += static_cast<int64_t>(enhancement_rate::MaterialGold(item)) * count;
    return cost;
}

std::shared_ptr<Network::Packet_HeroEquipmentEnchant> Request(int32_t heroID, const Data_Equipment& equipment,
                                                              const Table_Enchant& row,
                                                              const std::map<int32_t, int32_t>& counts)
{
    auto packet = std::make_shared<Network::Packet_HeroEquipmentEnchant>(heroID);
    auto& body = *packet->RequestData();
    body.enchant_id = row.id;
    body.enchant_type = row.enchant_type;
    body.part = equipment.TableData() ? equipment.TableData()->equip_part : 0;
    for (const auto& [item, count] : counts)
        if (count >= 1)
        {
            Network::ItemInfo entry;
            entry.item_id = item;
            entry.quantity = count;
            body.items.push_back(entry);
        }
    return packet;
}

std::string LockText()
{
    // The awakening comes from the game rules, so the text follows them when the opening level
    // changes.
    return kit::FillPlaces(
        TextManager::Instance().GetText("ui_awken_limit_enchant"),
        {std::to_string(GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::EquipmentEnchant))});
}

} // namespace enchant_rules
