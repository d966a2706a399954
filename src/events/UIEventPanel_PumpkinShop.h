#pragma once
// The event point shop: goods of the select-shop table sold through the trade popup, each worth
// event shop points, and a gauge over the mileage steps whose rewards are claimed in order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_PumpkinShop_List.h"
#include "events/UIEventPanel_PumpkinShop_List_Item.h"
#include "events/UIEventPanel_PumpkinShop_RewardItem.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"

class Table_Shop_select;
class Table_Shop_select_mileage;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

class UIEventPanel_PumpkinShop : public UIEventPanelBase
{
public:
    engine::Ref<engine::GameObject> RewardItem;
    engine::Ref<UIEventPanel_PumpkinShop_List> ShopList;
    engine::Ref<UIProgressBarBase> PointProgressBar;
    engine::Ref<UICommonRewardSlot> ShopCurrencyItem;
    engine::Ref<engine::ui::Text> ShopCurrencyCount;
    engine::Ref<engine::ui::Text> PointValue;
    std::vector<engine::Ref<UIEventPanel_PumpkinShop_RewardItem>> RewardItems;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdatePointGage(const std::shared_ptr<Data_User>& userData);

    /// The gauge's fill for `points` over the ascending step points `steps`: each step at
    /// (k + 1) ÷ n, linear between steps; full from the last step on, empty without steps.
    static float GaugeValue(int32_t points, const std::vector<int32_t>& steps);

    int32_t CurrencyType() const { return _currencyType; }
    int32_t CurrencyID() const { return _currencyID; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw(const std::shared_ptr<Data_User>& userData);
    void OnClickReward(const std::shared_ptr<const Table_Shop_select_mileage>& row);
    void OnClaimReply(const engine::Payload& data);

    int32_t _currencyType = 0;
    int32_t _currencyID = 0;
};
