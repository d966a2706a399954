#pragma once
// A move along a smooth curve through points.

#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// Moves a transform's world position along a Catmull-Rom curve through the points. The
/// curve is sampled (a fixed number of samples per segment) and travelled by length, so
/// the speed is even and the ease decides how it changes.
class PathCore : public TweenCore
{
public:
    /// Samples taken on each segment between two points.
    static constexpr int SamplesPerSegment = 10;

    PathCore(Transform& transform, std::vector<Vector3> points);

    /// The point at `distance` along the sampled curve (clamped to its ends).
    Vector3 PointAt(float distance) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

protected:
    void ApplyProgress(float eased) override;

private:
    Transform* _transform; // valid while the target (the transform's object) is alive
    std::vector<Vector3> _samples;
    std::vector<float> _lengths; // distance from the start to each sample
};

} // namespace engine::tween::detail
