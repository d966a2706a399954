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
#include "shop/UIShopWindow_Trade_ListGradeCommon.h"
#include "shop/UIShopWindow_Trade_ListCommon.h"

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

/// An exchange list of one kind; the `Tavrin` kind shows one of its grade lists instead.
class UIShopWindow_Trade_ListCommon : public UIListHorizontal
{
public:
    TradeType Type = TradeType::Arena;
    std::vector<engine::Ref<class UIShopWindow_Trade_ListGradeCommon>> GradeList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UserDataSet(std::shared_ptr<Data_User> userData);
    void SetListInfo();
    void CreateSlots(std::vector<engine::Payload> entries);
    const trade_list::Entries& Entries() const { return _entries; }
    int32_t CurrentGuildLevel() const { return _curGuildLevel; }

protected:
    void AddMessageListener() override;

private:
    int32_t _curSort = 0;
    int32_t _curGuildLevel = 1;
    trade_list::Entries _entries;
};
