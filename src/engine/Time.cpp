/*
 * Serves the current engine's frame times, and wall-clock time from overrides kept apart from any
 * engine. Those overrides are shared by the whole process and stay until reset. Local time is the
 * UTC clock plus the offset, so replacing either one moves it.
 */
#include "engine/Time.h"

#include <ctime>
#include <optional>

#include "engine/Engine.h"

namespace engine
{

namespace
{
TimeState& State()
{
    // Stands in while no engine is current; a time scale set then stays here and reaches no
    // engine.
    static TimeState detached;
    Engine* e = Engine::Current();
    return e ? e->TimeData() : detached;
}

struct WallClocks
{
    Time::WallClock utc;
    // Optional, so a set offset of zero differs from none set.
    std::optional<std::chrono::seconds> offset;
};

WallClocks& Clocks()
{
    static WallClocks clocks;
    return clocks;
}
} // namespace

float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
int64_t Time::FrameCount() { return State().frameCount; }

std::chrono::system_clock::time_point Time::UtcNow()
{
    const auto& c = Clocks();
    return c.utc ? c.utc() : std::chrono::system_clock::now();
}

void Time::SetUtcClock(WallClock clock) { Clocks().utc = std::move(clock); }

std::chrono::seconds Time::LocalOffset()
{
    const auto& c = Clocks();
    if (c.offset)
        return *c.offset;
    // Goes through UtcNow so that a replaced clock gets the zone's offset for its own date, summer
    // time included.
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Time::SetLocalOffset(std::chrono::seconds offset) { Clocks().offset = offset; }
void Time::ResetLocalOffset() { Clocks().offset.reset(); }

std::chrono::system_clock::time_point Time::LocalNow() { return UtcNow() + LocalOffset(); }

void Time::ResetWallClocks()
{
    Clocks().utc = nullptr;
    Clocks().offset.reset();
}

} // namespace engine
