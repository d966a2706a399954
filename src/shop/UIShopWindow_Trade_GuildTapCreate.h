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
#include "shop/UIShopWindow_Guild_Tap.h"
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

/// Makes the guild shop's level tabs when its guild first arrives and sends a player who has
/// left the guild out of the shop.
class UIShopWindow_Trade_GuildTapCreate : public UIBase
{
public:
    /// The template name of one level tab.
    std::string Tap;
    engine::Ref<engine::GameObject> ParentTap;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::vector<engine::Ref<UIShopWindow_Guild_Tap>>& Created() const { return _listTap; }

protected:
    void AddMessageListener() override;

private:
    void Create();

    bool _isCreated = false;
    std::vector<engine::Ref<UIShopWindow_Guild_Tap>> _listTap;
    std::shared_ptr<Data_Guild> _guildData;
};
