#pragma once
// Keeps callbacks alive while tween callbacks run.

#include <functional>

namespace engine::tween::detail
{

/// Open while a tween callback runs. A callback may kill tweens (its own included) or
/// replace their callbacks; the functions they drop are kept aside until the outermost
/// scope closes, so that no function is destroyed while it is running.
class CallbackScope
{
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    /// Runs `fn` (if set) inside a scope.
    static void Invoke(const std::function<void()>& fn);
    /// Empties `fn`: at once outside a scope, else when the outermost scope closes.
    static void Release(std::function<void()>& fn);
};

} // namespace engine::tween::detail
