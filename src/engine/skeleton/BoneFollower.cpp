/*
 * Moves an object onto a named bone, looking the bone up afresh on each follow, so a figure that
 * goes away simply ends the movement. Both bindings store their figure in one of two references,
 * clear the other and follow at once. The lookup hands back the bone together with the figure's
 * object, and whether that object is the follower's parent decides between local and world
 * coordinates.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine::skeleton
{

void BoneFollower::Bind(SkeletonAnimation* figure, std::string boneName, bool followRotation)
{
    _sceneFigure = figure;
    _uiFigure = nullptr;
    _boneName = std::move(boneName);
    _followRotation = followRotation;
    Follow();
}

void BoneFollower::Bind(SkeletonGraphic* figure, std::string boneName, bool followRotation)
{
    _uiFigure = figure;
    // The lookup tries the scene figure first, so one left from an earlier binding would win over
    // this UI figure.
    _sceneFigure = nullptr;
    _boneName = std::move(boneName);
    _followRotation = followRotation;
    Follow();
}

const Bone* BoneFollower::FindBone(engine::GameObject*& figureObject) const
{
    if (SkeletonAnimation* s = _sceneFigure.Get())
    {
        figureObject = &s->GameObject();
        return s->FindBone(_boneName);
    }
    if (SkeletonGraphic* g = _uiFigure.Get())
    {
        figureObject = &g->GameObject();
        return g->FindBone(_boneName);
    }
    return nullptr;
}

void BoneFollower::Follow()
{
    engine::GameObject* figureObject = nullptr;
    const Bone* bone = FindBone(figureObject);
    // Past this check figureObject is set too, since a bone is found only through a live figure.
    if (bone == nullptr)
        return;
    engine::Transform& t = Transform();
    if (GameObject().Parent() == figureObject)
    {
        const Vector3 local = t.LocalPosition();
        t.SetLocalPosition(Vector3(bone->WorldX(), bone->WorldY(), local.z));
        if (_followRotation)
            t.SetLocalRotation(bone->WorldRotationX());
        return;
    }
    const Vector3 world = bone->WorldPosition(figureObject->Transform());
    t.SetPosition(Vector3(world.x, world.y, t.Position().z));
    if (_followRotation)
        t.SetLocalRotation(bone->WorldRotationX() + figureObject->Transform().Rotation());
}

} // namespace engine::skeleton
