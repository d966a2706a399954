/*
 * Both transitions only start a routine that owns the moved callback across one frame's wait, then
 * calls it unless it is empty.
 */
#include "pvp/UIDirection_PvPQuickResult.h"

#include "engine/Routine.h"

namespace
{

engine::Routine NextFrame(std::function<void()> callback)
{
    co_await engine::WaitFrames(1);
    if (callback)
        callback();
}

} // namespace

void UIDirection_PvPQuickResult::ShowImpl(std::function<void()> callback)
{
    StartRoutine(NextFrame(std::move(callback)));
}

void UIDirection_PvPQuickResult::HideImpl(std::function<void()> callback)
{
    StartRoutine(NextFrame(std::move(callback)));
}
