#pragma once
// Children in one row or one column.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

/// Places children one after another along one axis with `spacing` between them. With
/// "control size" on an axis, the group sets the children's size on it: their preferred
/// size, or with "force expand" the free space shared out (along the axis) or the whole
/// inner size (across it). Without it, children keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool on) { Change(_controlWidth, on); }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool on) { Change(_controlHeight, on); }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool on) { Change(_expandWidth, on); }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool on) { Change(_expandHeight, on); }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    std::vector<Vector2> ChildSizes(const std::vector<RectTransform*>& children) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

} // namespace engine::ui
