#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine
{

namespace
{
Vector3 Rotate(Vector3 v, float degrees)
{
    if (degrees == 0.0f)
        return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
} // namespace

Vector3 Transform::Position() const
{
    const GameObject* parent = _owner.Parent();
    return parent ? parent->transform().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 worldPosition)
{
    const GameObject* parent = _owner.Parent();
    _localPosition = parent ? parent->transform().InverseTransformPoint(worldPosition) : worldPosition;
}

Vector3 Transform::LossyScale() const
{
    const GameObject* parent = _owner.Parent();
    return parent ? Vector3::Scale(parent->transform().LossyScale(), _localScale) : _localScale;
}

float Transform::Rotation() const
{
    const GameObject* parent = _owner.Parent();
    return parent ? parent->transform().Rotation() + _localRotation : _localRotation;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Position() + Rotate(Vector3::Scale(LossyScale(), local), Rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 d = Rotate(world - Position(), -Rotation());
    const Vector3 s = LossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

} // namespace engine
