/*
 * Counts requests to open the settings page and forwards them to an installed opener, both held in
 * one function-local static.
 */
#include "platform/AppSettings.h"

namespace platform
{

namespace
{
struct State
{
    std::function<void()> opener;
    int count = 0;
};
State& Get()
{
    static State state;
    return state;
}
} // namespace

void AppSettings::OpenApplicationDetails()
{
    // Counted before the call, so OpenCount inside the opener already includes it.
    ++Get().count;
    if (Get().opener)
        Get().opener();
}

void AppSettings::SetOpener(std::function<void()> opener)
{
    Get().opener = std::move(opener);
}

int AppSettings::OpenCount()
{
    return Get().count;
}

void AppSettings::ResetOpenCount()
{
    Get().count = 0;
}

} // namespace platform
