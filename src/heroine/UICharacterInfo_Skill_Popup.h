#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Skill;
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The head of the upgrade popup; a training reply opens the complete popup and redraws the
/// popup and the cards at the new level.
class UICharacterInfo_Skill_Popup : public UIBase
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> BeforeSkillLv;
    engine::Ref<engine::ui::Text> AfterSkillLv;
    engine::Ref<engine::GameObject> BeforeLvObj;
    engine::Ref<engine::GameObject> LvArrow;
    engine::Ref<engine::GameObject> DefaultFrame;
    engine::Ref<engine::GameObject> AwakenFrame;
    engine::Ref<engine::GameObject> DefaultSkill;
    engine::Ref<engine::GameObject> AwakenSkill;
    engine::Ref<engine::ui::Image> SkillImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill> _skill;
};
