#pragma once
// A bone of a skeleton, with its place in the skeleton's space.

#include <cstdint>
#include <numbers>

#include "engine/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine
{
class Transform;
}

namespace engine::skeleton
{

/// Skeleton data keeps angles in degrees; the drawing and the bone maths work in radians.
inline constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

class Skeleton;

/// What the bones of one skeleton share: the counts of its world updates and of its poses, and
/// the skeleton, which gives a bone its pose.
struct PoseClock
{
    uint64_t world = 0;
    uint64_t pose = 0;
    const Skeleton* skeleton = nullptr;
};

/// One bone of a skeleton instance. World values are in the skeleton's own space (the
/// space of the object that draws it); WorldPosition maps them through that object's
/// transform into the scene.
///
/// A bone of a skeleton takes its local pose when first read after the skeleton was posed,
/// and works its world values out when they are first read after the skeleton's
/// UpdateWorldTransform (most bones of a figure nobody draws are never read): each read, and
/// each change of the local pose, first brings them up to date from the pose and the parent's
/// world values, so they are what posing and computing them all at once would have given.
class Bone
{
public:
    Bone(const BoneData& data, const Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }
    /// Bone `index` of a skeleton whose poses and world updates `clock` counts.
    Bone(const BoneData& data, const Bone* parent, const PoseClock* clock, size_t index)
        : _data(&data), _parent(parent), _clock(clock), _index(index), _posed(clock->pose)
    {
        SetToSetupPose();
    }

    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    const Bone* Parent() const { return _parent; }

    float WorldX() const
    {
        Place();
        return _worldX;
    }
    float WorldY() const
    {
        Place();
        return _worldY;
    }
    /// The direction of the bone's x axis, in degrees.
    float WorldRotationX() const;
    float WorldScaleX() const;
    float WorldScaleY() const;

    /// The bone's position in the scene, through the transform of the skeleton's object.
    Vector3 WorldPosition(const Transform& skeletonTransform) const;

    /// The local pose, which animations change: the setup pose's values until posed.
    float X() const
    {
        Pose();
        return _x;
    }
    float Y() const
    {
        Pose();
        return _y;
    }
    float Rotation() const
    {
        Pose();
        return _rotation;
    }
    float ScaleX() const
    {
        Pose();
        return _scaleX;
    }
    float ScaleY() const
    {
        Pose();
        return _scaleY;
    }
    void SetPosition(float x, float y)
    {
        Place();
        _x = x;
        _y = y;
    }
    void SetRotation(float degrees)
    {
        Place();
        _rotation = degrees;
    }
    void SetScale(float x, float y)
    {
        Place();
        _scaleX = x;
        _scaleY = y;
    }
    void SetToSetupPose();

    /// A point of the bone's own space in skeleton space (after UpdateWorldTransform).
    Vector2 LocalToWorld(float x, float y) const
    {
        Place();
        return {_a * x + _b * y + _worldX, _c * x + _d * y + _worldY};
    }
    /// A direction of the bone's own space in skeleton space (lengths scale with the bone).
    Vector2 LocalToWorldVector(float x, float y) const
    {
        Place();
        return {_a * x + _b * y, _c * x + _d * y};
    }

    /// Recomputes the world values now from the local ones and the parent's (which must be up
    /// to date: parents first).
    void UpdateWorldTransform();

private:
    friend class Skeleton;

    /// Takes the skeleton's latest pose, if not yet taken.
    void Pose() const
    {
        if (_posed != _clock->pose)
            PoseNow();
    }
    void PoseNow() const;
    /// Brings the pose and the world values up to the skeleton's latest pose and
    /// UpdateWorldTransform.
    void Place() const
    {
        Pose();
        if (_placed != _clock->world)
            PlaceNow();
    }
    void PlaceNow() const;
    void SetLocal(float x, float y, float rotation, float scaleX, float scaleY) const
    {
        _x = x;
        _y = y;
        _rotation = rotation;
        _scaleX = scaleX;
        _scaleY = scaleY;
    }

    static constexpr PoseClock StandAlone{};

    const BoneData* _data;
    const Bone* _parent;
    // The skeleton's counts, and those the local pose and the world values were made for (a
    // bone on its own is always up to date: it computes them when told).
    const PoseClock* _clock = &StandAlone;
    size_t _index = 0;
    mutable uint64_t _posed = 0;
    mutable uint64_t _placed = 0;
    // The bone's frame in skeleton space: x axis (a, c), y axis (b, d), origin (x, y).
    mutable float _a = 1.0f, _b = 0.0f, _c = 0.0f, _d = 1.0f;
    mutable float _worldX = 0.0f, _worldY = 0.0f;
    mutable float _x = 0.0f, _y = 0.0f, _rotation = 0.0f, _scaleX = 1.0f, _scaleY = 1.0f;
};

} // namespace engine::skeleton
