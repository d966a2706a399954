/*
 * Writes one stat of the delivered unit into its label when the breakdown popup is opened. Each
 * slot listens for the same message and picks its own stat, so the slots do not depend on each
 * other.
 */
#include "battle/view/detail/UIBattleDetailInfo_Character_Stat_Slot.h"

#include "battle/BattleCharacter.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

std::string UIBattleDetailInfo_Character_Stat_Slot::BreakdownText(const Data_Character& model, Type_Attribution stat)
{
    std::string current = GameUtil::ToStatValueString(stat, model.GetCurrentStat(stat), true);
    const std::string base = GameUtil::ToStatValueString(stat, model.GetUIStat(stat), true);
    // Compares the formatted texts, not the numbers, so a difference lost in formatting shows no
    // brackets.
    if (current == base)
        return current;
    std::string text = current + " (" + base;
    if (const int32_t bonus = model.GetBuffValue(stat); bonus > 0)
        text += std::string(BuffColor) + " +" + GameUtil::ToStatValueString(stat, bonus, true) + "</color>";
    // The malus is negative and brings its own sign, while the bonus gets a plus added. With plain
    // numbers, 1200 from a base of 1000, +300 and -100 reads "1200 (1000 +300 -100)", colours
    // aside.
    if (const int32_t malus = model.GetDebuffValue(stat); malus < 0)
        text += std::string(DebuffColor) + " " + GameUtil::ToStatValueString(stat, malus, true) + "</color>";
    return text + ")";
}

void UIBattleDetailInfo_Character_Stat_Slot::Set(BattleCharacter* unit)
{
    if (unit == nullptr || !unit->Data() || !StatValue)
        return;
    StatValue->SetText(BreakdownText(*unit->Data(), Stat));
}

void UIBattleDetailInfo_Character_Stat_Slot::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_BattleDetail_Stat);
}

void UIBattleDetailInfo_Character_Stat_Slot::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_BattleDetail_Stat)
        Set(BattleCharacter::FromPayload(data));
}
