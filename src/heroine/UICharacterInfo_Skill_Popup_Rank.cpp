/*
 * One tab of the upgrade popup's rank row. A click only sends the tab's index; each tab, the
 * clicked one included, then sets its own highlight on receiving that message, so the tabs need
 * not know each other.
 */
#include "heroine/UICharacterInfo_Skill_Popup_Rank.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "heroine/UISkillUpgradeParts.h"
#include "model/Data_Skill.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"

namespace
{

using skill_upgrade::SetSprite;

} // namespace

void UICharacterInfo_Skill_Popup_Rank::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank);
    AddListener(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank);
}

void UICharacterInfo_Skill_Popup_Rank::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank)
    {
        // Icon names count ranks from 1, so the tab with index 0 takes the icon of rank 1.
        if (auto skill = data.As<Data_Skill>())
            SetSprite(SkillTypeImg, ResourceLoad::GetIcon(skill->GetSkillTypeLongIconName(SkillIndex + 1).value_or("")));
    }
    else if (msgID == MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank)
    {
        if (const int32_t* index = data.As<int32_t>())
        {
            // A click on tab 2 shows the highlight where the index is 2 and hides it in the other
            // tabs.
            SelectedIndex = *index;
            kit::Show(Selected, SelectedIndex == SkillIndex);
        }
    }
}

void UICharacterInfo_Skill_Popup_Rank::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank, SkillIndex);
}
