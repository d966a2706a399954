/*
 * Fills one slot of the maze result page; a slot can go from filled to empty and back, because
 * each method sets the visibility that the other one changes.
 */
#include "stage/UIBattleMazeResultCharacterInfo.h"

#include <string>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "stage/StageWidgets.h"
#include "ui/UICommonSDImage.h"
#include "ui/kit/Helpers.h"

void UIBattleMazeResultCharacterInfo::Set(int32_t slotNumber, const Data_Character_Valkyrie& heroine, bool dead)
{
    kit::SetText(SlotNumber, std::to_string(slotNumber));
    kit::Show(Level, true);
    kit::SetText(LevelValue, GameUtil::NumberToText(heroine.Level));
    // Number and level are already in place, so a slot without a figure still shows them.
    if (!SDCharacter)
        return;
    SDCharacter->GameObject().SetActive(true);
    // A missing resource name is passed on as an empty string.
    SDCharacter->SetSDCharacter(slotNumber, heroine.SDResourceName().value_or(""),
                                heroine.SDSubResourceName1().value_or(""), heroine.SDSubResourceName2().value_or(""),
                                heroine.Skin);
    SDCharacter->SetAnimation(dead ? "Lose" : "Win", false);
}

void UIBattleMazeResultCharacterInfo::SetEmpty(int32_t slotNumber)
{
    kit::SetText(SlotNumber, std::to_string(slotNumber));
    kit::Show(Level, false);
    if (SDCharacter)
        SDCharacter->GameObject().SetActive(false);
}
