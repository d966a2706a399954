#pragma once
// The exchange popup "UIShop_TradePopup": buys one kind of goods several times at once for a
// game currency or an item, within the stock and the purchase limit of its source.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/RandomShopInfo.h"
#include "ui/UIBase.h"
#include "ui/kit/TradePopupGoods.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
namespace Network
{
class Packet_Base;
}
class Table_Item_exchange;
class Table_Shop_exchange;
class Table_Shop_select;
class UICommonRewardSlot;

class UIShop_TradePopup : public UIBase
{
public:
    static constexpr const char* PopupName = "UIShop_TradePopup";

    /// The kind of goods; selects the source field of the record.
    enum class PopupType : int32_t
    {
        Random = 0,
        Comomon = 1,
        HolloweenPumpkin = 2,
        ItemExchange = 3,
    };

    /// What the popup sells, filled field by field by its opener and delivered with
    /// Event_Shop_TradePopUp_Enter after the push.
    struct ProductionInfo : TradePopupGoods
    {
        PopupType Type = PopupType::Random;
        int32_t CostType = 0;
        int32_t CostID = 0;
        std::shared_ptr<Network::RandomShopInfo::Items> ItemInfo;
        std::shared_ptr<const Table_Shop_exchange> TableShop;
        std::shared_ptr<const Table_Shop_select> TablePumpkinShop;
        std::shared_ptr<const Table_Item_exchange> TableItem;

        bool IsExchangeRow() const override { return Type == PopupType::Comomon; }
        int32_t ExchangeRowPriceType() const override;
    };

    engine::Ref<UICommonRewardSlot> Slot_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Item;
    engine::Ref<UICommonRewardSlot> Slot_ButtonCost;
    engine::Ref<engine::ui::Text> TMP_TradeAbleCount;
    engine::Ref<engine::ui::Text> TMP_CostName;
    std::vector<engine::Ref<engine::ui::Text>> TMP_ProductionName;
    engine::Ref<engine::ui::Text> TMP_MinQuantity;
    engine::Ref<engine::ui::Text> TMP_MaxQuantity;
    engine::Ref<engine::ui::Text> TMP_Quantity;
    engine::Ref<engine::ui::Text> TMP_CostValue;
    engine::Ref<engine::ui::Button> Button_Minimum;
    engine::Ref<engine::ui::Button> Button_Minus;
    engine::Ref<engine::ui::Button> Button_Add;
    engine::Ref<engine::ui::Button> Button_Maximum;
    engine::Ref<engine::ui::Button> Button_KeyPad;
    engine::Ref<engine::ui::Button> Button_Trade;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t GetMaxPurchasCount() const;
    int32_t GetMinPurchasCount() const { return GetMaxPurchasCount() > 0 ? 1 : 0; }
    /// The quantity a number-pad input becomes: at least 1, at most the maximum.
    int32_t InputCheck(int32_t input) const;
    void UpdateCost();
    int32_t Quantity() const { return _purchaseCount; }
    const std::shared_ptr<ProductionInfo>& Info() const { return _info; }

    void OnClickMin();
    void OnClickMinus();
    void OnClickAdd();
    void OnClickMax();
    void OnClickKeyPad();
    void OnClickTrade();

    /// Pushes the popup for `info` on behalf of `sender`, the record delivered after the push.
    static void Push(MessageListener& sender, std::shared_ptr<ProductionInfo> info);

    /// The amount of a price currency (an ID_Currency value) the player holds; 0 for a kind
    /// that is not a price.
    static int64_t Owned(const Data_User* user, int32_t type, int32_t id);

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Open(std::shared_ptr<ProductionInfo> info);
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet);
    /// The unit price of the goods.
    int32_t UnitPrice() const;
    void LackMaterial(int32_t type, int32_t id);
    void Post(std::shared_ptr<Network::Packet_Base> packet);

    std::shared_ptr<ProductionInfo> _info;
    int32_t _purchaseCount = 1;
};
