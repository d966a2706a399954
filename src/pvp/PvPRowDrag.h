#pragma once
// The drag of the group arena's team rows, which the team editor's column and the ready
// panel share: a press arms a hold, after which the held row follows the pointer within a
// clamp and swaps places with the first other row nearer than a threshold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/GameDefine.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace pvp_drag
{

template <class Row> float PosY(const Row& row)
{
    return engine::ui::RectTransform::Of(row.GameObject()).AnchoredPosition().y;
}

template <class Row> void SetPos(Row& row, engine::Vector2 position)
{
    engine::ui::RectTransform::Of(row.GameObject()).SetAnchoredPosition(position);
}

/// One frame of the held row `order[current]`: its new height is its height plus the pointer's
/// move since `prePosition` in canvas units, clamped to `minY`..`maxY`. The first other row
/// whose height lies within `swapSpace` of the held row's height of the previous frame takes
/// its place when it is another place: the held row moves to that index of `order` and every
/// other row to the rest position of its new index. `current` and `prePosition` follow.
template <class Row>
void Follow(std::vector<engine::Ref<Row>>& order, int32_t& current, engine::Vector2& prePosition, float minY,
            float maxY, float swapSpace, const std::vector<engine::Vector2>& rest)
{
    if (current < 0 || static_cast<size_t>(current) >= order.size() || order[static_cast<size_t>(current)].Get() == nullptr)
        return;
    Row* held = order[static_cast<size_t>(current)].Get();
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const float screenHeight = static_cast<float>(std::max(1, engine::Application::ScreenHeight()));
    const float previousY = PosY(*held);
    const float y = std::clamp(
        previousY + (pointer.y - prePosition.y) / screenHeight * GameDefine::Instance().CurrentUIScreenHeight, minY,
        maxY);
    for (size_t i = 0; i < order.size(); ++i)
    {
        Row* other = order[i].Get();
        if (other == nullptr || other == held || std::fabs(PosY(*other) - previousY) >= swapSpace)
            continue;
        if (static_cast<int32_t>(i) != current)
        {
            engine::Ref<Row> moved = order[static_cast<size_t>(current)];
            order.erase(order.begin() + current);
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(i), moved);
            current = static_cast<int32_t>(i);
            for (size_t k = 0; k < order.size() && k < rest.size(); ++k)
                if (Row* r = order[k].Get(); r != nullptr && r != held)
                    SetPos(*r, rest[k]);
        }
        break;
    }
    SetPos(*held, {engine::ui::RectTransform::Of(held->GameObject()).AnchoredPosition().x, y});
    prePosition = pointer;
}

/// The state of one press-hold-drag over rows of type `Row`, for a controller to keep: `Order`
/// is the order as dragged, `Placed` the order the rows rest in, `Places` the rest position of
/// each place from the top. A hold armed by `Hold` turns into a drag once the pointer has been
/// held longer than the controller's delay in real time; the controller ends it when `Frame`
/// says the pointer went up.
template <class Row> class RowDrag
{
public:
    using RowRef = engine::Ref<Row>;

    std::vector<engine::Vector2> Places;
    std::vector<RowRef> Order;
    std::vector<RowRef> Placed;

    bool IsMoving() const { return _moving; }
    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t OriginIndex() const { return _originIndex; }

    /// The place of `row` in `Order`; -1 when it has none.
    int32_t IndexOf(const Row* row) const
    {
        for (size_t i = 0; i < Order.size(); ++i)
            if (Order[i].Get() == row)
                return static_cast<int32_t>(i);
        return -1;
    }

    /// Arms the hold of `row` from place `index`, drawn above the other rows.
    void Hold(Row* row, int32_t index)
    {
        _held = row;
        _originIndex = _currentIndex = index;
        _armed = true;
        _moving = false;
        _armedTime = 0.0f;
        row->GameObject().SetAsLastSibling();
    }

    /// One frame of a hold: true when the pointer went up and the controller is to release it.
    /// A drag follows the pointer within `minY`..`maxY`, swapping with a row nearer than
    /// `swapSpace`; an armed hold becomes a drag after `delay` real seconds.
    bool Frame(float delay, float minY, float maxY, float swapSpace)
    {
        if (!_held)
            return false;
        if (!engine::Input::PointerHeld())
            return true;
        if (_moving)
            Follow(Order, _currentIndex, _prePosition, minY, maxY, swapSpace, Places);
        if (_armed)
        {
            _armedTime += engine::Time::UnscaledDeltaTime();
            if (_armedTime > delay)
            {
                _armed = false;
                _moving = true;
                _prePosition = engine::Input::PointerPosition();
            }
        }
        return false;
    }

    /// Each row of `Placed` at the rest position of its place.
    void PutBack() const
    {
        for (size_t k = 0; k < Placed.size() && k < Places.size(); ++k)
            if (Row* row = Placed[k].Get())
                SetPos(*row, Places[k]);
    }

    /// The rows of `Placed` back at rest, drawn in that order, and the drag's order theirs again.
    void Settle()
    {
        PutBack();
        for (const auto& row : Placed)
            if (row)
                row->GameObject().SetAsLastSibling();
        Order = Placed;
    }

    /// No hold any more: nothing held, no place.
    void End()
    {
        _armed = false;
        _moving = false;
        _originIndex = -1;
        _currentIndex = -1;
        _held = {};
    }

private:
    bool _armed = false;
    bool _moving = false;
    float _armedTime = 0.0f;
    engine::Vector2 _prePosition;
    RowRef _held;
    int32_t _originIndex = -1;
    int32_t _currentIndex = -1;
};

} // namespace pvp_drag
