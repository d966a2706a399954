/*
 * Draws the passive skill's icon; a locked passive needs nothing beyond the base's object switch.
 */
#include "heroine/UICharacterInfo_Skill_Passive.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"

void UICharacterInfo_Skill_Passive::DrawOpen(const Data_Skill_Valkyrie* skill)
{
    skill_tab::ShowIcon(SkillIcon, skill);
}
