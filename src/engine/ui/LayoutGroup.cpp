/*
 * Shared steps for groups that place children: choose which children count, ask each for its size,
 * and set its rectangle by insets from the parent's left and top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"

namespace engine::ui
{

Vector2 LayoutGroup::ChildPreferredSize(const RectTransform& child)
{
    const engine::GameObject& o = child.GameObject();
    // A group comes before a text; a disabled one of either is passed over, down to the child's
    // own size.
    if (const auto* group = o.FindByKind<LayoutGroup>(LayoutGroupPart); group && group->Enabled())
        return group->PreferredSize();
    if (const auto* text = o.FindByKind<Text>(TextPart); text && text->Enabled())
        return {text->PreferredWidth(), text->PreferredHeight()};
    return child.Size();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    const engine::GameObject& self = GameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i)
    {
        engine::GameObject* c = self.GetChild(i);
        // A child awaiting destruction gives up its room at once.
        if (!c->ActiveSelf() || c->IsDestroyPending())
            continue;
        if (auto* rt = RectTransform::Find(*c))
            out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vector2 size)
{
    child.SetInsetAndSizeFromParentEdge(Edge::Left, x, size.x);
    child.SetInsetAndSizeFromParentEdge(Edge::Top, y, size.y);
}

} // namespace engine::ui
