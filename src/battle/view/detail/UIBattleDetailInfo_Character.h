#pragma once
// The unit panel of the detail screen: level, name, hit points and the five combat stats.

#include <array>

#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// Fills itself from the selected unit; the stat button opens the breakdown of its stats.
class UIBattleDetailInfo_Character : public MessageListener
{
public:
    /// Hit point ratios (current / maximum) at or below which the second and third colour show.
    static constexpr float CheckBar_1 = 0.6f;
    static constexpr float CheckBar_2 = 0.3f;
    static constexpr const char* StatPopupName = "UIBattleDetail_popup";

    /// The current hit points' colours: above 60 %, down to 30 %, and below.
    std::array<engine::Color, 3> HpColors{};
    engine::Color GreenColor;
    engine::Color RedColor;

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> CurHp;
    engine::Ref<engine::ui::Text> MaxHp;

    /// A stat's label with its plus and minus markers.
    struct StatLabel
    {
        engine::Ref<engine::ui::Text> Value;
        engine::Ref<engine::GameObject> Plus;
        engine::Ref<engine::GameObject> Minus;
    };
    StatLabel AttackAbility;
    StatLabel DefenceAbility;
    StatLabel MagicDefenceAbility;
    StatLabel CriticalAbility;
    StatLabel CriticalRatioAbility;

    /// Which of HpColors a ratio takes: 0 above CheckBar_1, 1 down to CheckBar_2, 2 below.
    static int HpColorIndex(float ratio);
    /// Shows `current` against `baseValue`: a lower value in red with the minus marker, a
    /// higher one in green with the plus marker, an equal one in the label's own colour
    /// without markers. `percent` shows a ten-thousandths value as a percentage.
    void SetValue(const StatLabel& label, int32_t baseValue, int32_t current, bool percent) const;

    BattleCharacter* Character() const { return _character.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Set(BattleCharacter* unit);
    void OpenStatPopup();

    engine::Ref<BattleCharacter> _character;
};
