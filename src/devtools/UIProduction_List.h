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

/// The rows of the current scenario, rebuilt on each change.
class UIProduction_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;

    void ResetItems();

protected:
    void Awake() override;
};
