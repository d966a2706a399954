#pragma once
// Position, rotation and scale of a GameObject relative to its parent.

#include "engine/Math.h"

namespace engine
{

class GameObject;

/// The transform of a GameObject. Local values are relative to the parent; world values
/// compose the parents' transforms (scale, then rotation about z, then translation).
/// Rotation is a single angle about z in degrees: the game is 2D.
class Transform
{
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 LossyScale() const;
    float Rotation() const;

    /// Maps a point in this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& gameObject() const { return _owner; }

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotation = 0.0f;
};

} // namespace engine
