/*
 * Decides which shop goods can be bought, in what order they stand and what their limit and
 * countdown texts say. The functions keep no state: rows, player and current time come in as
 * arguments, while texts and the row lookup use the shared TextManager and Table_Manager. A list
 * filters its rows with OnSale, then passes the entries to Ordered with its own sold-out test, for
 * which LimitReached and Booster supply the answers. The text functions end in Filled, which
 * survives a broken text.
 */
#include "shop/ShopGoods.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"

namespace shop_goods
{

bool OnSale(const Table_Shop& row, GameDefine::DateTime now, CloseBound bound)
{
    // One missing bound is enough to lift the period; the other text is then not even parsed.
    if (row.open_tim.empty() || row.close_time.empty())
        return true;
    // The clock time as written: an offset in the text is not applied.
    const auto open = GameUtil::ParseWallClock(row.open_tim);
    const auto close = GameUtil::ParseWallClock(row.close_time);
    if (!open || !close)
    {
        // Logged on each call, so a list that checks often repeats the line.
        LogManager::LogError("shop goods " + std::to_string(row.id) + " has an unreadable sale period '" +
                             row.open_tim + "' to '" + row.close_time + "'");
        return false;
    }
    if (now < *open)
        return false;
    // With a close of 00:00:00, that exact moment is still on sale under Included and already over
    // under Excluded.
    return bound == CloseBound::Included ? now <= *close : now < *close;
}

std::vector<PackageInfo> Ordered(std::vector<PackageInfo> entries,
                                 const std::function<bool(const PackageInfo&)>& soldOut)
{
    std::stable_sort(entries.begin(), entries.end(), [](const PackageInfo& a, const PackageInfo& b) {
        return a.TableShop->order_num > b.TableShop->order_num;
    });
    // Runs after the sort and is stable, so both groups keep their order_num order: 3, 1, 2 with 1
    // sold out becomes 3, 2, 1.
    std::stable_partition(entries.begin(), entries.end(), [&](const PackageInfo& e) { return !soldOut(e); });
    return entries;
}

bool LimitReached(const Table_Shop& row, int32_t count)
{
    // Without the test for 0, a row without limit would be sold out at count 0.
    return row.sell_count != 0 && count >= row.sell_count;
}

BoosterState Booster(const Table_Shop& row, const Data_User& user)
{
    BoosterState state;
    // A booster row carries its subscription id in goods1_id. `expires` is only tested for being
    // above 0, not against a clock.
    for (const auto& subscription : user.SubscriptionInfos())
        if (subscription.subscription_id == row.goods1_id && subscription.expires > 0)
            state = {true, true};
    // The vault matters only after a subscription matched; without one both flags stay false.
    if (state.soldOut && user.VaultData() && user.VaultData()->GetVaultInfo(std::string_view(row.product_id)))
        state.active = false;
    return state;
}

bool DoubleBonus(const Table_Shop& row, const Data_User& user)
{
    if (row.double_event != 1)
        return false;
    if (user.VaultData() && user.VaultData()->HasVault(row.id))
        return false;
    const auto& activity = user.ActivityInfo();
    // Without activity info no first purchase is known, so the bonus still shows.
    if (!activity)
        return true;
    const auto& bought = activity->shop_double_bonus_purchases;
    return std::find(bought.begin(), bought.end(), row.id) == bought.end();
}

namespace
{
// The pattern is only known at run time, so a bad placeholder throws here; {2} with two arguments
// gives a log line and the raw text.
template <typename... Args> std::string Filled(std::string_view key, const Args&... args)
{
    const std::string text = TextManager::Instance().GetText(key);
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error& e)
    {
        LogManager::LogError("shop text " + std::string(key) + ": " + e.what());
        return text;
    }
}
} // namespace

std::string Format(std::string_view key, int64_t first)
{
    return Filled(key, first);
}

std::string Format(std::string_view key, int64_t first, int64_t second)
{
    return Filled(key, first, second);
}

