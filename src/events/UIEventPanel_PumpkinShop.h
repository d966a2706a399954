#pragma once
// The event point shop: goods of the select-shop table sold through the trade popup, each worth
// event shop points, and a gauge over the mileage steps whose rewards are claimed in order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "events/EventGoodsCard.h"
#include "events/UIEventPanelBase.h"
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

/// One goods card: its points, stock and price; sold-out, not-open and unaffordable goods
/// ignore taps.
class UIEventPanel_PumpkinShop_List_Item : public EventGoodsCard
{
public:
    struct Info : engine::PayloadObject
    {
        std::shared_ptr<const Table_Shop_select> TableData;
        int32_t PurchaseCount = 0;
        std::shared_ptr<Data_User> UserData;
    };

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};

/// Every row of the select-shop table, sold-out goods last, in two lines.
class UIEventPanel_PumpkinShop_List : public UIListHorizontal
{
public:
    using Info = UIEventPanel_PumpkinShop_List_Item::Info;

    /// The records of every row for `user`: sold-out goods after the others, else table order.
    static std::vector<std::shared_ptr<Info>> Records(const std::shared_ptr<Data_User>& user);

    void CreateList();
    void CreateList(std::shared_ptr<Data_User> userData);
    void UpdateItems() { CreateList(); }
    void CreateSlots(const std::vector<std::shared_ptr<Info>>& infos);
    /// The panel rebuilds the list on each broadcast.
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    const std::vector<std::shared_ptr<Info>>& Infos() const { return _infos; }

private:
    std::vector<std::shared_ptr<Info>> _infos;
};

/// One mileage step: locked, reached (claimable) or claimed.
class UIEventPanel_PumpkinShop_RewardItem : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> OnFx;
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::ui::Text> PointValue;
    engine::Ref<engine::ui::Text> RewardValue;
    engine::Ref<engine::ui::Text> ReceivedRewardValue;
    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<UICommonRewardSlot> ReceivedRewardSlot;

    void Set(bool enable, bool rewared, std::shared_ptr<const Table_Shop_select_mileage> tableData);
    const std::shared_ptr<const Table_Shop_select_mileage>& TableData() const { return _tableData; }
    /// Whether a tap asks for the claim: the step is reached and not claimed.
    bool Claimable() const;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<const Table_Shop_select_mileage> _tableData;
};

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
