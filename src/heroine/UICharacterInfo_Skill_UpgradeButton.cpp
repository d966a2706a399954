/*
 * Passes the click on as a message without a payload; it opens nothing itself.
 */
#include "heroine/UICharacterInfo_Skill_UpgradeButton.h"

void UICharacterInfo_Skill_UpgradeButton::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade);
}
