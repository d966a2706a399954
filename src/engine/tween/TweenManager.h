#pragma once
// The component that advances every tween once per frame.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/tween/Target.h"

namespace engine::tween
{

namespace detail
{
class TweenCore;
}

/// Owns the running tweens of an engine and advances them in its Update: game-time tweens
/// by the scaled frame time, real-time tweens by the real time since the last frame. It
/// lives on a persistent object ("[Tweens]") made on first use. A tween first advances in
/// the frame after the one it was made in. Callbacks may kill or make tweens freely: a
/// frame walks the tweens there were when it began, skips those killed meanwhile, and
/// drops killed tweens at its end. A callback that throws is logged and its tween killed.
/// When the manager goes (with its engine) every tween is killed without completing.
class TweenManager : public Component
{
public:
    TweenManager();
    ~TweenManager() override;

    /// The current engine's manager, made on first use; null without an engine.
    static TweenManager* Instance();
    /// The current engine's manager if one was made, else null (never makes one).
    static TweenManager* Existing();

    void Add(std::shared_ptr<detail::TweenCore> core);
    int KillTarget(const Target& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Target& target) const;
    int ActiveCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> _walk;
    double _lastRealTime = 0.0;
};

} // namespace engine::tween
