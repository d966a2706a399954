/*
 * Fixes the shared locked-skill button to the passive skill by passing false to its constructor.
 */
#pragma once

#include "heroine/UICharacterInfo_Skill_Button_LockedSkill.h"

class UICharacterInfo_Skill_Button_PassiveSkill : public UICharacterInfo_Skill_Button_LockedSkill
{
public:
    UICharacterInfo_Skill_Button_PassiveSkill() : UICharacterInfo_Skill_Button_LockedSkill(false) {}
};
