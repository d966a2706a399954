#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Button;
class Dropdown;
class InputField;
} // namespace ui
} // namespace engine

/// One character key's position and scale, typed and saved.
class UIStoryTool_PositionWindow : public engine::Component
{
public:
    engine::Ref<engine::ui::Dropdown> DropDown_Character;
    engine::Ref<engine::ui::InputField> Input_PosX;
    engine::Ref<engine::ui::InputField> Input_PosY;
    engine::Ref<engine::ui::InputField> Input_ScaleX;
    engine::Ref<engine::ui::InputField> Input_ScaleY;
    engine::Ref<engine::ui::Button> Button_Init;
    engine::Ref<engine::ui::Button> Button_Save;

    /// Shows the stored entry of the key now shown ("0" in every field without one).
    void ShowEntry();
    /// Saves the typed values for the shown key; a field that is no decimal stores nothing.
    void Save();

protected:
    void Awake() override;
};
