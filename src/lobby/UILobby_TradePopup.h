#pragma once
// The lobby's exchange popup "UILobby_Trade": paid diamonds into diamonds, diamonds into
// stamina or into gold, a count at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Table_Shop_exchange;
class UICommonRewardSlot;

/// Filled when its kind arrives after the push (Event_Lobby_TradePopUp_Enter, a PopupType).
/// The count starts at 1 and is clamped for the kind: by the paid diamonds (Meteor), by the
/// diamonds the price allows (Gold) or by the purchases left (Active). A trade the model shows
/// to be unaffordable toasts instead of asking the server; the reply closes the popup and
/// shows its rewards, or presents a wallpaper it grants.
class UILobby_TradePopup : public UIBase
{
public:
    static constexpr const char* PopupName = "UILobby_Trade";
    /// The page of the exchange rows that this popup sells.
    static constexpr int32_t ShopTradeType = 8;

    enum class PopupType : int32_t
    {
        Meteor = 0,
        Active = 1,
        MazeTicket = 2,
        Gold = 3,
    };

    engine::Ref<engine::GameObject> ButtonDim;
    engine::Ref<UICommonRewardSlot> Slot_ButtonCost;
    engine::Ref<UICommonRewardSlot> Slot_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Item;
    engine::Ref<engine::ui::Text> TMP_Title;
    engine::Ref<engine::ui::Text> TMP_Notice;
    engine::Ref<engine::ui::Text> TMP_TradeAbleCount;
    engine::Ref<engine::ui::Text> TMP_CostName;
    std::vector<engine::Ref<engine::ui::Text>> TMP_ProductionName;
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

    void SetTradeInfo(PopupType type);
    /// `input` clamped for the kind, as the number pad's entry is.
    int32_t InputCheck(int32_t input) const;
    void UpdateCost();

    void OnClickMin();
    void OnClickMinus();
    void OnClickAdd();
    void OnClickMax();
    void OnClickKeyPad();
    void OnClickTrade();

    int32_t PurchaseCount() const { return _purchaseCount; }
    PopupType CurType() const { return _curType; }
    bool IsDimmed() const { return _dimmed; }

protected:
    void AddMessageListener() override;

private:
    /// The most the kind allows now: the paid diamonds (Meteor), the diamonds over the price
    /// (Gold), the purchases left (Active).
    int32_t Limit() const;
    int32_t PriceCount() const;
    int32_t RemainingPurchases() const;
    void SetDim(bool dimmed);
    void PlayButtonSound();

    int32_t _purchaseCount = 1;
    PopupType _curType = PopupType::Meteor;
    std::shared_ptr<const Table_Shop_exchange> _table;
    bool _dimmed = false;
};
