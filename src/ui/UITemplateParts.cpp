/*
 * Creates named child objects, sets their rectangles, and builds labels on top of the stretched
 * kind.
 */
#include "ui/UITemplateParts.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ui_template
{

engine::GameObject* Stretched(const char* name, engine::GameObject* parent)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform::Of(*o).StretchToParent();
    return o;
}

engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*o);
    rt.SetAnchors(anchor, anchor);
    // With anchor {0.5, 0} and position {0, 60}, the child's bottom centre sits 60 above the
    // parent's.
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

engine::ui::Text* Label(engine::GameObject* parent, const char* name, int size, engine::ui::TextAnchor align)
{
    auto* text = Stretched(name, parent)->AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetColor(engine::Color::FromBytes(235, 240, 250));
    // Touches pass through the text to what lies under it, such as the button of a window that
    // holds the label.
    text->SetRaycastTarget(false);
    return text;
}

} // namespace ui_template
