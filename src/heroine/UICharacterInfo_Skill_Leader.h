/*
 * Adds the leader skill's texts to the shared locked panel, which handles the messages and calls
 * the two draw hooks.
 */
#pragma once

#include "engine/Ref.h"
#include "heroine/UICharacterInfo_Skill_LockedPanel.h"

class Data_Skill_Valkyrie;
namespace engine::ui
{
class Text;
} // namespace engine::ui

class UICharacterInfo_Skill_Leader : public UICharacterInfo_Skill_LockedPanel
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillExplanation;
    engine::Ref<engine::ui::Text> SkillLockNotice;

    // True makes the base look up and test the leader skill.
    UICharacterInfo_Skill_Leader() : UICharacterInfo_Skill_LockedPanel(true) {}

protected:
    void DrawOpen(const Data_Skill_Valkyrie* skill) override;
    void DrawLocked() override;
};
