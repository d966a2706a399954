#pragma once
// Small helpers the arena's result screens share: the statistics popup's name, the grade icon,
// and a show delayed by a frame (the 3v3 result's too).

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "pvp/PvPWidgets.h"

namespace pvp_result_parts
{

inline constexpr const char* StatisticsWindow = "UIBattleStaistics";

inline void ShowGradeIcon(const engine::Ref<engine::ui::Image>& image, int32_t grade)
{
    pvp_ui::SetGradeIcon(image, grade);
}

/// Runs `show` a frame later and `after` (when given) a frame after that. Defined in one source
/// file: a coroutine defined inline in a header does not assemble in the sanitizer build.
engine::Routine ShowAfterFrames(std::function<void()> show, std::function<void()> after);

} // namespace pvp_result_parts
