#include "ui/UIListHorizontal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListMath.h"

void UIListHorizontal::UpdatePos(engine::Transform& transform, int index)
{
    const engine::Vector3 p = transform.LocalPosition();
    transform.SetLocalPosition({_slotStart_X + _slotSpace_X * static_cast<float>(index / _line),
                                _slotStart_Y - _slotSpace_Y * static_cast<float>(index % _line), p.z});
}

void UIListHorizontal::UpdateSize()
{
    const int count = DataCount();
    if (count >= 1 && ContentWindow)
    {
        const float width = _addContentSizeX + std::abs(_slotStart_X) +
                            _slotSpace_X * static_cast<float>(ui_list::Lines(count, _line)) - 0.5f * _slotSpace_X;
        ContentWindow->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
    }
    // The margin is added once here, not per line as in the vertical list.
    const float view = engine::ui::RectTransform::Of(GameObject()).Size().x;
    _baseShowSlotCount = ui_list::Times(_line, ui_list::Trunc(view / _slotSpace_X));
    if (_baseShowSlotCount < std::numeric_limits<int>::max() - _showAddValue - ShowAddValue)
        _baseShowSlotCount += _showAddValue + ShowAddValue;
}

void UIListHorizontal::InitSlot()
{
    FillPool();
    if (engine::ui::ScrollRect* scroll = FindScrollRect())
        scroll->SetHorizontal(PoolSize() > _line * ScrollableMaxItemCount);
}

void UIListHorizontal::Update()
{
    UIListBase::Update();
    UpdateImpl();
    if (!_set)
        return;
    const float x = ContentPosition().x;
    if (x <= 0.0f && _slotSpace_X > 0.0f)
    {
        // One column less than the first visible one: the pool keeps a column left of the
        // view, and the item at `first` is released and refilled.
        const int column = ui_list::Trunc(std::abs((x + _slotStart_X) / _slotSpace_X)) - 1;
        if (column != _currentSlotIndex)
        {
            const int first = std::max(0, _line * column);
            const int end = std::min(first + _baseShowSlotCount, DataCount());
            Recycle(first, end, true);
            _currentSlotIndex = column;
        }
    }
    RecordPosition();
}

void UIListHorizontal::MoveToItem(int index)
{
    engine::ui::ScrollRect* scroll = FindScrollRect();
    if (scroll == nullptr)
        return;
    const int count = DataCount();
    // The position is the item's column over the last column; dividing a column by the item
    // count under-scrolls lists of several items per column. One column has nowhere to go.
    const int columns = ui_list::Lines(count, _line);
    float position = 0.0f;
    if (index == count - 1)
        position = 1.0f;
    else if (index > 0 && columns > 1)
        position = static_cast<float>(index / _line) / static_cast<float>(columns - 1);
    scroll->SetHorizontalNormalizedPosition(position);
}
