/*
 * Selects the goods of one sub-tab and keeps its reset countdown current. Build filters the shop
 * table by place type, attaches purchase counts and sets whether the countdown is visible;
 * UpdateImpl then rewrites the text only while that label is active.
 */
#include "shop/UIReShopWindow_Shop_ListGeneric.h"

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

// This sub-tab has no countdown, and its purchase counts are taken as 0.
constexpr int32_t CometType = 3;
} // namespace

std::vector<PackageInfo> UIReShopWindow_Shop_ListGeneric::Build(const std::shared_ptr<Data_User>& userData)
{
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->place_type == Type + 2)
            entries.push_back({row, userData, Type == CometType ? 0 : userData->GetShopPurchaseCount(row->id), false});
    // Goods limited per period keep their place when bought out; account-limited ones go last.
    entries = Ordered(std::move(entries), [](const PackageInfo& e) {
        return e.TableShop->sell_type == 0 && LimitReached(*e.TableShop, e.Count);
    });
    if (TMP_Duration)
        TMP_Duration->GameObject().SetActive(Type != CometType);
    return entries;
}

void UIReShopWindow_Shop_ListGeneric::UpdateImpl()
{
    // Also skips the sub-tab whose label Build switched off.
    if (!TMP_Duration || !TMP_Duration->GameObject().ActiveInHierarchy() || !_userData)
        return;
    bool daily = false;
    // The call reports through daily which format fits: clock style for a daily reset,
    // remaining-time style otherwise. Without a result the label keeps its last text.
    const auto left = SubTabRemaining(Type, GameUtil::GetServerTime(), _userData->TimeLeftUntilMidnight(), &daily);
    if (!left)
        return;
    TMP_Duration->SetText(daily ? ClockText(*left) : RemainingText(*left));
}
