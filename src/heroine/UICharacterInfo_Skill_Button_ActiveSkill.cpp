/*
 * Follows the selection event, shows the selected skill's name and opens its detail dialog on a
 * click. A selection that is not a trainable skill keeps the former skill and name, so both stay
 * in step.
 */
#include "heroine/UICharacterInfo_Skill_Button_ActiveSkill.h"

#include <charconv>
#include <utility>

#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_Button_ActiveSkill::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Button_ActiveSkill::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    if (auto skill = skill_tab::SkillOf(data))
    {
        _skill = std::move(skill);
        if (SkillName)
            SkillName->SetText(_skill->Name().value_or(""));
    }
}

void UICharacterInfo_Skill_Button_ActiveSkill::OnClickImpl()
{
    // The maximum level is read at the click, so a skill trained since its selection opens with
    // the right flag.
    if (_skill)
        skill_tab::OpenDetail(*this, _skill, _skill->IsMaxLevel(), true);
}
