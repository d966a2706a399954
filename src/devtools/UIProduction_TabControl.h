/*
 * Declares the switch between the scenario window and its opener; the visible state lives in the
 * two objects, not in a flag here.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
} // namespace ui
} // namespace engine

/// The scenario window's switch.
class UIProduction_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> WindowProduction;
    engine::Ref<engine::ui::Button> UpButton;
    engine::Ref<engine::ui::Button> CloseButton;

protected:
    void Awake() override;
};
