/*
 * Shows the exchange entries of one trade type, with Type deciding both what is listened to and
 * how the list is filled. Tab and sort clicks change _curGuildLevel or _curSort, model updates
 * change _userData, and all of them end in SetListInfo, which rebuilds from these fields. A Tavrin
 * list shows no entries of its own but switches between the lists in GradeList; the other types
 * filter the exchange table and go through CreateSlots.
 */
#include "shop/UIShopWindow_Trade_ListCommon.h"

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

void UIShopWindow_Trade_ListCommon::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    // Type is read when the listeners are added, so it has to be set before that; a later change
    // would not subscribe to the other event.
    if (Type == TradeType::Guild)
        AddListener(M::Event_shop_Click_GuildLevel_Tap);
    if (Type == TradeType::Tavrin)
        AddListener(M::Event_Shop_Click_TradeSort);
}

void UIShopWindow_Trade_ListCommon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID == M::Event_shop_Click_GuildLevel_Tap && Type == TradeType::Guild)
    {
        // The current level is the fallback, so a payload without a number counts as no change and
        // causes no rebuild.
        const int32_t level = data.ValueOr<int32_t>(_curGuildLevel);
        if (level == _curGuildLevel)
            return;
        _curGuildLevel = level;
        SetListInfo();
    }
    else if (msgID == M::Event_Shop_Click_TradeSort && Type == TradeType::Tavrin)
    {
        // Unlike the guild level, choosing the same sort again does fill the list again.
        _curSort = data.ValueOr<int32_t>(_curSort);
        SetListInfo();
    }
}

void UIShopWindow_Trade_ListCommon::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    _userData = std::move(userData);
    // An inactive list just stores the new model.
    if (GameObject().ActiveInHierarchy())
        SetListInfo();
}

// Fills without asking whether the list is active. UIShopWindow_Trade calls this the first time it
// shows the tab with a model at hand.
void UIShopWindow_Trade_ListCommon::UserDataSet(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetListInfo();
}

void UIShopWindow_Trade_ListCommon::CreateSlots(std::vector<engine::Payload> entries)
{
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, std::move(entries));
}

void UIShopWindow_Trade_ListCommon::SetListInfo()
{
    if (!_userData)
        return;
    if (Type == TradeType::Tavrin)
    {
        // All grade lists are hidden first, so at most one is visible afterwards, and none if
        // _curSort is out of range.
        for (const auto& list : GradeList)
            if (list)
                list->GameObject().SetActive(false);
        // The lower bound matters because of the cast below: -1 as size_t would be a huge index.
        if (_curSort >= 0 && _curSort < static_cast<int32_t>(GradeList.size()))
            if (const auto& list = GradeList[static_cast<size_t>(_curSort)])
            {
                list->GameObject().SetActive(true);
                list->SetListInfo(_userData);
            }
        return;
    }
    // The numeric value of Type is compared with page_type, so the enum's values must stay in line
    // with the table.
    const auto page = static_cast<int32_t>(Type);
    const bool guild = Type == TradeType::Guild;
    const int32_t level = _curGuildLevel;
    // Guild lists also need a matching guild_level: at level 3, a row of the right page with
    // guild_level 2 is left out. Other types ignore that column.
    _entries = trade_list::Split(_userData, trade_list::Rows(false, [&](const Table_Shop_exchange& row) {
                                     return row.page_type == page && (!guild || row.guild_level == level);
                                 }));
    CreateSlots(trade_list::DataOf(_entries));
}
