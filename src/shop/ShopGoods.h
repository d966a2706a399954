#pragma once
// The rules the shop's goods lists share: sale periods, the order of bought-out goods, the
// booster state, the purchase-limit and countdown texts.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameDefine.h"

class Data_User;
class Table_Repeat_goods;
class Table_Shop;

namespace shop_goods
{

using Row = std::shared_ptr<const Table_Shop>;

/// Where a sale period's close bound falls.
enum class CloseBound
{
    Excluded, // open <= now < close: the limited tab's check
    Included, // open <= now <= close: the common lists
};

/// Whether the row is on sale at `now`: a row without both period texts always is; a text that
/// cannot be read as a date-time is not (with one error line naming the row).
bool OnSale(const Table_Shop& row, GameDefine::DateTime now, CloseBound bound);

/// One goods entry of a list.
struct PackageInfo
{
    Row TableShop;
    std::shared_ptr<Data_User> UserData;
    int32_t Count = 0;
    bool IsBoosterSouldOut = false;
};

/// `order_num` largest first (stable), then the goods that can be bought before the rest.
std::vector<PackageInfo> Ordered(std::vector<PackageInfo> entries,
                                 const std::function<bool(const PackageInfo&)>& soldOut);

/// Sold out by the row's limit: `sell_count` not 0 and the count at or above it.
bool LimitReached(const Table_Shop& row, int32_t count);

/// A booster row's state: sold out and active while its subscription runs, sold out and not
/// active while its purchase waits in the vault.
struct BoosterState
{
    bool soldOut = false;
    bool active = false;
};
BoosterState Booster(const Table_Shop& row, const Data_User& user);

/// The double-bonus badge: `double_event` 1, no vault entry for the row, and its first
/// purchase not made yet.
bool DoubleBonus(const Table_Shop& row, const Data_User& user);

/// The text of `key` with {0} and {1} filled; the text as it stands when they cannot be.
std::string Format(std::string_view key, int64_t first);
std::string Format(std::string_view key, int64_t first, int64_t second);
std::string Format(std::string_view key, int64_t first, int64_t second, int64_t third);

/// The purchase-limit text of a limit period (`sell_type`: 0 account, 1 day, 2 week, 3 month)
/// with the count and the limit; empty for another period.
std::string LimitText(int32_t sellType, int32_t count, int32_t limit);
/// A keeper booster's period line: its delivery row's period in days, or the fixed 28-day
/// text when the row names none.
std::string BoosterPeriodText(const Table_Repeat_goods* repeat);
/// The same for a goods row.
std::string LimitText(const Table_Shop& row, int32_t count);

/// "ui_shop_desc_03" (days, hours) with at least a whole day left, else "ui_shop_desc_04"
/// (hours, minutes, seconds).
std::string RemainingText(std::chrono::seconds left);
std::string ClockText(std::chrono::seconds left);

/// The seconds a goods sub-tab's countdown shows at `now` (`midnight`: seconds left until
/// midnight); none for a sub-tab without one. `sunday` says whether the weekly one falls back to
/// the daily one.
std::optional<std::chrono::seconds> SubTabRemaining(int32_t type, GameDefine::DateTime now, int32_t midnight,
                                                   bool* daily = nullptr);

/// The eight goods of a row as (type, id, count).
struct Goods
{
    int32_t type = 0;
    int32_t id = 0;
    int32_t count = 0;
};
std::vector<Goods> GoodsOf(const Table_Shop& row);

/// The first shop row selling `productId`, or null.
Row RowOfProduct(std::string_view productId);

} // namespace shop_goods
