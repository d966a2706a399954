#pragma once
// What the arena ranking's rows share: the medal of the first three ranks, else the number.

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "ui/kit/Helpers.h"

namespace pvp_ranking_parts
{

/// The medal back of ranks 1 to 3, else the plain back with the rank written on `number`.
inline void ShowRank(const std::vector<engine::Ref<engine::GameObject>>& backs, const engine::Ref<engine::ui::Text>& number,
              int32_t rank)
{
    const size_t shown = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank - 1) : 3;
    for (size_t i = 0; i < backs.size(); ++i)
        kit::Show(backs[i], i == shown);
    if (shown == 3)
        kit::SetText(number, GameUtil::ToNumberText(rank));
}

} // namespace pvp_ranking_parts
