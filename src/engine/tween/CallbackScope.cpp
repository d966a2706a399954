#include "engine/tween/CallbackScope.h"

#include <vector>

namespace engine::tween::detail
{

namespace
{

// Main thread only, like every tween.
int g_depth = 0;
std::vector<std::function<void()>>& Graveyard()
{
    static std::vector<std::function<void()>> dropped;
    return dropped;
}

} // namespace

CallbackScope::CallbackScope() { ++g_depth; }

CallbackScope::~CallbackScope()
{
    if (--g_depth > 0)
        return;
    // Destroying a function may release captures whose destructors drop more functions;
    // those land in the graveyard again and go in the next round.
    while (!Graveyard().empty())
    {
        std::vector<std::function<void()>> dropped;
        dropped.swap(Graveyard());
        ++g_depth;
        dropped.clear();
        --g_depth;
    }
}

void CallbackScope::Invoke(const std::function<void()>& fn)
{
    if (!fn)
        return;
    CallbackScope scope;
    fn();
}

void CallbackScope::Release(std::function<void()>& fn)
{
    if (!fn)
        return;
    if (g_depth > 0)
        Graveyard().push_back(std::move(fn));
    fn = nullptr;
}

} // namespace engine::tween::detail
