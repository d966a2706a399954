#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Skill_Valkyrie;

/// The leader or the passive skill's detail button; before her awakening opens the skill, the
/// dialog still opens and the lock toast follows half a game second later.
class UICharacterInfo_Skill_Button_LockedSkill : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UICharacterInfo_Skill_Button_LockedSkill(bool leader) : _leader(leader) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    const bool _leader;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
