#pragma once
// The drag of the group arena's team rows, which the team editor's column and the ready
// panel share: a held row follows the pointer within a clamp and swaps places with the first
// other row nearer than a threshold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/GameDefine.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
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

} // namespace pvp_drag
