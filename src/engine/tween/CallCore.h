#pragma once
// A delayed call: a tween that does nothing but run an action when it completes.

#include <functional>
#include <utility>

#include "engine/tween/CallbackScope.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// Waits its duration and runs its action, before any OnComplete added to the handle.
class CallCore : public TweenCore
{
public:
    explicit CallCore(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void Completed() override { CallbackScope::Invoke(_action); }
    void ReleaseCallbacks() override { CallbackScope::Release(_action); }

private:
    std::function<void()> _action;
};

} // namespace engine::tween::detail
