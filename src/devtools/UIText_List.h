#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"
#include "ui/Story_Position.h"
#include "devtools/UIText.h"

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

/// Every loaded line by key, rebuilt on each change.
class UIText_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;
    engine::Ref<UIText> Text;

    void SetListItem();

protected:
    void Awake() override;
};
