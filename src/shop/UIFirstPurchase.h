#pragma once
// The first-purchase offer popup "UIPopup_FirstPurchase": the offered goods, their price and
// the countdown to the end of the offer.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UIBase.h"
#include "shop/UIFirstPurchase_Item.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class InducementPurchaseChecker;
class UICommonRewardSlot;
class UIString;

/// Told its checker by Event_Shop_FirstPurchase after the push. Its opening clip raises
/// "ShowItems" (the contents, the price and the countdown) and "ShowDialog"; a clip that
/// raises neither has them done at its end. The countdown starts with the contents, so a late
/// clip cannot close the offer before it was seen; at 0 the popup closes itself. The buy
/// button hands the product to the store; only the store's answer for that product closes the
/// offer and opens the purchase result.
class UIFirstPurchase : public UIBase, public UIAnimationShowItems, public UIAnimationShowDialog
{
public:
    /// The template each content cell is made from; it carries a UIFirstPurchase_Item.
    static constexpr const char* ItemTemplate = "UI/CommonUI/UIFirstPurchase_Item";

    engine::Ref<engine::GameObject> PareList;
    std::string Pre_Slot = ItemTemplate;
    engine::Ref<engine::ui::Text> TMP_Time;
    engine::Ref<engine::ui::Text> TMP_Discount;
    engine::Ref<engine::ui::Text> TMP_Cost;
    /// The keeper's line, a label of its own key.
    engine::Ref<UIString> DialogText;
    engine::Ref<engine::ui::Button> Button_Buy;
    engine::Ref<engine::skeleton::Animator> Animator;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Update() override;
    void ShowItems() override;
    void ShowDialog() override;
    void OnClickBuy();

    int32_t LeftSecond() const { return _leftSecond; }
    bool IsLeftTime() const { return _isLeftTime; }
    const std::shared_ptr<InducementPurchaseChecker>& Info() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void DrawTime();
    bool ClipEnded() const;

    std::shared_ptr<InducementPurchaseChecker> _info;
    int32_t _leftSecond = 0;
    bool _isLeftTime = false;
    float _deltaTime = 0.0f;
    bool _itemsShown = false;
    bool _dialogShown = false;
};
