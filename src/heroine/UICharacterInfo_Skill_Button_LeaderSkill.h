/*
 * Fixes the shared locked-skill button to the leader skill by passing true to its constructor.
 */
#pragma once

#include "heroine/UICharacterInfo_Skill_Button_LockedSkill.h"

class UICharacterInfo_Skill_Button_LeaderSkill : public UICharacterInfo_Skill_Button_LockedSkill
{
public:
    UICharacterInfo_Skill_Button_LeaderSkill() : UICharacterInfo_Skill_Button_LockedSkill(true) {}
};
