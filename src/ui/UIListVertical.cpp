/*
 * Lays items out in rows and, as the content moves up, passes pooled items to the rows coming into
 * view. UpdateSize derives the content height and the pool limit, InitSlot fills the pool and sets
 * the scroll lock, and Update compares the first visible row with `_currentSlotIndex` each frame.
 */
#include "ui/UIListVertical.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListMath.h"

void UIListVertical::OnEnable()
{
    UIListBase::OnEnable();
    if (auto* scroll = GetComponent<engine::ui::ScrollRect>())
        scroll->SetMovementType(engine::ui::MovementType::Elastic);
}

void UIListVertical::UpdatePos(engine::Transform& transform, int index)
{
    const engine::Vector3 p = transform.LocalPosition();
    // With three items per row, index 4 lands in column 1, row 1. Rows go down, so y falls as the
    // index grows.
    transform.SetLocalPosition({_slotStart_X + _slotSpace_X * static_cast<float>(index % _line),
                                _slotStart_Y - _slotSpace_Y * static_cast<float>(index / _line), p.z});
}

void UIListVertical::UpdateSize()
{
    const int count = DataCount();
    if (count >= 1 && ContentWindow)
    {
        const float height = _addContentSizeY + std::abs(_slotStart_Y) +
                             _slotSpace_Y * static_cast<float>(ui_list::Lines(count, _line)) - 0.5f * _slotSpace_Y;
        ContentWindow->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
    }
    const float view = engine::ui::RectTransform::Of(GameObject()).Size().y;
    // The margin is inside the product, so it counts rows: a 400 high view with step 100 and three
    // per row gives 3 × (4 + 6) = 30. A zero step makes the quotient infinite, which Trunc caps.
    _baseShowSlotCount = ui_list::Times(
        _line, ui_list::Trunc(view / _slotSpace_Y + static_cast<float>(ShowAddValue) + static_cast<float>(_showAddValue)));
}

void UIListVertical::InitSlot()
{
    FillPool();
    if (engine::ui::ScrollRect* scroll = FindScrollRect())
        scroll->SetVertical(PoolSize() > _line * ScrollableMaxItemCount);
}

void UIListVertical::Update()
{
    UIListBase::Update();
    if (!_set)
        return;
    const float y = ContentPosition().y;
    if (y >= 0.0f && _slotSpace_Y > 0.0f)
    {
        // With start −50 and step 100, y = 160 gives 110 / 100, row 1. The clamp keeps row 0 while
        // y is below 50.
        const int row = ui_list::Trunc(std::max(y + _slotStart_Y, 0.0f) / _slotSpace_Y);
        if (row != _currentSlotIndex)
        {
            const int first = _line * row;
            const int end = std::min(first + _baseShowSlotCount, DataCount());
            Recycle(first, end, false);
            _currentSlotIndex = row;
        }
    }
    // Recorded even when nothing was recycled, so positions above the top are kept too.
    RecordPosition();
}

void UIListVertical::MoveToItem(int index)
{
    engine::ui::ScrollRect* scroll = FindScrollRect();
    if (scroll == nullptr)
        return;
    // Rows, not items: with several items per row the target is the item's row. One row
    // has nowhere to go but the top (the plain formula divides 0 by 0 there).
    const int rows = ui_list::Lines(DataCount(), _line);
    const int row = index / _line;
    const float position =
        rows <= 1 ? 1.0f : static_cast<float>(rows - 1 - row) / static_cast<float>(rows - 1);
    scroll->SetVerticalNormalizedPosition(position);
}
