#pragma once
// Part of the exchange lists: the trade window of the shop's tab 3 with its five tabs, the exchange
// list and its entry cell, the heroine-token lists by grade, the token window of tab 4 with the
// token tiles, the special trade window, and the guild shop's level tabs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "shop/UIShopWindow.h"
#include "shop/UIShopWindowBase.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "shop/ShopExchangeInfo.h"
#include "shop/UIShopTrade.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class Data_Guild;
class Table_Item_exchange;
class Table_Shop_exchange;
class UICommonRewardSlot;

/// A tab button of the trade window (Event_Shop_Click_TradeTap) or a grade button of its token
/// tab (Event_Shop_Click_TradeSort, when `Sort` is set).
class UIShopWindow_Trade_Tab : public UIButtonBase
{
public:
    int32_t Tap = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    virtual MessageID Message() const { return MessageID::Event_Shop_Click_TradeTap; }

private:
    int32_t _curTap = -1;
};
