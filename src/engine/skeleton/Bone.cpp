/*
 * Works out a bone's frame in skeleton space from its local pose and its parent's frame. The
 * reading methods call Place first, which leads to PoseNow and PlaceNow when the clock's counts
 * have moved on since the bone last took them.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton
{

void Bone::SetToSetupPose()
{
    Place();
    SetLocal(_data->x, _data->y, _data->rotation, _data->scaleX, _data->scaleY);
}

void Bone::UpdateWorldTransform()
{
    Pose();
    PlaceNow();
}

void Bone::PoseNow() const
{
    // Noted before the call, so a read of this bone while it is being posed does not come back
    // here.
    _posed = _clock->pose;
    _clock->skeleton->PoseBone(*this);
}

void Bone::PlaceNow() const
{
    _placed = _clock->world;
    if (_parent != nullptr)
        _parent->Place();
    const float r = _rotation * DegToRad;
    // Rotation times scale: 90 degrees with scales 2 and 1 gives an x axis of (0, 2) and a y axis
    // of (-1, 0).
    const float la = std::cos(r) * _scaleX;
    const float lb = -std::sin(r) * _scaleY;
    const float lc = std::sin(r) * _scaleX;
    const float ld = std::cos(r) * _scaleY;
    if (_parent == nullptr)
    {
        _a = la;
        _b = lb;
        _c = lc;
        _d = ld;
        _worldX = _x;
        _worldY = _y;
        return;
    }
    const Bone& p = *_parent;
    _worldX = p._a * _x + p._b * _y + p._worldX;
    _worldY = p._c * _x + p._d * _y + p._worldY;
    _a = p._a * la + p._b * lc;
    _b = p._a * lb + p._b * ld;
    _c = p._c * la + p._d * lc;
    _d = p._c * lb + p._d * ld;
}

float Bone::WorldRotationX() const
{
    Place();
    return std::atan2(_c, _a) * RadToDeg;
}

float Bone::WorldScaleX() const
{
    Place();
    return std::sqrt(_a * _a + _c * _c);
}

float Bone::WorldScaleY() const
{
    Place();
    return std::sqrt(_b * _b + _d * _d);
}

Vector3 Bone::WorldPosition(const Transform& skeletonTransform) const
{
    Place();
    return skeletonTransform.TransformPoint(Vector3(_worldX, _worldY, 0.0f));
}

} // namespace engine::skeleton
