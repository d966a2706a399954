/*
 * Lays children out in one row or one column with the same code, working in "along" and "across"
 * lengths that map to x and y by the direction. ChildSizes supplies the starting sizes for both
 * the preferred size and the placement. SetLayout then stretches them where control and expand are
 * both on, aligns the run and places the children in order.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui
{

std::vector<Vector2> HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children) const
{
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    for (RectTransform* c : children)
    {
        const Vector2 own = c->Size();
        const bool needPreferred = _controlWidth || _controlHeight;
        const Vector2 preferred = needPreferred ? ChildPreferredSize(*c) : own;
        sizes.push_back({_controlWidth ? preferred.x : own.x, _controlHeight ? preferred.y : own.y});
    }
    return sizes;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const
{
    const auto children = LayoutChildren();
    const auto sizes = ChildSizes(children);
    float along = 0.0f;
    float across = 0.0f;
    for (const Vector2& s : sizes)
    {
        along += _vertical ? s.y : s.x;
        across = std::max(across, _vertical ? s.x : s.y);
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (sizes.size() > 1)
        along += _spacing * static_cast<float>(sizes.size() - 1);
    const RectOffset p = Padding();
    if (_vertical)
        return {across + p.left + p.right, along + p.top + p.bottom};
    return {along + p.left + p.right, across + p.top + p.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    auto sizes = ChildSizes(children);
    const RectOffset p = Padding();
    const Vector2 own = RectTransform::Of(GameObject()).Size();
    const float innerW = own.x - p.left - p.right;
    const float innerH = own.y - p.top - p.bottom;
    const float innerAlong = _vertical ? innerH : innerW;
    const float innerAcross = _vertical ? innerW : innerH;
    const bool controlAlong = _vertical ? _controlHeight : _controlWidth;
    const bool controlAcross = _vertical ? _controlWidth : _controlHeight;
    const bool expandAlong = _vertical ? _expandHeight : _expandWidth;
    const bool expandAcross = _vertical ? _expandWidth : _expandHeight;

    float total = _spacing * static_cast<float>(sizes.size() - 1);
    for (const Vector2& s : sizes)
        total += _vertical ? s.y : s.x;
    // Free space is shared equally and children are never shrunk. With 300 inside, sizes 50 and
    // 100 and spacing 10, the total is 160, so both grow by 70 to 120 and 170.
    if (controlAlong && expandAlong && total < innerAlong)
    {
        const float extra = (innerAlong - total) / static_cast<float>(sizes.size());
        for (Vector2& s : sizes)
            (_vertical ? s.y : s.x) += extra;
        // The run now fills the inner length, which makes the starting offset below zero whatever
        // the alignment.
        total = innerAlong;
    }
    if (controlAcross && expandAcross)
        for (Vector2& s : sizes)
            (_vertical ? s.x : s.y) = innerAcross;

    const float alignAlong = _vertical ? AlignY() : AlignX();
    const float alignAcross = _vertical ? AlignX() : AlignY();
    // Negative when the children overflow: a run of 400 in 300 with alignment 0.5 starts at -50
    // and sticks out equally at both ends.
    float pos = (innerAlong - total) * alignAlong;
    for (size_t i = 0; i < children.size(); ++i)
    {
        const Vector2 s = sizes[i];
        const float along = _vertical ? s.y : s.x;
        const float across = _vertical ? s.x : s.y;
        const float crossPos = (innerAcross - across) * alignAcross;
        if (_vertical)
            PlaceChild(*children[i], p.left + crossPos, p.top + pos, s);
        else
            PlaceChild(*children[i], p.left + pos, p.top + crossPos, s);
        pos += along + _spacing;
    }
}

} // namespace engine::ui
