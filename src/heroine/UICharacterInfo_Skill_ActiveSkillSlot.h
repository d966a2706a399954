#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Skill;
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One selectable slot of the heroine's skill `SkillIndex` (0, 1 active, 2 awakening). The
/// first heroine it hears draws it and makes slot 0 announce its skill; a heroine change
/// redraws it and the selected slot announces its new skill, so the selection survives.
class UICharacterInfo_Skill_ActiveSkillSlot : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::ui::Image> SkillIcon;
    engine::Ref<engine::ui::Text> SkillLevel;
    engine::Ref<engine::GameObject> Selection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::shared_ptr<Data_Skill>& Skill() const { return _skill; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnEnable() override;

private:
    void Take(const engine::Payload& data);
    void Draw();
    bool Selected() const;

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Skill> _skill;
    bool _firstMessage = true;
};
