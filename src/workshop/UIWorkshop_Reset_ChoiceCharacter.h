#pragma once
// The workshop reset's refund preview.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "tables/HeroineRefund.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;
class UICommonRewardSlot;
class UIWorkshop_ResetCharacter_ListItem;

/// What a reset of the chosen heroine would give back: her card with the level before and
/// after, the refunded items and gold, each the share `hero_refund_pct` (read once, when the
/// preview is created) of what her growth cost, rounded up. Blank until a heroine is chosen,
/// and again after a sort change or a reset.
class UIWorkshop_Reset_ChoiceCharacter : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 60.0f;
    static constexpr float SlotStart_Y = -60.0f;
    static constexpr float SlotSpace_X = 108.0f;
    static constexpr float SlotSpace_Y = 105.0f;
    static constexpr int ListLine = 5;

    engine::Ref<UICommonCharacterSlot> CharacterSlot;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> Level_1;
    engine::Ref<engine::ui::Text> Level_2;
    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Text> ExplText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The growth a reset of `valkyrie` undoes.
    static heroine_refund::Growth GrowthOf(const Data_Character_Valkyrie& valkyrie);

    int32_t CurrentRefundPct() const { return _currentRefundPct; }
    const std::shared_ptr<Data_Character_Valkyrie>& SelectCharacter() const { return _selectCharacter; }
    /// The preview last computed (empty while blank).
    const heroine_refund::Refund& Preview() const { return _preview; }
    int ComputeCount() const { return _computeCount; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Blank();
    void Compute(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);

    // The share as a whole percentage: the single-precision hundredth of it rounds back to
    // exactly this, so the refunds are formed from it in integers.
    int32_t _currentRefundPct = 0;
    engine::Ref<UIWorkshop_ResetCharacter_ListItem> _currentValkyrie;
    std::shared_ptr<Data_Character_Valkyrie> _selectCharacter;
    heroine_refund::Refund _preview;
    int _computeCount = 0;
};
