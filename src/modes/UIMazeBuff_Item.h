#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One buff of the run: its icon and its explanation with the value.
class UIMazeBuff_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Text;
};
