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
