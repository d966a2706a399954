#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

struct EventTradeSlotInfo;

/// A row of the vertical members: the goods, the price, the limit, a state marker and the
/// cover of a row that is not open. A tap hands the row to the trade popup.
class UIEventPanel_CommonTrade_List_Item : public UIListItemBase
{
public:
    using SlotInfo = EventTradeSlotInfo;

    engine::Ref<UICommonRewardSlot> Slot_Reward;
    std::vector<engine::Ref<UICommonRewardSlot>> Slot_Cost;
    std::vector<engine::Ref<engine::ui::Text>> TMP_Cost;
    engine::Ref<engine::ui::Text> TMP_LeftCout;
    engine::Ref<engine::GameObject> EnableButton;
    engine::Ref<engine::GameObject> NotEnoughButton;
    engine::Ref<engine::GameObject> SoldOutButton;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Text> DisableText;
    std::vector<engine::Ref<engine::ui::Image>> ArrowImage;
    engine::Color ArrowColor = engine::Color::White();

    void UpdateInfo() override;
    const std::shared_ptr<SlotInfo>& Info() const { return _info; }
    /// Whether a tap reaches the trade popup.
    bool TapOpens() const { return _tapOpens; }

    /// The limit text of the Halloween member: the count (or "∞" for 0) and the period text
    /// of `sellType`.
    static std::string SetRemainCount(int32_t count, int32_t sellType);

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<SlotInfo> _info;
    bool _tapOpens = false;
};
