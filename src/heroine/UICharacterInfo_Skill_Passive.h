/*
 * The passive variant of the locked panel: it adds one icon and keeps the base's empty locked
 * hook.
 */
#pragma once

#include "engine/Ref.h"
#include "heroine/UICharacterInfo_Skill_LockedPanel.h"

class Data_Skill_Valkyrie;
namespace engine::ui
{
class Image;
} // namespace engine::ui

class UICharacterInfo_Skill_Passive : public UICharacterInfo_Skill_LockedPanel
{
public:
    engine::Ref<engine::ui::Image> SkillIcon;

    UICharacterInfo_Skill_Passive() : UICharacterInfo_Skill_LockedPanel(false) {}

protected:
    void DrawOpen(const Data_Skill_Valkyrie* skill) override;
};
