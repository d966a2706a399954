/*
 * Fills the exchange list of the shop popup, the token bar and the token labels from the user data
 * and from messages. Event_Shop_Popup_Set_Type reaches both the list and the bar: the list
 * rebuilds its entries for that kind, the bar switches to that kind's currency. Both keep the user
 * data they were last given, and an update of it redraws them. The small button classes at the end
 * only post messages or set one text.
 */
#include "shop/UIShopWidgets.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShopTradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;

// The grade tokens have consecutive item ids, so label i shows item 5001 + i, up to 5005 for the
// fifth. The bar also uses this first id for the Tavrin kind.
constexpr int32_t WidgetFirstTokenItem = 5001;
constexpr int32_t WidgetTokenGrades = 5;
// The coin of the ThanksGiving event shop.
constexpr int32_t WidgetThanksGivingCoin = 20002;
} // namespace

// ---- The shop popup's list ----

int32_t UIShop_Popup_ListCommon::PageOf(TradeType type)
{
    // For the other kinds the enumeration value itself is the page number, so renumbering
    // TradeType would change which rows they list.
    switch (type)
    {
    case TradeType::ThanksGiving: return 102;
    case TradeType::Arena_33: return 9;
    default: return static_cast<int32_t>(type);
    }
}

void UIShop_Popup_ListCommon::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(M::Event_Shop_Popup_Set_Type);
    AddListener(M::Event_Shop_Popup_Set_Guild);
    AddListener(M::Event_Guild_Popup);
    AddListener(M::Event_shop_Click_GuildLevel_Tap);
}

void UIShop_Popup_ListCommon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Shop_Popup_Set_Type:
    {
        const auto type = trade_list::TradeTypeOf(data);
        if (!type)
            return;
        Type = *type;
        // Type starts as Arena, so its value alone cannot tell whether a kind has arrived; this
        // flag can, and SetListInfo builds nothing until it is set.
        _typeSet = true;
        const char* title = nullptr;
        if (Type == TradeType::Arena || Type == TradeType::Arena_33)
            title = "ui_pvp_shop";
        else if (Type == TradeType::Guild)
            title = "ui_guild_shop";
        else if (Type == TradeType::ThanksGiving)
            title = "event_roulette_2020chuseok_shoptitle";
        // Kinds without a title key keep whatever text the label already has.
        if (title != nullptr && TMP_Title)
            TMP_Title->SetText(TextManager::Instance().GetText(title));
        // The guild kind is not built here. Its list is built by the guild message, a level tab or
        // a user data update, whichever calls SetListInfo once the guild is known.
        if (Type != TradeType::Guild)
            SetListInfo();
        break;
    }
    case M::Event_Shop_Popup_Set_Guild:
    case M::Event_Guild_Popup:
        // A payload without a guild keeps the previous one and leaves the list as it is.
        if (auto guild = trade_list::GuildOf(data))
        {
            _guildData = std::move(guild);
            SetListInfo();
        }
        break;
    case M::Event_shop_Click_GuildLevel_Tap:
        // Tapping the level already listed is dropped, which saves a rebuild. Level taps are also
        // ignored while another kind is shown.
        if (const auto* level = data.As<int32_t>(); level && Type == TradeType::Guild && *level != _curGuildLevel)
        {
            _curGuildLevel = *level;
            SetListInfo();
        }
        break;
    default: break;
    }
}

// Only stores the data, as the kind normally arrives later and triggers the first build. The base
// call comes first because the move leaves the parameter empty.
void UIShop_Popup_ListCommon::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::SetUserData(userData);
    _userData = std::move(userData);
}

void UIShop_Popup_ListCommon::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    _userData = std::move(userData);
    SetListInfo();
}

// Rebuilds all entries from the exchange rows of the current kind, so it can be called again after
// any change of kind, guild, level or user data.
void UIShop_Popup_ListCommon::SetListInfo()
{
    // Nothing before the kind, and the guild shop nothing before its guild.
    if (!_userData || !_typeSet || (Type == TradeType::Guild && !_guildData))
        return;
    const int32_t page = PageOf(Type);
    const bool guild = Type == TradeType::Guild;
    const int32_t level = _curGuildLevel;
    // The guild level narrows the rows only in the guild shop; the other kinds take every row of
    // their page.
    auto rows = trade_list::Rows(true, [&](const Table_Shop_exchange& row) {
        return row.page_type == page && (!guild || row.guild_level == level);
    });
    _entries.clear();
    for (const auto& row : rows)
    {
        auto entry = std::make_shared<ShopExchangeInfo>(_userData, row);
        // Rows above the guild's level are still listed but marked locked: a level 3 guild on the
        // level 5 tab gets 3 < 5, so each entry there is locked.
        entry->GuildLevelLock = guild && _guildData && _guildData->Level() < level;
        _entries.push_back(std::move(entry));
    }
    // Moves sold-out entries to the end while both groups keep their table order: A (sold out), B,
    // C (sold out), D becomes B, D, A, C. A plain partition could shuffle them.
    std::stable_partition(_entries.begin(), _entries.end(), [](const auto& e) { return !e->SoldOut(); });
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, trade_list::DataOf(_entries));
}

