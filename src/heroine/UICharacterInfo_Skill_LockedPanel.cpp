/*
 * Keeps the last valkyrie received by message and switches between the open and locked objects for
 * her. Messages and user data updates both end in the same redraw, which leaves the texts and
 * icons to the derived class's hooks.
 */
#include "heroine/UICharacterInfo_Skill_LockedPanel.h"

#include <charconv>
#include <utility>

#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_LockedPanel::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Both objects stay hidden until a valkyrie arrives, as the redraw does nothing without one.
    kit::Show(Normal, false);
    kit::Show(Lock, false);
}

void UICharacterInfo_Skill_LockedPanel::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill_LockedPanel::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const bool set = msgID == MessageID::Event_CharacterInfo_SetValkyrieData;
    if (!set && msgID != MessageID::Event_CharacterInfo_ValkyrieData)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    // Only the first valkyrie is drawn from a Set message. With Set, Set, ValkyrieData, the first
    // and third draw; the second is just stored and shows at the next redraw.
    if (set && !_firstMessage)
        return;
    _firstMessage = false;
    Draw();
}

void UICharacterInfo_Skill_LockedPanel::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_LockedPanel::Draw()
{
    if (!_valkyrie)
        return;
    // May be null, so the open hook has to accept a null skill.
    const auto skill = skill_tab::LockedSkillOf(*_valkyrie, _leader);
    kit::Show(Normal, false);
    kit::Show(Lock, false);
    if (skill_tab::IsOpen(*_valkyrie, _leader))
    {
        kit::Show(Normal, true);
        DrawOpen(skill.get());
    }
    else
    {
        kit::Show(Lock, true);
        DrawLocked();
    }
}
