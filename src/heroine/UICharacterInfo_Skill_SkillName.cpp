/*
 * Writes the name of the skill whose card was clicked, taken straight from the message, so nothing
 * is stored.
 */
#include "heroine/UICharacterInfo_Skill_SkillName.h"

#include "engine/ui/Text.h"
#include "model/Data_Skill.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_SkillName::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
}

void UICharacterInfo_Skill_SkillName::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A payload without a skill keeps the old name, while a skill without a name clears it.
    if (msgID == MessageID::Event_CharacterInfo_Skill_OnClickSkill)
        if (auto skill = data.As<Data_Skill>())
            kit::SetText(SkillName, skill->Name().value_or(""));
}
