#pragma once
// Small helpers of the code that builds UI templates.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace ui_template
{

/// A child rectangle stretched over its parent.
inline engine::GameObject* Stretched(const char* name, engine::GameObject* parent)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform::Of(*o).StretchToParent();
    return o;
}

/// A child rectangle of `size` whose anchor and pivot are the same point of the parent.
inline engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*o);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

} // namespace ui_template
