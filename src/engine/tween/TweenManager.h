#pragma once
// The component that advances every tween once per frame.

#include <memory>
#include <vector>

#include "engine/tween/Target.h"

namespace engine
{
class Engine;
}

namespace engine::tween
{

namespace detail
{
class TweenCore;
}

/// Owns the running tweens of an engine and advances them once per frame, right after the
/// components' Update: game-time tweens by the scaled frame time, real-time tweens by the
/// clamped unscaled frame time (the clock of real-time waits). It is the engine's own state,
/// made on first use. A tween first advances in the frame after the one it was made in.
/// Callbacks may kill or make tweens freely: a frame walks the tweens there were when it
/// began, skips those killed meanwhile, and drops killed tweens at its end. A callback that
/// throws is logged and its tween killed. When the manager goes (with its engine, after the
/// engine's objects) every tween is killed without completing.
class TweenManager
{
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The current engine's manager, made on first use; null without an engine.
    static TweenManager* Instance();
    /// The current engine's manager if one was made, else null (never makes one).
    static TweenManager* Existing();

    void Add(std::shared_ptr<detail::TweenCore> core);
    int KillTarget(const Target& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Target& target) const;
    int ActiveCount() const;

    /// Advances every tween by one frame; the engine calls it.
    void Update();

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

} // namespace engine::tween
