/*
 * Switches between the contents of the trade window. A tab click, or the message AwakeImpl sends
 * to itself, arrives in OnMessage and leads to Show, which hides all contents and activates the
 * chosen one. Show also passes on _userData: to a nested window at each showing, and to an
 * exchange list until _isListSet records that it has been filled.
 */
#include "shop/UIShopWindow_Trade.h"

#include "shop/UIShopTrade.h"
#include "shop/UIShopWindow_Trade_ListCommon.h"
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

void UIShopWindow_Trade::AwakeImpl()
{
    UIShopWindowBase::AwakeImpl();
    std::fill(std::begin(_isListSet), std::end(_isListSet), false);
    // The window opens on the random shop one frame later.
    SendMessage(M::Event_Shop_Click_TradeTap, static_cast<int32_t>(TradeTab::Random));
}

void UIShopWindow_Trade::AddMessageListener()
{
    UIShopWindowBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_TradeTap);
}

void UIShopWindow_Trade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIShopWindowBase::OnMessage(msgID, sender, data);
    // A payload without a number becomes -1, which Show treats as no tab.
    if (msgID == M::Event_Shop_Click_TradeTap)
        Show(data.ValueOr<int32_t>(-1));
}

void UIShopWindow_Trade::Show(int32_t tab)
{
    // Everything is hidden before the index is checked, so an unknown tab or an empty slot leaves
    // no content visible.
    for (const auto& content : ListTrade)
        kit::Show(content, false);
    if (tab < 0 || tab >= static_cast<int32_t>(ListTrade.size()) || !ListTrade[static_cast<size_t>(tab)])
        return;
    engine::GameObject* content = ListTrade[static_cast<size_t>(tab)].Get();
    // A window inside a tab gets the model before it shows, as the shop's own windows do.
    if (auto* window = content->GetComponent<UIShopWindowBase>(); window && _userData)
        window->UserDataSet(_userData);
    content->SetActive(true);
    const auto at = static_cast<size_t>(tab);
    // The flag is set just when both a list and a model were there, so a tab opened before the
    // model arrived is filled on a later visit. The bound protects _isListSet, since ListTrade may
    // be longer: with six contents, tab 5 would be shown but not filled here.
    if (at < TabCount && !_isListSet[at])
        if (auto* list = content->GetComponent<UIShopWindow_Trade_ListCommon>(); list && _userData)
        {
            list->UserDataSet(_userData);
            _isListSet[at] = true;
        }
}
