#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "devtools/ProductionController.h"

namespace engine
{
namespace ui
{
class Button;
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
