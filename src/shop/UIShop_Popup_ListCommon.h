#pragma once
// Part of widgets the shop's screens and popups share: the list of the shop popup "UIShop_popup"
// (arena, 3v3 arena, guild and event exchange shops), the token bars, two buttons and the parts of
// the shortfall popups.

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
