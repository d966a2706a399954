#pragma once
// The tween library's entry points: tweens of values through getters and setters, moves and
// scales of transforms, delayed calls, sequences, and killing by target.
//
//   engine::tween::LocalMove(card->Transform(), slotPos, 0.1f).SetEase(Ease::OutQuad)
//       .OnComplete([ref = engine::Ref<UISkillCard>(card)] { if (ref) ref->Arrived(); });
//
// Every function needs a running engine: the first call creates the tween manager (a
// persistent object that advances all tweens once per frame). Without an engine they
// return an inert handle.

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Transform;
}

namespace engine::tween
{

/// Tweens a value from what `getter` returns when the tween starts to `end` over `duration`
/// seconds, passing each step to `setter`. Set a target when the setter touches an engine
/// object, so that the tween stops with it.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
/// Tweens only the alpha of a colour: each step reads the colour again and changes its
/// alpha, so the colour itself (a tint set meanwhile) is kept.
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);

/// Calls `callback` once after `seconds` of game time (or of real time with `realTime`),
/// at the earliest in the next frame. Kill the handle to cancel it.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

/// An empty sequence to fill with Append, Join and Insert.
Sequence CreateSequence();

// Transform tweens: each targets the transform's object, so KillTarget(object) stops them
// and they stop when it is destroyed.
Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float endX, float duration);
Tween MoveY(Transform& transform, float endY, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float endX, float duration);
Tween LocalMoveY(Transform& transform, float endY, float duration);
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
/// Moves the world position along a smooth curve (Catmull-Rom) through `points`, from the
/// first to the last, at an even speed; the transform jumps to the first point at the start.
Tween Path(Transform& transform, std::vector<Vector3> points, float duration);
/// Shakes the local position around where it is at the start: `vibrato` swings per second
/// of at most `strength` on each axis, each swing turned by up to `randomness` degrees from
/// the way back; with `fadeOut` the swings shrink to nothing. Ends where it started.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

/// Kills every tween of `target` (also inside sequences); returns how many.
int KillTarget(const Target& target, bool complete = false);
/// Kills every tween; returns how many.
int KillAll(bool complete = false);
/// Whether `target` has an active tween that is not paused.
bool IsTweening(const Target& target);
/// The number of active tweens (sequences count as one).
int ActiveCount();

} // namespace engine::tween
