/*
 * Draws one skill slot and takes part in a selection that the slots share through one event. Take
 * stores the heroine and her skill, Draw shows icon and level, and a click just sends the event;
 * the mark is set in OnMessage, where the event is heard. The mark object itself holds the
 * selection state, which OnEnable and a heroine change read to decide whether to announce.
 */
#include "heroine/UICharacterInfo_Skill_ActiveSkillSlot.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_ActiveSkillSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

bool UICharacterInfo_Skill_ActiveSkillSlot::Selected() const
{
    const engine::GameObject* mark = Selection.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void UICharacterInfo_Skill_ActiveSkillSlot::Take(const engine::Payload& data)
{
    if (auto valkyrie = data.As<Data_Character_Valkyrie>())
    {
        _valkyrie = std::move(valkyrie);
        _skill = _valkyrie->GetSkillDataByIndex(SkillIndex);
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        // Checked before the first-message flag is touched, so a payload without a heroine does
        // not use up the one initial draw and announcement.
        if (!data.As<Data_Character_Valkyrie>())
            break;
        Take(data);
        // Later messages of this kind just store heroine and skill; the redraw comes with
        // Event_CharacterInfo_ValkyrieData or a user update.
        if (_firstMessage)
        {
            _firstMessage = false;
            Draw();
            if (SkillIndex == 0 && _skill)
                SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
        }
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (!data.As<Data_Character_Valkyrie>())
            break;
        Take(data);
        Draw();
        // The slot's skill may now be another object, so the selected slot sends it out again;
        // otherwise listeners would stay on the former heroine's skill.
        if (Selected() && _skill)
            SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
        break;
    case MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill:
    {
        const auto picked = data.As<Data_Skill>();
        // Compares pointers, not IDs: the mark shows only for the very object this slot holds. An
        // empty slot never matches.
        kit::Show(Selection, _skill && picked && picked == _skill);
        break;
    }
    default:
        break;
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnEnable()
{
    UIButtonBase::OnEnable();
    if (Selected() && _skill)
        SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
}

void UICharacterInfo_Skill_ActiveSkillSlot::Draw()
{
    if (!_skill)
        return;
    skill_tab::ShowIcon(SkillIcon, _skill.get());
    if (engine::ui::Text* level = SkillLevel.Get())
    {
        // Our own text: its size markup is read.
        level->SetText(_skill->IsMaxLevel() ? std::string("MAX") : "<size=14>Lv.</size>" + std::to_string(_skill->Level));
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnClickImpl()
{
    if (_skill)
        SendMessage(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
}
