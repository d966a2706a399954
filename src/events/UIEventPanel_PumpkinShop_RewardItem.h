#pragma once
// One mileage step of the event point shop.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Table_Shop_select_mileage;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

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
