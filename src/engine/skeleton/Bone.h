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

/// One bone of a skeleton instance. World values are in the skeleton's own space (the
/// space of the object that draws it); WorldPosition maps them through that object's
/// transform into the scene.
///
/// A bone of a skeleton works its world values out when they are first read after the
/// skeleton's UpdateWorldTransform (most bones of a figure nobody draws are never read): each
/// read, and each change of the local pose, first brings them up to date from the local pose
/// and the parent's world values, so they are what computing them at UpdateWorldTransform
/// would have given.
class Bone
{
public:
    Bone(const BoneData& data, const Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }
    /// A bone of a skeleton whose UpdateWorldTransform advances `*poseGeneration`.
    Bone(const BoneData& data, const Bone* parent, const uint64_t* poseGeneration)
        : _data(&data), _parent(parent), _poseGeneration(poseGeneration)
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
    float X() const { return _x; }
    float Y() const { return _y; }
    float Rotation() const { return _rotation; }
    float ScaleX() const { return _scaleX; }
    float ScaleY() const { return _scaleY; }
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

    /// Brings the world values up to the skeleton's latest UpdateWorldTransform.
    void Place() const
    {
        if (_placed != *_poseGeneration)
            PlaceNow();
    }
    void PlaceNow() const;
    /// Takes the world values as current without computing them: for a skeleton about to pose
    /// every bone afresh and compute them again before anyone reads them.
    void DiscardWorld() const { _placed = *_poseGeneration; }
    void SetLocal(float x, float y, float rotation, float scaleX, float scaleY)
    {
        _x = x;
        _y = y;
        _rotation = rotation;
        _scaleX = scaleX;
        _scaleY = scaleY;
    }

    static constexpr uint64_t StandAlone = 0;

    const BoneData* _data;
    const Bone* _parent;
    // The skeleton's count of UpdateWorldTransform calls, and the count the world values were
    // computed for (a bone on its own is always up to date: it computes them when told).
    const uint64_t* _poseGeneration = &StandAlone;
    mutable uint64_t _placed = 0;
    // The bone's frame in skeleton space: x axis (a, c), y axis (b, d), origin (x, y).
    mutable float _a = 1.0f, _b = 0.0f, _c = 0.0f, _d = 1.0f;
    mutable float _worldX = 0.0f, _worldY = 0.0f;
    float _x = 0.0f, _y = 0.0f, _rotation = 0.0f, _scaleX = 1.0f, _scaleY = 1.0f;
};

} // namespace engine::skeleton
