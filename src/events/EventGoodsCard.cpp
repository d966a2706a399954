/*
 * Draws one goods row on a shop card and keeps no state but the widgets: DrawGoods resets price
 * colour and covers, CoverUnaffordable must therefore run after it, and Covered reads the covers'
 * active state back.
 */
#include "events/EventGoodsCard.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

bool EventGoodsCard::Covered() const
{
    // A cover that isn't assigned counts as not showing.
    const auto shows = [](const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); };
    return shows(SoldOut) || shows(Disable) || shows(CommingSoon);
}

void EventGoodsCard::DrawGoods(const Goods& goods)
{
    if (ItemSlot)
        ItemSlot->Set(goods.goodsType, goods.goodsId, 0, false, false);
    if (ItemCurrency)
        ItemCurrency->Set(goods.priceType, goods.priceId, 0, false, false);
    kit::SetText(ItemName, GameUtil::GetRewardName(goods.goodsType, goods.goodsId));
    kit::SetText(ItemStock, kit::Format("ui_purchase_enable_count", goods.purchases, goods.sellCount));
    kit::SetText(ItemPrice, GameUtil::ToNumberText(goods.priceCount));
    // Undoes the short colour an earlier CoverUnaffordable may have left, since that method never
    // restores white.
    if (ItemPrice)
        ItemPrice->SetColor(engine::Color::White());
    kit::Show(SoldOut, false);
    kit::Show(Disable, false);
    kit::Show(CommingSoon, false);
}

void EventGoodsCard::CoverUnaffordable(const Goods& goods, const Data_User* user)
{
    // Owning exactly the price is enough: at a price of 500, 500 owned returns here and 499 gets
    // the cover.
    if (UIShop_TradePopup::Owned(user, goods.priceType, goods.priceId) >= goods.priceCount)
        return;
    kit::Show(Disable, true);
    if (ItemPrice)
        ItemPrice->SetColor(event_detail::ShortColor);
}
