#pragma once
// One trained skill of the skill-training-complete dialog.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
class Data_Skill;

/// A trained skill, already at its new level: its icon, its name and the level before and
/// after. A click opens the skill detail dialog comparing the two levels. Not on the bus:
/// its messages go out without a sender.
class UILabSkillTrainingCompleteSlot : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> BeforeLevel;
    engine::Ref<engine::ui::Text> AfterLevel;
    engine::Ref<engine::ui::Button> Button;

    void Set(std::shared_ptr<Data_Skill> skill);
    void OnClick();
    const std::shared_ptr<Data_Skill>& Skill() const { return _skill; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Data_Skill> _skill;
};
