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

/// The trade window of tab 3: five tabs, each filled once when first shown.
class UIShopWindow_Trade : public UIShopWindowBase
{
public:
    /// The trade window's tabs.
    enum class TradeTab : int32_t
    {
        Token = 0,
        Arena = 1,
        Guild = 2,
        Random = 3,
        Trade = 4,
    };
    static constexpr size_t TabCount = 5;

    std::vector<engine::Ref<engine::GameObject>> ListTrade;
    engine::Ref<engine::GameObject> TapCreater;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(int32_t tab);
    bool _isListSet[TabCount] = {};
};
