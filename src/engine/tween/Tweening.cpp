/*
 * Builds the different kinds of tween and hands them to the current engine's manager. Each maker
 * creates a core, passes it through Start, which sets the duration and registers it, and wraps the
 * result in a handle. Transform makers also set the transform as target, so the tween stops with
 * its object. The free functions at the end only forward to the manager, and answer 0 or false
 * when there is none.
 */
#include "engine/tween/Tweening.h"

#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/AlphaCore.h"
#include "engine/tween/CallCore.h"
#include "engine/tween/PathCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueCore.h"

namespace engine::tween
{

namespace
{

// Hands a new tween to the manager; without an engine the handle stays inert.
template <typename Core>
std::shared_ptr<detail::TweenCore> Start(std::shared_ptr<Core> core, float duration)
{
    // Instance makes the manager on first use, so the first tween of an engine brings it into
    // being.
    TweenManager* manager = TweenManager::Instance();
    if (manager == nullptr)
        return nullptr;
    // Zero, negative and NaN durations all become 0, since the comparison is false for each. Such
    // a value tween shows its end value in its first step.
    core->duration = duration > 0.0f ? duration : 0.0f;
    // The manager and the handle share the core, so a handle can still be asked about its tween
    // after the manager has dropped it.
    manager->Add(core);
    return core;
}

template <typename T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    // Without an engine Start returns null, and the handle is built around that null core.
    return Tween(Start(std::make_shared<detail::ValueCore<T>>(std::move(getter), std::move(setter), end), duration));
}

// Transform tweens read and write through the transform; the target (its object) is
// checked before every step, so the pointer is never used after the object is gone.
template <typename T>
Tween MakeTransform(Transform& transform, std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration)
{
    return MakeValue<T>(std::move(getter), std::move(setter), end, duration).SetTarget(Target(&transform));
}

// One axis of a position, read and written through the transform's own accessors.
Tween AxisMove(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
               float Vector3::*axis, float end, float duration)
{
    // The lambdas copy this pointer and outlive the call by many frames, so they must not refer to
    // the parameters of this function.
    Transform* t = &transform;
    return MakeTransform<float>(
        transform, [t, get, axis] { return (t->*get)().*axis; },
        [t, get, set, axis](float value) {
            // The whole position is read again in every step and only one axis is replaced.
            // Changes made to the other axes meanwhile survive, so an x and a y move can run on
            // one transform together.
            Vector3 p = (t->*get)();
            p.*axis = value;
            (t->*set)(p);
        },
        end, duration);
}

} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration)
{
    return MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration)
{
    return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration)
{
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration)
{
    return Tween(Start(std::make_shared<detail::AlphaCore>(std::move(getter), std::move(setter), endAlpha), duration));
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime)
{
    // The wait is the core's duration, not its delay. Elapsed therefore counts it, and a SetDelay
    // on the handle comes on top: 0.5 s with a delay of 1 s fires after 1.5 s. A wait of 0 fires
    // at the tween's first step in a later frame, not inside this call.
    auto core = std::make_shared<detail::CallCore>(std::move(callback));
    core->ease = Ease::Linear;
    core->realTime = realTime;
    return Tween(Start(std::move(core), seconds));
}

// Goes to the manager at once like other tweens, with a duration of 0 to begin with.
Sequence CreateSequence() { return Sequence(Start(std::make_shared<detail::SequenceCore>(), 0.0f)); }

// Works on all three world axes, so each step overwrites whatever else moved the object. MoveX and
// MoveY leave the remaining axes free.
Tween Move(Transform& transform, Vector3 end, float duration)
{
    Transform* t = &transform;
    return MakeTransform<Vector3>(
        transform, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

Tween MoveX(Transform& transform, float endX, float duration)
{
    return AxisMove(transform, &Transform::Position, &Transform::SetPosition, &Vector3::x, endX, duration);
}

Tween MoveY(Transform& transform, float endY, float duration)
{
    return AxisMove(transform, &Transform::Position, &Transform::SetPosition, &Vector3::y, endY, duration);
}

// The end is relative to the parent: if the parent moves during the tween, the object is carried
// along.
Tween LocalMove(Transform& transform, Vector3 end, float duration)
{
    Transform* t = &transform;
    return MakeTransform<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
}

Tween LocalMoveX(Transform& transform, float endX, float duration)
{
    return AxisMove(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, endX, duration);
}

Tween LocalMoveY(Transform& transform, float endY, float duration)
{
    return AxisMove(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, endY, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration)
{
    Transform* t = &transform;
    return MakeTransform<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform& transform, float end, float duration)
{
    // The same end goes to every axis, so a scale of (1, 2, 1) tweened to 2 ends at (2, 2, 2) and
    // loses its proportions.
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Path(Transform& transform, std::vector<Vector3> points, float duration)
{
    // Setting the target after the tween was added is in time, because the manager does not step a
    // tween in the frame it was made.
    return Tween(Start(std::make_shared<detail::PathCore>(transform, std::move(points)), duration))
        .SetTarget(Target(&transform));
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut)
{
    auto core = std::make_shared<detail::ShakeCore>(transform, strength, vibrato, randomness, fadeOut);
    // Replaces the default ease, so the shake is given the plain fraction of its time that has
    // passed.
    core->ease = Ease::Linear;
    return Tween(Start(std::move(core), duration)).SetTarget(Target(&transform));
}

int KillTarget(const Target& target, bool complete)
{
    // Existing is used here and below, so killing or asking never makes a manager just to find it
    // empty.
    TweenManager* m = TweenManager::Existing();
    return m != nullptr ? m->KillTarget(target, complete) : 0;
}

int KillAll(bool complete)
{
    TweenManager* m = TweenManager::Existing();
    return m != nullptr ? m->KillAll(complete) : 0;
}

bool IsTweening(const Target& target)
{
    const TweenManager* m = TweenManager::Existing();
    return m != nullptr && m->IsTweening(target);
}

int ActiveCount()
{
    const TweenManager* m = TweenManager::Existing();
    return m != nullptr ? m->ActiveCount() : 0;
}

} // namespace engine::tween
