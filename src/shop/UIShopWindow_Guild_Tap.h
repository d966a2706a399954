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
#include "shop/UIShopWindow_Guild_Tap_Condition.h"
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

/// A guild level tab of the guild shop: on, off, or locked while the guild is below its level.
class UIShopWindow_Guild_Tap : public MessageListener
{
public:
    struct LevelTapInfo
    {
        int32_t Level = 0;
        bool IsFirst = false;
        bool IsEnd = false;
    };

    /// The looks of the first, a middle and the last tab.
    std::vector<engine::Ref<UIShopWindow_Guild_Tap_Condition>> Taps;
    std::vector<engine::Ref<engine::ui::Text>> TMPs_Level;
    engine::Ref<engine::ui::Button> Button_Tap;

    void SetTapInfo(const LevelTapInfo& info, std::shared_ptr<Data_Guild> guild);
    void SetGuildInfo(std::shared_ptr<Data_Guild> guild);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const LevelTapInfo& Info() const { return _info; }
    bool Locked() const { return _locked; }

protected:
    void AddMessageListener() override;

private:
    void OnClickTap();
    UIShopWindow_Guild_Tap_Condition* Look() const;

    LevelTapInfo _info;
    std::shared_ptr<Data_Guild> _guild;
    size_t _look = 0;
    bool _locked = false;
};
