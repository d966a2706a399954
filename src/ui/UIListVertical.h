#pragma once
// A recycled list of rows, scrolled vertically.

#include "ui/UIListBase.h"

/// Items in rows of `_line`, row 0 at the top. The pool holds `_line` rows per visible row
/// plus a margin; items are handed over only when the first visible row changes.
class UIListVertical : public UIListBase
{
public:
    void UpdateSize() override;
    /// Scrolls so that the row of `index` is where the normalised position puts it: 1 (the
    /// top) for the first row, 0 for the last; a list of one row goes to the top.
    void MoveToItem(int index) override;
    void InitSlot() override;
    void UpdatePos(engine::Transform& transform, int index) override;

protected:
    void OnEnable() override;
    void Update() override;
};
