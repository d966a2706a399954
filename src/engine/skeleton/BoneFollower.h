#pragma once
// Keeps an object on a bone of a figure.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::skeleton
{

class Bone;
class SkeletonAnimation;
class SkeletonGraphic;

/// Puts its object at a bone of a scene or UI figure after every frame's updates (and at
/// once when bound). As a child of the figure's object it takes the bone's position as its
/// local position (UI anchors placed this way stay in the figure's space); elsewhere it
/// takes the bone's world position. With `followRotation` it also takes the bone's angle.
/// A follower whose figure or bone is gone stays where it is.
class BoneFollower : public Component
{
public:
    void Bind(SkeletonAnimation* figure, std::string boneName, bool followRotation = false);
    void Bind(SkeletonGraphic* figure, std::string boneName, bool followRotation = false);
    const std::string& BoneName() const { return _boneName; }
    /// Moves the object to the bone now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    const Bone* FindBone(engine::GameObject*& figureObject) const;

    Ref<SkeletonAnimation> _sceneFigure;
    Ref<SkeletonGraphic> _uiFigure;
    std::string _boneName;
    bool _followRotation = false;
};

} // namespace engine::skeleton