std::string Format(std::string_view key, int64_t first, int64_t second, int64_t third)
{
    return Filled(key, first, second, third);
}

std::string BoosterPeriodText(const Table_Repeat_goods* repeat)
{
    // A booster whose delivery row names its period says that period; the fixed 28-day text
    // is left for rows without one (a 7-day pack read "28 days").
    if (repeat != nullptr && repeat->period > 0)
        return Format("shop_goods_repeat_days", repeat->period);
    return TextManager::Instance().GetText("shop_goods_repeat_28days");
}

std::string LimitText(int32_t sellType, int32_t count, int32_t limit)
{
    constexpr const char* Keys[] = {"ui_account_purchaseable_count", "ui_day_purchaseable_count",
                                    "ui_week_purchaseable_count", "ui_month_purchaseable_count"};
    // Guards the array index, since `sellType` comes straight from table data.
    if (sellType < 0 || sellType > 3)
        return {};
    return Format(Keys[sellType], count, limit);
}

std::string LimitText(const Table_Shop& row, int32_t count)
{
    return LimitText(row.sell_type, count, row.sell_count);
}

std::string ClockText(std::chrono::seconds left)
{
    // A passed end shows as zero. Hours do not wrap at 24: 90061 seconds give 25, 1, 1.
    const int64_t s = std::max<int64_t>(left.count(), 0);
    return Format("ui_shop_desc_04", s / 3600, s / 60 % 60, s % 60);
}

std::string RemainingText(std::chrono::seconds left)
{
    constexpr int64_t Day = 86400;
    // 129600 seconds give 1 day and 12 hours; minutes are dropped.
    if (left.count() >= Day)
        return Format("ui_shop_desc_03", left.count() / Day, left.count() % Day / 3600);
    return ClockText(left);
}

std::optional<std::chrono::seconds> SubTabRemaining(int32_t type, GameDefine::DateTime now, int32_t midnight,
                                                   bool* daily)
{
    using namespace std::chrono;
    if (daily != nullptr)
        *daily = false;
    const auto day = floor<days>(now);
    const weekday weekDay{sys_days(day)};
    // Sunday encodes as 0, so the weekly formula below would give seven days too many.
    if (type == 0 || (type == 1 && weekDay.c_encoding() == 0))
    {
        if (daily != nullptr)
            *daily = true;
        return seconds(midnight);
    }
    // Counts to Monday 00:00: on a Wednesday (3) that is 4 days plus the rest of today.
    if (type == 1)
        return duration_cast<seconds>(days(7 - weekDay.c_encoding())) + seconds(midnight);
    if (type == 2)
    {
        const year_month_day date{sys_days(day)};
        // Starting from the 1st keeps the date valid (no 31 February) and rolls December into
        // January. From 29 December 12:00 it leaves 216000 seconds.
        const sys_days target{(date.year() / date.month() / 1) + months(1)};
        return duration_cast<seconds>(target - now);
    }
    return std::nullopt;
}

std::vector<Goods> GoodsOf(const Table_Shop& r)
{
    // Empty goods stay in, so index i is always goods i + 1; callers have to skip them.
    return {{r.goods1_type, r.goods1_id, r.goods1_count}, {r.goods2_type, r.goods2_id, r.goods2_count},
            {r.goods3_type, r.goods3_id, r.goods3_count}, {r.goods4_type, r.goods4_id, r.goods4_count},
            {r.goods5_type, r.goods5_id, r.goods5_count}, {r.goods6_type, r.goods6_id, r.goods6_count},
            {r.goods7_type, r.goods7_id, r.goods7_count}, {r.goods8_type, r.goods8_id, r.goods8_count}};
}

Row RowOfProduct(std::string_view productId)
{
    // Rows not sold for money can have an empty product_id, and an empty search would match the
    // first of them.
    if (productId.empty())
        return nullptr;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->product_id == productId)
            return row;
    return nullptr;
}

} // namespace shop_goods
