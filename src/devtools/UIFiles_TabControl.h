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

/// The Files window's switch: the window over the file and tool buttons.
class UIFiles_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Files;
    engine::Ref<engine::GameObject> Tools;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Button> FilesButton;
    engine::Ref<engine::ui::Button> CloseButton;

protected:
    void Awake() override;
};
