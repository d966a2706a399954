/*
 * Draws one exchange entry and opens the exchange popup for it. UpdateInfo takes the
 * ShopExchangeInfo out of the cell's payload into _info, fills texts and slots, and then picks one
 * of three states: sold out, locked by guild level, or open. OnClickImpl later builds the popup's
 * record from the same _info, so a tap trades what was last drawn.
 */
#include "shop/UIShopWindow_Trade_List_ItemCommon.h"

#include "shop/UIShopTrade.h"
#include <algorithm>
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using ExchangeRow = std::shared_ptr<const Table_Shop_exchange>;
} // namespace

void UIShopWindow_Trade_List_ItemCommon::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<ShopExchangeInfo>();
    // The locks are hidden before the null check, so a cell without an entry shows none, and of
    // the three states below only the guild-level one has to deal with them.
    for (const auto& lock : GuildLock)
        kit::Show(lock, false);
    if (!_info)
        return;
    const ShopExchangeInfo& e = *_info;
    if (TMP_Stock)
    {
        // A limit of 0 hides the whole text object; the SetEnabled calls further down switch only
        // the text component.
        TMP_Stock->GameObject().SetActive(e.SellCount >= 1);
        TMP_Stock->SetText(shop_goods::LimitText(e.SellType, e.Purchase, e.SellCount));
    }
    kit::SetText(TMP_Cost, GameUtil::NumberToText(e.PriceValue));
    kit::SetText(TMP_Name, GameUtil::GetRewardName(e.GoodsType, e.GoodsID) + " x" + GameUtil::NumberToText(e.GoodsCount));
    if (Slot_Prod)
        Slot_Prod->Set(e.GoodsType, e.GoodsID, e.GoodsCount, false, true);
    // The slot gets amount 0 because the price itself stands in TMP_Cost.
    if (Slot_Price)
        Slot_Price->Set(e.PriceType, e.PriceID, 0, false, true);
    // Sold out is tested first and wins: an entry that is both sold out and above the guild's
    // level shows the sold-out marks and no locks.
    if (e.SoldOut())
    {
        if (TMP_Stock)
            TMP_Stock->SetEnabled(true);
        SetButtonEnable(false);
        kit::Show(SoldOut, true);
        kit::Show(SoldOutBack, true);
    }
    else if (e.GuildLevelLock)
    {
        SetButtonEnable(false);
        for (const auto& lock : GuildLock)
            kit::Show(lock, true);
        kit::Show(SoldOut, false);
        kit::Show(SoldOutBack, false);
    }
    else
    {
        if (TMP_Stock)
            TMP_Stock->SetEnabled(e.SellCount != 0);
        SetButtonEnable(true);
        kit::Show(SoldOut, false);
        kit::Show(SoldOutBack, false);
    }
    kit::Show(Event, e.GoodsEvent != 0);
}

void UIShopWindow_Trade_List_ItemCommon::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    // An entry with price type 0 opens no popup.
    if (!_info || _info->PriceType == 0)
        return;
    auto record = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    record->CostType = _info->PriceType;
    record->CostID = _info->PriceID;
    // The popup type and the table row must match: a Normal entry hands over TableNormal as
    // TableShop, any other kind hands over TableItem, and the other field stays unset.
    if (_info->Type == ShopExchangeInfo::Type_Exchange::Normal)
    {
        record->Type = UIShop_TradePopup::PopupType::Comomon;
        record->TableShop = _info->TableNormal;
    }
    else
    {
        record->Type = UIShop_TradePopup::PopupType::ItemExchange;
        record->TableItem = _info->TableItem;
    }
#if GC_DEV_TOOLS
    engine::Log::Info("Click:" + std::to_string(_info->PriceType) + "/" + std::to_string(_info->PriceID) + "/" +
                      std::to_string(static_cast<int32_t>(_info->Type)));
#endif
    UIShop_TradePopup::Push(*this, std::move(record));
}
