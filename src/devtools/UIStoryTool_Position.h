#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"
#include "ui/Story_Position.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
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
