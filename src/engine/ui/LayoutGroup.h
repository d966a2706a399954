#pragma once
// The base of the components that place their children.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

/// Space kept free inside a layout group's rectangle, in UI units.
struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Places the active children that have a RectTransform, in sibling order, inside its own
/// rectangle less the padding; the block of children sits where the child alignment says.
/// The layout pass runs it every frame, after the groups below it, so nested groups see
/// their children's final sizes. Children are anchored to the group's upper-left corner.
class LayoutGroup : public Component
{
public:
    LayoutGroup() { AddPassKinds(LayoutGroupPart); }
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding)
    {
        _padding = padding;
        MarkLayout();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor anchor) { Change(_childAlignment, anchor); }

    /// Places the children now.
    virtual void SetLayout() = 0;
    /// The size the group needs for its children (for a ContentSizeFitter).
    virtual Vector2 PreferredSize() const = 0;

    /// The size a child asks for: a group's or a text's preferred size, else its own size.
    static Vector2 ChildPreferredSize(const RectTransform& child);

protected:
    void Awake() override { RectTransform::Of(GameObject()); }
    std::vector<RectTransform*> LayoutChildren() const;
    /// Fraction of the free space before the block: 0, 0.5 or 1 along x (left to right) and
    /// y (top to bottom).
    float AlignX() const { return static_cast<float>(static_cast<int>(_childAlignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(_childAlignment) / 3) * 0.5f; }
    /// Puts a child at (x, y) from the group's upper-left corner (y downwards) with a size.
    static void PlaceChild(RectTransform& child, float x, float y, Vector2 size);
    /// A setting of the group changed: its children are placed again in the next pass.
    void MarkLayout() { RectTransform::SetLayoutDirtyAt(GameObject()); }
    template <typename T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        MarkLayout();
    }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine::ui
