#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Skill_Valkyrie;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The selected skill's name; a click opens its detail dialog.
class UICharacterInfo_Skill_Button_ActiveSkill : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> SkillName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
