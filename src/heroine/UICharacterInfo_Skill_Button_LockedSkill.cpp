/*
 * Keeps the heroine and the leader or passive skill that the constructor flag selects, both
 * replaced together on each heroine message. A click opens the detail dialog and, while the skill
 * is locked, also queues a toast.
 */
#include "heroine/UICharacterInfo_Skill_Button_LockedSkill.h"

#include <charconv>
#include <utility>

#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"

void UICharacterInfo_Skill_Button_LockedSkill::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill_Button_LockedSkill::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData || msgID == MessageID::Event_CharacterInfo_SetValkyrieData)
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrie = std::move(valkyrie);
            _skill = skill_tab::LockedSkillOf(*_valkyrie, _leader);
        }
}

void UICharacterInfo_Skill_Button_LockedSkill::OnClickImpl()
{
    // Without a heroine, or when she has no such skill, the click does nothing.
    if (!_valkyrie || !_skill)
        return;
    skill_tab::OpenDetail(*this, _skill, _skill->IsMaxLevel(), true);
    // The lock is tested at the click, not when the heroine arrives, so an awakening made on the
    // same heroine object since then counts.
    if (!skill_tab::IsOpen(*_valkyrie, _leader))
        SendMessageDelay(MessageID::Call_Popup_ShowToast, skill_tab::LockText(_leader), 0.5f);
}
