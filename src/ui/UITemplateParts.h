#pragma once
// Building blocks of the UI framework's templates.

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine
{
class GameObject;
}

namespace ui_template
{

/// A child that fills its parent.
engine::GameObject* Stretched(const char* name, engine::GameObject* parent);
/// A child rectangle of `size` whose anchor and pivot are the same point of the parent.
engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
/// A stretched label child in the framework's light text colour, not a raycast target.
engine::ui::Text* Label(engine::GameObject* parent, const char* name, int size, engine::ui::TextAnchor align);

} // namespace ui_template
