#pragma once
// Small helpers the 1v1 arena's result screens share: the statistics popup's name, the grade
// icon, and a show delayed by a frame.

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

inline engine::Routine ShowAfterFrames(std::function<void()> show, std::function<void()> after)
{
    co_await engine::WaitFrames(1);
    show();
    if (after)
    {
        co_await engine::WaitFrames(1);
        after();
    }
}

} // namespace pvp_result_parts
