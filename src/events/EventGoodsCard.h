#pragma once
// The goods card of the event shops that sell from cards (the 100-days shop and the event
// point shop): the goods and price icons, the name, the stock and the price with its covers.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "shop/UIShop_TradePopup.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

class EventGoodsCard : public UIListItemBase
{
public:
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<UICommonRewardSlot> ItemCurrency;
    engine::Ref<engine::ui::Text> PointValue;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ItemStock;
    engine::Ref<engine::ui::Text> ItemPrice;
    engine::Ref<engine::ui::Text> DisableText;
    engine::Ref<engine::GameObject> SoldOut;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> CommingSoon;

    /// What a card shows of one goods row.
    struct Goods
    {
        int32_t goodsType = 0;
        int32_t goodsId = 0;
        int32_t priceType = 0;
        int32_t priceId = 0;
        int32_t priceCount = 0;
        int32_t purchases = 0;
        int32_t sellCount = 0;
    };

    /// Whether one of the covers that refuse taps shows.
    bool Covered() const;

protected:
    /// Draws the icons, the name, "ui_purchase_enable_count" with the purchases and the limit,
    /// and the price in white; hides the covers.
    void DrawGoods(const Goods& goods);
    /// Shows `Disable` and a red price when the player cannot pay `goods`.
    void CoverUnaffordable(const Goods& goods, const Data_User* user);
};

namespace event_detail
{
/// Opens the shop's trade popup on `info` for `sender`: the push and the record delivered after
/// it, both posted for the next frame.
void OpenTradePopup(MessageListener& sender, std::shared_ptr<UIShop_TradePopup::ProductionInfo> info);
} // namespace event_detail
