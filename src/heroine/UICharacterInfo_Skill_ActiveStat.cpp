/*
 * Shows one value line of the selected skill and fills it a frame late. A selection or user update
 * leads to StartRefresh, whose routine waits one frame and then calls Refresh, which reads the
 * skill held at that moment. The character ID is sent out at once on a selection, ahead of the
 * value requests that Refresh makes through ValueTexts.
 */
#include "heroine/UICharacterInfo_Skill_ActiveStat.h"

#include <charconv>
#include <utility>

#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_ActiveStat::AwakeImpl()
{
    UIBase::AwakeImpl();
    Clear();
    kit::Show(Window, false);
}

void UICharacterInfo_Skill_ActiveStat::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_ActiveStat::Clear()
{
    for (const auto* text : {&StatName, &PreStatValue, &NextStatValue})
        if (engine::ui::Text* target = text->Get())
            target->SetText("");
}

void UICharacterInfo_Skill_ActiveStat::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = std::move(skill);
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue_ID, _skill->CharacterID);
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    // While hidden, the model goes to the base class but no ID is sent and no refresh is started.
    if (!GameObject().ActiveInHierarchy())
        return;
    if (_skill)
        SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue_ID, _skill->CharacterID);
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::StartRefresh()
{
    if (!IsActiveAndEnabled())
        return;
    // The widget is passed as a parameter, not captured: the coroutine frame keeps its own copy of
    // parameters, while captures would die with the temporary lambda before the routine resumes.
    StartRoutine([](UICharacterInfo_Skill_ActiveStat* self) -> engine::Routine {
        co_await engine::WaitFrames(1);
        self->Refresh();
    }(this));
}

void UICharacterInfo_Skill_ActiveStat::Refresh()
{
    if (!_skill)
        return;
    Clear();
    const auto lines = _skill->GetExplanation_LevelUpText();
    // With three lines, indexes 0 to 2 show their window and index 3 hides it, so spare rows
    // vanish for skills with fewer lines.
    if (StatIndex < 0 || static_cast<size_t>(StatIndex) >= lines.size())
    {
        kit::Show(Window, false);
        return;
    }
    kit::Show(Window, true);
    const auto texts = skill_tab::ValueTexts(*this, *_skill, lines[static_cast<size_t>(StatIndex)]);
    if (StatName)
        StatName->SetText(texts[0]);
    if (PreStatValue)
        PreStatValue->SetText(texts[1]);
    // At the maximum level the next value keeps the empty text from Clear, and both next-level
    // objects are hidden.
    const bool max = _skill->IsMaxLevel();
    if (!max && NextStatValue)
        NextStatValue->SetText(texts[2]);
    kit::Show(Next, !max);
    kit::Show(NextStat, !max);
}
