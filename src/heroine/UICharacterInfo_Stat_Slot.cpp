/*
 * Formats the heroine's UI stat chosen by Stat into the label, and does nothing without a label.
 */
#include "heroine/UICharacterInfo_Stat_Slot.h"

#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"

void UICharacterInfo_Stat_Slot::Set(const Data_Character_Valkyrie& valkyrie)
{
    if (StatValue)
        StatValue->SetText(GameUtil::ToStatValueString(Stat, valkyrie.GetUIStat(Stat), true));
}
