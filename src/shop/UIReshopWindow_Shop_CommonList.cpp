/*
 * Builds the entries of a common goods list from the shop table: it keeps the displayed rows of
 * one place type that are on sale, adds the user's purchase count and orders them by their
 * sold-out state. UIShopGoodsList::SetListInfo calls Build with a model that is not null and fills
 * the list from the result. The duration text is written along the way.
 */
#include "shop/UIReshopWindow_Shop_CommonList.h"

#include "shop/UIShopGoodsList.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

constexpr int32_t BoosterPlace = 7;

// "2026.1.5": a period bound's date without leading zeros.
std::string DateOf(const std::string& text)
{
    // A bound that does not parse gives an empty text instead of a date.
    const auto parsed = GameUtil::ParseWallClock(text);
    if (!parsed)
        return {};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(*parsed)};
    return std::to_string(static_cast<int>(date.year())) + "." + std::to_string(static_cast<unsigned>(date.month())) +
           "." + std::to_string(static_cast<unsigned>(date.day()));
}
} // namespace

std::vector<PackageInfo> UIReshopWindow_Shop_CommonList::Build(const std::shared_ptr<Data_User>& userData)
{
    const auto now = GameUtil::GetServerTime();
    // Type 2 shows place 2, type 3 shows place 4, and type 6 shows place 7, the boosters.
    const int32_t place = PlaceOf(Type);
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->display_bool != 0 || row->place_type != place || !OnSale(*row, now, CloseBound::Included))
            continue;
        const bool booster = row->place_type == BoosterPlace && Booster(*row, *userData).soldOut;
        entries.push_back({row, userData, userData->GetShopPurchaseCount(row->id), booster});
    }
    // The predicate tells Ordered which entries are used up: boosters by the state found above,
    // other goods by their purchase limit.
    entries = Ordered(std::move(entries), [](const PackageInfo& e) {
        return e.TableShop->place_type == BoosterPlace ? e.IsBoosterSouldOut : LimitReached(*e.TableShop, e.Count);
    });
    // This runs after the ordering because the period shown is that of the first entry.
    if (!entries.empty() && !entries.front().TableShop->close_time.empty() && TMP_Duration)
    {
        const Table_Shop& first = *entries.front().TableShop;
        TMP_Duration->SetText(TextManager::Instance().GetText("ui_shop_desc_02") + DateOf(first.open_tim) + "~" +
                              DateOf(first.close_time));
    }
    return entries;
}
