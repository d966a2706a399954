/*
 * Lets a group of tab buttons act as one switch without knowing each other. A tap broadcasts the
 * button's Tap under Message(), and each button listening to that message compares the number with
 * its own to show its On or Off object.
 */
#include "shop/UIShopWindow_Trade_Tab.h"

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

void UIShopWindow_Trade_Tab::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // Message() is virtual and is also used for the test and the sending, so a subclass that
    // overrides it moves to another group as a whole.
    AddListener(Message());
}

void UIShopWindow_Trade_Tab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != Message())
        return;
    // A payload without a number gives -1, which turns off each tab with a Tap of 0 or more.
    _curTap = data.ValueOr<int32_t>(-1);
    kit::Show(On, _curTap == Tap);
    kit::Show(Off, _curTap != Tap);
}

void UIShopWindow_Trade_Tab::OnClickImpl()
{
    // Tapping the current tab sends nothing. The look is not changed here but in OnMessage, when
    // the message arrives.
    if (_curTap != Tap)
        SendMessage(Message(), Tap);
}
