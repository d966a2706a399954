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
