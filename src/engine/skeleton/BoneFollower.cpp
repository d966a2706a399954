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
    _sceneFigure = nullptr;
    _boneName = std::move(boneName);
    _followRotation = followRotation;
    Follow();
}

const Bone* BoneFollower::FindBone(GameObject*& figureObject) const
{
    if (SkeletonAnimation* s = _sceneFigure.Get())
    {
        figureObject = &s->gameObject();
        return s->FindBone(_boneName);
    }
    if (SkeletonGraphic* g = _uiFigure.Get())
    {
        figureObject = &g->gameObject();
        return g->FindBone(_boneName);
    }
    return nullptr;
}

void BoneFollower::Follow()
{
    GameObject* figureObject = nullptr;
    const Bone* bone = FindBone(figureObject);
    if (bone == nullptr)
        return;
    Transform& t = transform();
    if (gameObject().Parent() == figureObject)
    {
        const Vector3 local = t.LocalPosition();
        t.SetLocalPosition(Vector3(bone->WorldX(), bone->WorldY(), local.z));
        if (_followRotation)
            t.SetLocalRotation(bone->WorldRotationX());
        return;
    }
    const Vector3 world = bone->WorldPosition(figureObject->transform());
    t.SetPosition(Vector3(world.x, world.y, t.Position().z));
    if (_followRotation)
        t.SetLocalRotation(bone->WorldRotationX() + figureObject->transform().Rotation());
}

} // namespace engine::skeleton
