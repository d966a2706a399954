#include "battle/view/unit/InfoBarStack.h"

#include <algorithm>
#include <numeric>

namespace InfoBarStack
{

std::vector<float> Lifts(const std::vector<engine::Vector2>& heads, const Footprint& footprint)
{
    std::vector<size_t> order(heads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&heads](size_t a, size_t b) { return heads[a].x < heads[b].x; });

    struct Box
    {
        float left, right, bottom, top;
    };
    std::vector<Box> placed;
    std::vector<float> lifts(heads.size(), 0.0f);
    for (const size_t i : order)
    {
        const engine::Vector2 head = heads[i];
        Box box{head.x + footprint.left, head.x + footprint.right, head.y + footprint.bottom, head.y + footprint.top};
        // Each pass lifts the box over the highest bar it covers; every pass raises its bottom
        // above one more placed bar, so the passes end after at most one per bar.
        for (size_t pass = 0; pass <= placed.size(); ++pass)
        {
            float over = box.bottom;
            bool covers = false;
            for (const Box& other : placed)
                if (box.left < other.right + Gap && other.left < box.right + Gap && box.bottom < other.top + Gap &&
                    other.bottom < box.top + Gap)
                {
                    covers = true;
                    over = std::max(over, other.top + Gap);
                }
            if (!covers)
                break;
            const float rise = over - box.bottom;
            box.bottom += rise;
            box.top += rise;
        }
        lifts[i] = box.bottom - (head.y + footprint.bottom);
        placed.push_back(box);
    }
    return lifts;
}

} // namespace InfoBarStack
