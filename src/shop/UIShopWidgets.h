#pragma once
// Widgets the shop's screens and popups share: the list of the shop popup "UIShop_popup"
// (arena, 3v3 arena, guild and event exchange shops), the token bars, two buttons and the
// parts of the shortfall popups.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/UIShopTrade.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"

namespace engine::ui
{
class Text;
}
class Data_Guild;
class UICommonRewardSlot;

/// The shop popup's exchange list: its kind arrives after the push (Event_Shop_Popup_Set_Type);
/// the guild shop waits for its guild (Event_Shop_Popup_Set_Guild) and follows the level tabs.
class UIShop_Popup_ListCommon : public UIListHorizontal
{
public:
    static constexpr const char* PopupName = "UIShop_popup";

    engine::Ref<engine::ui::Text> TMP_Title;
    TradeType Type = TradeType::Arena;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetListInfo();
    const trade_list::Entries& Entries() const { return _entries; }

    /// The exchange page a kind lists.
    static int32_t PageOf(TradeType type);

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Guild> _guildData;
    int32_t _curGuildLevel = 1;
    bool _typeSet = false;
    trade_list::Entries _entries;
};

/// How much the player holds of the currency of a shop popup, or of the goods whose exchange
/// popup is open over it.
class UIShop_CommonToken : public UIBase
{
public:
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::ui::Text> TMP_Count;
    TradeType Type = TradeType::Tavrin;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetTokenInfo(int32_t id);
    int32_t ItemID() const { return _itemId; }

protected:
    void AddMessageListener() override;

private:
    int32_t _itemId = 0;
};

/// The held heroine tokens (one label per grade) and, where the template has them, the arena
/// and guild coins.
class UIShop_Tokens : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> TMPs_TokenAmount;
    engine::Ref<engine::ui::Text> TMP_TokenArena;
    engine::Ref<engine::ui::Text> TMP_TokenGuild;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetTokenAmount();
};

/// A template-bound purchase button: posts Request_Shop_Commodity with its number, which the
/// purchase service, acting on product id texts only, does not take as a purchase.
class UIShop_Button_Commodity : public MessageListener
{
public:
    void SendCommodity(int32_t id);
};

/// Opens the heroine piece sale.
class UIShop_Button_TradeTokken : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The close button of the shortfall popups.
class UIShop_Lack_Popup_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The missing-heroine popup's text: the goods row's `impossible_string`.
class UIShop_Lack_Popup_Character : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> InfoText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