// ---- Token bar ----

void UIShop_CommonToken::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Popup_Set_Type);
    AddListener(M::Event_Shop_TradePopUp_Enter);
}

void UIShop_CommonToken::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_Popup_Set_Type)
    {
        if (const auto type = trade_list::TradeTypeOf(data))
        {
            Type = *type;
            // The remembered item id is passed along, but it counts only when the kind is Item;
            // the other kinds choose their own currency in SetTokenInfo.
            SetTokenInfo(_itemId);
        }
        return;
    }
    if (msgID != M::Event_Shop_TradePopUp_Enter)
        return;
    const auto info = data.As<UIShop_TradePopup::ProductionInfo>();
    // Random, select and item trades carry no exchange row: the bar stays as it is.
    if (!info || !info->TableShop)
        return;
    // Follows the price of the goods whose trade popup has opened, so the bar shows what that
    // trade costs. Just an item price updates _itemId; the coin kinds leave the earlier id in
    // place, where SetTokenInfo ignores it.
    switch (info->TableShop->price_type)
    {
    case ID_Currency::Item:
        Type = TradeType::Item;
        _itemId = info->TableShop->price_id;
        break;
    case ID_Currency::GuildCoin: Type = TradeType::Guild; break;
    case ID_Currency::PvPCoin: Type = TradeType::Arena; break;
    case ID_Currency::Arena3Coin: Type = TradeType::Arena_33; break;
    // Any other price type falls back to the first grade token, item 5001.
    default: Type = TradeType::Tavrin; break;
    }
    SetTokenInfo(_itemId);
}

// Stores the data without drawing; the count appears with the next kind, trade popup or user data
// update.
void UIShop_CommonToken::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
}

void UIShop_CommonToken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
    SetTokenInfo(_itemId);
}

// Turns the kind into a currency type and item id, then shows both the icon and the held amount.
// For example, ThanksGiving becomes an item with id 20002, while Arena becomes PvPCoin with item
// 0.
void UIShop_CommonToken::SetTokenInfo(int32_t id)
{
    int32_t type = 0;
    int32_t item = 0;
    switch (Type)
    {
    case TradeType::Arena: type = ID_Currency::PvPCoin; break;
    case TradeType::Guild: type = ID_Currency::GuildCoin; break;
    case TradeType::Tavrin: type = ID_Currency::Item, item = WidgetFirstTokenItem; break;
    case TradeType::Arena_33: type = ID_Currency::Arena3Coin; break;
    case TradeType::ThanksGiving: type = ID_Currency::Item, item = WidgetThanksGivingCoin; break;
    case TradeType::Item: type = ID_Currency::Item, item = id; break;
    // A kind without a currency here leaves the icon and count as they were.
    default: return;
    }
    // The slot receives 0 as its amount, since the held amount goes to TMP_Count.
    if (Slot)
        Slot->Set(type, item, 0, false, false);
    if (TMP_Count)
        TMP_Count->SetText(std::to_string(UIShop_TradePopup::Owned(_userData.get(), type, item)));
}

// ---- Token amounts ----

void UIShop_Tokens::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
    SetTokenAmount();
}

void UIShop_Tokens::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
    SetTokenAmount();
}

void UIShop_Tokens::SetTokenAmount()
{
    if (!_userData)
        return;
    // Bounded by both the label count and the five grades, so a template may bind fewer labels,
    // and labels past the fifth are not touched.
    for (size_t i = 0; i < TMPs_TokenAmount.size() && i < static_cast<size_t>(WidgetTokenGrades); ++i)
        if (TMPs_TokenAmount[i])
            TMPs_TokenAmount[i]->SetText(std::to_string(_userData->GetItemCount(WidgetFirstTokenItem + static_cast<int32_t>(i))));
    if (TMP_TokenArena)
        TMP_TokenArena->SetText(GameUtil::ToNumberText(_userData->PvPCoin()));
    if (TMP_TokenGuild)
        TMP_TokenGuild->SetText(GameUtil::ToNumberText(_userData->GuildCoin()));
}

// ---- Buttons and the shortfall popups ----

void UIShop_Button_Commodity::SendCommodity(int32_t id)
{
    SendMessage(M::Request_Shop_Commodity, id);
}

void UIShop_Button_TradeTokken::OnClickImpl()
{
    SendMessage(M::Call_UI_Push_Popup, std::string("UIShop_TradeToken"));
}

void UIShop_Lack_Popup_Button::OnClickImpl()
{
    SendMessage(M::Call_UI_Pop);
}

void UIShop_Lack_Popup_Character::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Shop_CharacterLack_Detail);
}

void UIShop_Lack_Popup_Character::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_CharacterLack_Detail)
        return;
    // The row's impossible_string is a text key, looked up here before it is shown; a payload of
    // another type leaves the label alone.
    if (const auto row = data.As<Table_Shop>(); row && InfoText)
        InfoText->SetText(TextManager::Instance().GetText(row->impossible_string));
}
