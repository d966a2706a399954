#pragma once
// The exchange lists: the trade window of the shop's tab 3 with its five tabs, the exchange
// list and its entry cell, the heroine-token lists by grade, the token window of tab 4 with
// the token tiles, the special trade window, and the guild shop's level tabs.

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

/// The kind of an exchange list or of the shop popup "UIShop_popup" (a UIShopTradeType or
/// its integer on Event_Shop_Popup_Set_Type).
using TradeType = UIShopTradeType;

namespace trade_list
{
/// The kind a message carries (the enumeration or its integer); none otherwise.
std::optional<TradeType> TradeTypeOf(const engine::Payload& data);
/// The guild a message carries, used only when it is exactly a Data_Guild.
std::shared_ptr<Data_Guild> GuildOf(const engine::Payload& data);
} // namespace trade_list

namespace trade_list
{
using Entries = std::vector<std::shared_ptr<ShopExchangeInfo>>;
/// The exchange rows that `keep` accepts, in table order or `order_num` largest first.
std::vector<std::shared_ptr<const Table_Shop_exchange>> Rows(bool byOrder,
                                                             const std::function<bool(const Table_Shop_exchange&)>& keep);
/// One entry per row, the buyable ones before the sold-out ones, each group in row order.
Entries Split(const std::shared_ptr<Data_User>& user, const std::vector<std::shared_ptr<const Table_Shop_exchange>>& rows);
/// The entries as list data.
std::vector<engine::Payload> DataOf(const Entries& entries);
} // namespace trade_list

/// A window whose list is filled the first time it is shown with a model, and never again by
/// the window: later refills come from the model broadcasts the list receives itself.
template <class L> class UIShopWindow_FilledOnce : public UIShopWindowBase
{
public:
    engine::Ref<L> List;

protected:
    void OnShown() override
    {
        if (_filled || !_userData || !List)
            return;
        List->SetListInfo(_userData);
        _filled = true;
    }

private:
    bool _filled = false;
};
