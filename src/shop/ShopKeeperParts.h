#pragma once
// What the lobby shop's goods lists and their items share: the place type of the keeper
// boosters, the slot layout of both lists, the delivery row lookup and the price text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"

namespace shop_goods
{

/// The place type of the keeper boosters' goods.
inline constexpr int32_t KeeperBoosterPlace = 7;

/// Both lobby goods lists: first slot, spacing, one row, and room to scroll past the last one.
inline constexpr float KeeperFirstX = 268.0f;
inline constexpr float KeeperFirstY = -263.55f;
inline constexpr float KeeperSpaceX = 390.0f;
inline constexpr float KeeperExtraScrollWidth = 200.0f;

/// The first delivery row `pred` accepts; null without one.
template <class Pred> std::shared_ptr<const Table_Repeat_goods> RepeatRow(Pred pred)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Repeat_goods>())
        if (pred(*row))
            return row;
    return nullptr;
}

/// The entries as the data of a slot list.
template <class Entry> std::vector<engine::Payload> ListData(const std::vector<std::shared_ptr<Entry>>& entries)
{
    std::vector<engine::Payload> data;
    data.reserve(entries.size());
    for (const auto& entry : entries)
        data.emplace_back(entry);
    return data;
}

/// A goods row's price: the amount in its in-game currency, or the store price with its
/// currency sign when it is bought with money.
inline std::string PriceText(const Table_Shop& row)
{
    return row.money_type != 0 ? std::to_string(row.price) : row.currency + row.amount;
}

} // namespace shop_goods
