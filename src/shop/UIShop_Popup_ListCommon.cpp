/*
 * Fills a two-part list, open goods before sold-out ones, from user data, a shop kind and, for the
 * guild kind, a guild. The messages and UpdateUserData store what they bring and call SetListInfo,
 * which returns early while something it needs is still absent. SetUserData only stores, so a list
 * is first drawn by a later message or update.
 */
#include "shop/UIShop_Popup_ListCommon.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;
} // namespace

// Kinds without a case of their own use their enum value as the page number, so renumbering
// TradeType changes which rows they list.
int32_t UIShop_Popup_ListCommon::PageOf(TradeType type)
{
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
        // A payload without a kind leaves the former kind, title and list in place.
        if (!type)
            return;
        Type = *type;
        // Type starts as Arena, so its value alone can't tell whether a kind has arrived; this
        // flag does.
        _typeSet = true;
        const char* title = nullptr;
        if (Type == TradeType::Arena || Type == TradeType::Arena_33)
            title = "ui_pvp_shop";
        else if (Type == TradeType::Guild)
            title = "ui_guild_shop";
        else if (Type == TradeType::ThanksGiving)
            title = "event_roulette_2020chuseok_shoptitle";
        if (title != nullptr && TMP_Title)
            TMP_Title->SetText(TextManager::Instance().GetText(title));
        // The guild kind is filled when its guild arrives, so the guild message has to follow this
        // one.
        if (Type != TradeType::Guild)
            SetListInfo();
        break;
    }
    case M::Event_Shop_Popup_Set_Guild:
    case M::Event_Guild_Popup:
        if (auto guild = trade_list::GuildOf(data))
        {
            _guildData = std::move(guild);
            SetListInfo();
        }
        break;
    case M::Event_shop_Click_GuildLevel_Tap:
        // Tapping the level already shown is ignored, which spares a rebuild and the list reset.
        if (const auto* level = data.As<int32_t>(); level && Type == TradeType::Guild && *level != _curGuildLevel)
        {
            _curGuildLevel = *level;
            SetListInfo();
        }
        break;
    default: break;
    }
}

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

void UIShop_Popup_ListCommon::SetListInfo()
{
    // Nothing before the kind, and the guild shop nothing before its guild.
    if (!_userData || !_typeSet || (Type == TradeType::Guild && !_guildData))
        return;
    const int32_t page = PageOf(Type);
    const bool guild = Type == TradeType::Guild;
    const int32_t level = _curGuildLevel;
    auto rows = trade_list::Rows(true, [&](const Table_Shop_exchange& row) {
        return row.page_type == page && (!guild || row.guild_level == level);
    });
    _entries.clear();
    for (const auto& row : rows)
    {
        auto entry = std::make_shared<ShopExchangeInfo>(_userData, row);
        // Rows above the guild's level are listed but locked: a level 3 guild on tab 5 sees the
        // level 5 rows, each with the lock set.
        entry->GuildLevelLock = guild && _guildData && _guildData->Level() < level;
        _entries.push_back(std::move(entry));
    }
    // Sold-out entries move to the end while both groups keep their order: A, B (sold out), C
    // becomes A, C, B.
    std::stable_partition(_entries.begin(), _entries.end(), [](const auto& e) { return !e->SoldOut(); });
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, trade_list::DataOf(_entries));
}
