#include "events/EventGoodsCard.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "ui/UICommonRewardSlot.h"

bool EventGoodsCard::Covered() const
{
    const auto shows = [](const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); };
    return shows(SoldOut) || shows(Disable) || shows(CommingSoon);
}

void EventGoodsCard::DrawGoods(const Goods& goods)
{
    if (ItemSlot)
        ItemSlot->Set(goods.goodsType, goods.goodsId, 0, false, false);
    if (ItemCurrency)
        ItemCurrency->Set(goods.priceType, goods.priceId, 0, false, false);
    event_detail::SetLabel(ItemName, GameUtil::GetRewardName(goods.goodsType, goods.goodsId));
    event_detail::SetLabel(ItemStock, event_detail::FormatText("ui_purchase_enable_count", goods.purchases, goods.sellCount));
    event_detail::SetLabel(ItemPrice, GameUtil::ToNumberText(goods.priceCount));
    if (ItemPrice)
        ItemPrice->SetColor(engine::Color::White());
    event_detail::ShowPart(SoldOut, false);
    event_detail::ShowPart(Disable, false);
    event_detail::ShowPart(CommingSoon, false);
}

void EventGoodsCard::CoverUnaffordable(const Goods& goods, const Data_User* user)
{
    if (UIShop_TradePopup::Owned(user, goods.priceType, goods.priceId) >= goods.priceCount)
        return;
    event_detail::ShowPart(Disable, true);
    if (ItemPrice)
        ItemPrice->SetColor(event_detail::ShortColor);
}
