#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/Sequence_Base.h"
#include "story/StoryRecords.h"
#include "devtools/ProductionController.h"

class UICommonMoveImage;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Plays the preview from the picked row.
class CommonButton_Skip : public engine::Component
{
public:
    engine::Ref<ProductionController> Controller;
    engine::Ref<engine::ui::Button> Skip;

protected:
    void Start() override;
};
