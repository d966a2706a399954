#pragma once
// One stat of the breakdown.

#include <cstdint>
#include <string>

#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;
class Data_Character;

namespace engine::ui
{
class Text;
}

/// One stat of the breakdown.
class UIBattleDetailInfo_Character_Stat_Slot : public MessageListener
{
public:
    /// Bonus and malus colours inside the brackets.
    static constexpr const char* BuffColor = "<color=#74C150>";
    static constexpr const char* DebuffColor = "<color=#F1513A>";

    Type_Attribution Stat = Type_Attribution::Attack;
    engine::Ref<engine::ui::Text> StatValue;

    /// The current value alone when it reads as the base value, else "current (base" with
    /// the bonus in green and the malus in red, then ")".
    static std::string BreakdownText(const Data_Character& model, Type_Attribution stat);
    void Set(BattleCharacter* unit);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
