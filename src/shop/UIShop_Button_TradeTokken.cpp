/*
 * Pushes the popup "UIShop_TradeToken" on a tap; unlike the grade tiles, it sends no grade after
 * it.
 */
#include "shop/UIShop_Button_TradeTokken.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;
} // namespace

void UIShop_Button_TradeTokken::OnClickImpl()
{
    SendMessage(M::Call_UI_Push_Popup, std::string("UIShop_TradeToken"));
}
