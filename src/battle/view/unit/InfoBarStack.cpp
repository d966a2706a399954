/*
 * Stacks the info bars by lifting their boxes straight up, one after another from left to right.
 * Lifts turns each head into a box, and LiftClear raises that box over those already placed, which
 * do not move again.
 */
#include "battle/view/unit/InfoBarStack.h"

#include <algorithm>
#include <numeric>

namespace InfoBarStack
{

float LiftClear(Box box, const std::vector<Box>& taken, float gap)
{
    const float start = box.bottom;
    // Every pass raises the bottom above one more box, so the passes end after at most one
    // per box.
    for (size_t pass = 0; pass <= taken.size(); ++pass)
    {
        float over = box.bottom;
        bool covers = false;
        for (const Box& other : taken)
            if (box.left < other.right + gap && other.left < box.right + gap && box.bottom < other.top + gap &&
                other.bottom < box.top + gap)
            {
                covers = true;
                // A box whose bottom is exactly at other.top + gap no longer counts as covering,
                // because the comparisons are strict; that lets the passes end.
                over = std::max(over, other.top + gap);
            }
        if (!covers)
            break;
        const float rise = over - box.bottom;
        box.bottom += rise;
        box.top += rise;
    }
    return box.bottom - start;
}

std::vector<float> Lifts(const std::vector<engine::Vector2>& heads, const Footprint& footprint)
{
    std::vector<size_t> order(heads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Indices are sorted rather than heads, so each lift lands at its head's own index.
    std::stable_sort(order.begin(), order.end(), [&heads](size_t a, size_t b) { return heads[a].x < heads[b].x; });

    std::vector<Box> placed;
    std::vector<float> lifts(heads.size(), 0.0f);
    for (const size_t i : order)
    {
        const engine::Vector2 head = heads[i];
        Box box{head.x + footprint.left, head.x + footprint.right, head.y + footprint.bottom, head.y + footprint.top};
        lifts[i] = LiftClear(box, placed);
        // The box is recorded where it ends up, so later bars clear its lifted place.
        box.bottom += lifts[i];
        box.top += lifts[i];
        placed.push_back(box);
    }
    return lifts;
}

} // namespace InfoBarStack
