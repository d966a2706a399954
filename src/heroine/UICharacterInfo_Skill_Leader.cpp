/*
 * Fills the leader panel's labels; the base class's redraw picks which of the two hooks runs.
 */
#include "heroine/UICharacterInfo_Skill_Leader.h"

#include <charconv>
#include <string>

#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_Leader::DrawOpen(const Data_Skill_Valkyrie* skill)
{
    // A null skill or a missing name writes an empty text, so the label never keeps the previous
    // one.
    if (SkillName)
        SkillName->SetText(skill ? skill->Name().value_or("") : std::string());
    if (SkillExplanation)
        SkillExplanation->SetText(skill ? skill->Explication().value_or("") : std::string());
}

void UICharacterInfo_Skill_Leader::DrawLocked()
{
    if (SkillLockNotice)
        SkillLockNotice->SetText(skill_tab::LockText(true));
}
