/*
 * Shows a monster's card as its back or as a face without button input; a face-down slot leaves
 * the card widget untouched.
 */
#include "battle/cards/UIBattleCardSlot_Monster.h"

#include "battle/cards/UISkillCard.h"
#include "engine/GameObject.h"

void UIBattleCardSlot_Monster::Set(const std::shared_ptr<Data_Card>& cardData, bool back)
{
    if (Front)
        Front->SetActive(!back);
    if (Back)
        Back->SetActive(back);
    if (back || !SkillCard)
        return;
    SkillCard->Set(cardData, false);
    SkillCard->SetEnable(true);
    // Has to follow SetEnable, which also switches the button on.
    SkillCard->SetButtonEnable(false);
    SkillCard->SetOnlyViewer(true);
}
