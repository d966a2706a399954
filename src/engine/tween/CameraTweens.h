#pragma once
// Tweens of cameras: zooms by orthographic size. Camera moves are moves of the camera's
// transform (or of its rig), with Move, MoveX and LocalMove.

#include "engine/tween/Tween.h"

namespace engine
{
class Camera;
}

namespace engine::tween
{

/// Tweens the camera's orthographic size to `end` over `duration`. The target is the
/// camera component, so KillTarget(camera) stops it and it stops when the camera goes.
Tween OrthoSize(Camera& camera, float end, float duration);

} // namespace engine::tween
