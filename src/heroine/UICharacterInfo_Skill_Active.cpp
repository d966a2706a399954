/*
 * Resets the scroll list of value lines whenever a trainable skill is selected; other selections
 * leave skill and list as they were.
 */
#include "heroine/UICharacterInfo_Skill_Active.h"

#include <charconv>
#include <utility>

#include "engine/ui/ScrollRect.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"

void UICharacterInfo_Skill_Active::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Active::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = std::move(skill);
    if (engine::ui::ScrollRect* scroll = StatScroll.Get())
    {
        // Movement is stopped first, so leftover speed cannot carry the list away from the
        // position set next. Four lines leave scrolling off, five turn it on.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroll->SetVertical(static_cast<int>(_skill->GetExplanation_LevelUpText().size()) > ScrollEnableCount);
    }
}
