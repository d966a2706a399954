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

/// The open and close buttons of the position window.
class UIStoryTool_Position : public engine::Component
{
public:
    engine::Ref<engine::ui::Button> ButtonPosition;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::GameObject> Position;
    engine::Ref<engine::GameObject> Window;

protected:
    void Awake() override;
};
