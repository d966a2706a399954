/*
 * Draws the tile of one token grade and opens the token popup on that grade. The cell's payload is
 * just the grade number, which serves as index for the background colour and the mark, as offset
 * to the token's item row, and as the value sent to the popup on a tap.
 */
#include "shop/UIShopWindow_Trade_List_Item_TradeToken.h"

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

constexpr int32_t TradeFirstTokenItem = 5001;

} // namespace

void UIShopWindow_Trade_List_Item_TradeToken::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _grade = _data.ValueOr<int32_t>(0);
    // A negative grade becomes a huge size_t, so the single upper-bound tests below reject it too.
    const auto at = static_cast<size_t>(_grade);
    if (Image_Background && at < Colors_Back.size())
        Image_Background->SetColor(Colors_Back[at]);
    if (Image_Mark && at < Sprites_Mark.size())
        Image_Mark->SetSprite(Sprites_Mark[at]);
    // Grade 0 is item 5001 and grade 2 is item 5003, so the token items must keep consecutive ids
    // in grade order.
    const auto row = Table_Manager::Instance().GetData<Table_Item>(TradeFirstTokenItem + _grade);
    if (TMP_Name)
    {
        // Without a row the name is switched off, so a text set earlier does not stay visible.
        TMP_Name->SetEnabled(row != nullptr);
        if (row)
            TMP_Name->SetText(TextManager::Instance().GetText(row->item_name));
    }
}

void UIShopWindow_Trade_List_Item_TradeToken::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    // The popup is pushed first and the grade follows in a second message; keep this order, as the
    // second is meant for the popup just pushed.
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIShop_TradeToken"));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Event_Shop_Enter_TradePopup, engine::Payload(_grade)));
}
