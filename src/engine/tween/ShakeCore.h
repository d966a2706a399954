#pragma once
// A shake of a transform's local position.

#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// Swings a transform's local position around where it was at the start through a list of
/// random offsets made at the start, one after another in equal time, and back to rest.
class ShakeCore : public TweenCore
{
public:
    ShakeCore(Transform& transform, Vector3 strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Begin() override;
    void ApplyProgress(float eased) override;

private:
    Transform* _transform; // valid while the target (the transform's object) is alive
    Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vector3 _origin;
    std::vector<Vector3> _offsets; // ends with a zero offset
};

} // namespace engine::tween::detail
