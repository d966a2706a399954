#pragma once
// A recycled list of columns, scrolled horizontally.

#include "ui/UIListBase.h"

/// Items in columns of `_line`, column 0 at the left. The pool holds `_line` items per
/// visible column plus a margin, and keeps one column left of the view.
class UIListHorizontal : public UIListBase
{
public:
    void UpdateSize() override;
    /// Scrolls to the column of `index`: 0 (the start) for index 0, 1 (the end) for the
    /// last item, the column's share of the scrollable columns in between.
    void MoveToItem(int index) override;
    void InitSlot() override;
    void UpdatePos(engine::Transform& transform, int index) override;

protected:
    /// Called every frame before the recycling, also while the list is empty.
    virtual void UpdateImpl() {}
    void Update() override;
};
