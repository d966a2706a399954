#include "engine/tween/PathCore.h"

#include <algorithm>

namespace engine::tween::detail
{

namespace
{

// The centripetal form is not needed here: the uniform curve through p1..p2 with the
// neighbours p0 and p3 as tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

PathCore::PathCore(Transform& transform, std::vector<Vector3> points) : _transform(&transform)
{
    if (points.empty())
        return;
    // The ends are repeated as their own neighbours, so the curve starts and ends on them.
    _samples.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const Vector3 p0 = points[i == 0 ? 0 : i - 1];
        const Vector3 p1 = points[i];
        const Vector3 p2 = points[i + 1];
        const Vector3 p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 1; s < SamplesPerSegment; ++s)
            _samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / SamplesPerSegment));
        // The segment ends exactly on its point, whatever the rounding of the curve.
        _samples.push_back(p2);
    }
    _lengths.reserve(_samples.size());
    float total = 0.0f;
    _lengths.push_back(0.0f);
    for (size_t i = 1; i < _samples.size(); ++i)
    {
        total += Vector3::Distance(_samples[i - 1], _samples[i]);
        _lengths.push_back(total);
    }
}

Vector3 PathCore::PointAt(float distance) const
{
    if (_samples.empty())
        return _transform->Position();
    if (distance <= 0.0f || _samples.size() == 1)
        return _samples.front();
    if (distance >= _lengths.back())
        return _samples.back();
    const auto it = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const size_t i = static_cast<size_t>(it - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    const float t = span > 0.0f ? (distance - _lengths[i - 1]) / span : 0.0f;
    return Vector3::Lerp(_samples[i - 1], _samples[i], t);
}

void PathCore::ApplyProgress(float eased)
{
    _transform->SetPosition(PointAt(eased * Length()));
}

} // namespace engine::tween::detail
