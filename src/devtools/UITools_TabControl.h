/*
 * Declares the component that swaps the Files object and the tool window; OnClickPop is public, so
 * other code can open the window too.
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

/// The tool window's switch.
class UITools_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Files;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Button> OpenButton;
    engine::Ref<engine::ui::Button> CloseButton;

    void OnClickPop();

protected:
    void Awake() override;
};
