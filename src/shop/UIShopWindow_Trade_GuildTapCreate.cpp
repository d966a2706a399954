/*
 * Creates one tab per guild level found in the exchange table and keeps the tabs supplied with
 * guild data. Event_Shop_Popup_Set_Guild brings the guild and triggers Create while _isCreated is
 * false; Event_Guild_Popup brings later changes, which go to the tabs in _listTap. The same event
 * sends the player out when the guild no longer lists them. Both paths store the guild in
 * _guildData first, because Create reads it from there.
 */
#include "shop/UIShopWindow_Trade_GuildTapCreate.h"

#include "shop/UIShopTrade.h"
#include "shop/UIShopWindow_Guild_Tap.h"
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

// The page_type of the exchange rows whose guild levels become tabs.
constexpr int32_t TradeGuildPage = 2;
} // namespace

void UIShopWindow_Trade_GuildTapCreate::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Popup_Set_Guild);
    AddListener(M::Event_Guild_Popup);
}

void UIShopWindow_Trade_GuildTapCreate::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // The move comes last because it empties the argument, which the base call still needs.
    _userData = std::move(userData);
}

void UIShopWindow_Trade_GuildTapCreate::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
}

void UIShopWindow_Trade_GuildTapCreate::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Popup_Set_Guild && msgID != M::Event_Guild_Popup)
        return;
    auto guild = trade_list::GuildOf(data);
    // A message without a guild is dropped, so _guildData keeps the last guild received and does
    // not become null.
    if (!guild)
        return;
    _guildData = std::move(guild);
    if (msgID == M::Event_Shop_Popup_Set_Guild)
    {
        // Once the tabs exist, this event just replaces _guildData; the tabs themselves are
        // updated by Event_Guild_Popup.
        if (!_isCreated)
            Create();
        return;
    }
    if (!_guildData->GetMemberData(Data_User::UserId()))
    {
        // The player has left or been removed from the guild.
        SendMessage(M::Call_UI_Pop);
        // Sent immediately, while the pop above is queued, so the toast is raised before the
        // window is taken away.
        SendMessageImmediate(M::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_alarm_kick_guild"));
        return;
    }
    for (const auto& tab : _listTap)
        if (tab)
            tab->SetGuildInfo(_guildData);
}

// Collects the distinct guild levels and sorts them, so rows with levels 3, 1, 3, 2 give three
// tabs in the order 1, 2, 3. Needs _guildData to be set, as it is read without a check.
void UIShopWindow_Trade_GuildTapCreate::Create()
{
    std::vector<int32_t> levels;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (row->page_type == TradeGuildPage && std::find(levels.begin(), levels.end(), row->guild_level) == levels.end())
            levels.push_back(row->guild_level);
    std::sort(levels.begin(), levels.end());
    for (size_t i = 0; i < levels.size(); ++i)
    {
        engine::GameObject* copy = engine::Templates::Instantiate(Tap, ParentTap.Get());
        auto* tab = copy != nullptr ? copy->GetComponent<UIShopWindow_Guild_Tap>() : nullptr;
        if (tab == nullptr)
        {
            engine::Log::Error("UIShopWindow_Trade_GuildTapCreate: the level tab template " + Tap + " carries no tab");
            return;
        }
        copy->SetName("Level_" + std::to_string(levels[i]));
        // Position and scale are set explicitly, so the tab does not depend on the values its
        // template carries.
        copy->Transform().SetLocalPosition({0, 0, 0});
        copy->Transform().SetLocalScale({1, 1, 1});
        UIShopWindow_Guild_Tap::LevelTapInfo info;
        info.Level = levels[i];
        info.IsFirst = i == 0;
        // With three levels, the first tab has IsFirst, the third has IsEnd and the middle one has
        // neither. A single level is marked as first but not as end, which is what the i != 0 test
        // is for.
        info.IsEnd = i + 1 == levels.size() && i != 0;
        tab->SetTapInfo(info, _guildData);
        // A level the guild has not reached is locked at once, not only at the next guild update.
        if (_guildData->Level() < info.Level)
            tab->SetGuildInfo(_guildData);
        _listTap.emplace_back(tab);
    }
    // Reached even when the table has no matching rows; no tabs are made then, and later events do
    // not try again.
    _isCreated = true;
}
