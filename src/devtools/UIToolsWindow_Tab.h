#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
} // namespace ui
} // namespace engine

/// The three pages of the tool window: 0 the row editor (shown at wake), 1 the scenario
/// panel, 2 the line editor.
class UIToolsWindow_Tab : public engine::Component
{
public:
    std::array<engine::Ref<engine::GameObject>, 3> Tab;
    std::array<engine::Ref<engine::ui::Image>, 3> ButtonsBacks;
    std::array<std::string, 2> ButtonImages; // selected, not selected
    std::array<engine::Ref<engine::ui::Button>, 3> Buttons;

    void OnClcikSequence() { ShowPage(0); }
    void OnClcikProduction() { ShowPage(1); }
    void OnClcikText() { ShowPage(2); }

protected:
    void Awake() override;

private:
    void ShowPage(size_t page);
};
