#pragma once
// A bone of a skeleton, with its place in the skeleton's space.

#include "engine/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine
{
class Transform;
}

namespace engine::skeleton
{

/// One bone of a skeleton instance. World values are in the skeleton's own space (the
/// space of the object that draws it); WorldPosition maps them through that object's
/// transform into the scene.
class Bone
{
public:
    Bone(const BoneData& data, const Bone* parent) : _data(&data), _parent(parent) {}

    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    const Bone* Parent() const { return _parent; }

    float WorldX() const { return _worldX; }
    float WorldY() const { return _worldY; }
    /// The direction of the bone's x axis, in degrees.
    float WorldRotationX() const;
    float WorldScaleX() const;
    float WorldScaleY() const;

    /// The bone's position in the scene, through the transform of the skeleton's object.
    Vector3 WorldPosition(const Transform& skeletonTransform) const;

    /// Recomputes the world values from the local ones and the parent's (parents first).
    void UpdateWorldTransform();

private:
    const BoneData* _data;
    const Bone* _parent;
    // The bone's frame in skeleton space: x axis (a, c), y axis (b, d), origin (x, y).
    float _a = 1.0f, _b = 0.0f, _c = 0.0f, _d = 1.0f;
    float _worldX = 0.0f, _worldY = 0.0f;
};

} // namespace engine::skeleton
