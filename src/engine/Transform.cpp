#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine
{

void Transform::SetLocalPosition(Vector3 p)
{
    // An unchanged value leaves the caches and the UI placement marks alone: objects that
    // follow a point every frame (bars over units) mostly set where they already are.
    if (p == _localPosition)
        return;
    _localPosition = p;
    _localStale = true;
    Invalidate();
    if (_driver != nullptr)
        _driver->LocalValuesChanged();
}

void Transform::SetLocalScale(Vector3 s)
{
    if (s == _localScale)
        return;
    _localScale = s;
    _localStale = true;
    Invalidate();
    if (_driver != nullptr)
        _driver->LocalValuesChanged();
}

void Transform::SetLocalRotation(float degrees)
{
    if (degrees == _localRotation)
        return;
    _localRotation = degrees;
    _localStale = true;
    Invalidate();
}

const Matrix2D& Transform::LocalMatrix() const
{
    if (_localStale)
    {
        _local = Matrix2D::TRS(_localPosition.XY(), _localRotation, _localScale.XY());
        _localStale = false;
    }
    return _local;
}

void Transform::SetDriver(const TransformDriver* driver)
{
    _driver = driver;
    Invalidate();
}

void Transform::Invalidate()
{
    // A stale transform's subtree is stale already (the invariant), so the walk stops there.
    if (_stale)
        return;
    _stale = true;
    for (size_t i = 0, n = _owner.ChildCount(); i < n; ++i)
        _owner.GetChild(i)->Transform().Invalidate();
}

void Transform::Refresh() const
{
    const engine::GameObject* parent = _owner.Parent();
    const Transform* pt = parent ? &parent->Transform() : nullptr;
    if (_driver)
    {
        // The driver's placement does not start from the parent's matrix: only the depth
        // comes down the parents (working out each parent's matrix too would cost a pass up
        // the tree per level).
        RefreshDepth();
        _world = _driver->DrivenWorldMatrix();
    }
    else if (pt)
    {
        const Matrix2D& parentWorld = pt->WorldMatrix();
        _worldZ = pt->_worldZ + pt->_worldZScale * _localPosition.z;
        _worldZScale = pt->_worldZScale * _localScale.z;
        _world = parentWorld * LocalMatrix();
    }
    else
    {
        _worldZ = _localPosition.z;
        _worldZScale = _localScale.z;
        _world = LocalMatrix();
    }
    // Under a driver nothing tells us when the placement moves: keep working it out.
    _stale = _driver != nullptr || (pt != nullptr && pt->_stale);
}

void Transform::RefreshDepth() const
{
    const engine::GameObject* parent = _owner.Parent();
    const Transform* pt = parent ? &parent->Transform() : nullptr;
    if (pt == nullptr)
    {
        _worldZ = _localPosition.z;
        _worldZScale = _localScale.z;
        return;
    }
    if (pt->_stale)
        pt->RefreshDepth();
    _worldZ = pt->_worldZ + pt->_worldZScale * _localPosition.z;
    _worldZScale = pt->_worldZScale * _localScale.z;
}

const Matrix2D& Transform::WorldMatrix() const
{
    if (_stale)
        Refresh();
    return _world;
}

Vector3 Transform::Position() const
{
    const Matrix2D& m = WorldMatrix();
    return {m.tx, m.ty, _worldZ};
}

void Transform::SetPosition(Vector3 worldPosition)
{
    const engine::GameObject* parent = _owner.Parent();
    const Transform* pt = parent ? &parent->Transform() : nullptr;
    Vector2 xy = worldPosition.XY();
    if (_driver)
    {
        // The driver's placement moves by its parent matrix times the local position.
        const Vector2 delta = worldPosition.XY() - WorldMatrix().Translation();
        xy = _localPosition.XY() + _driver->DrivenParentMatrix().Inverse().MultiplyVector(delta);
    }
    else if (pt)
    {
        xy = pt->WorldMatrix().Inverse().MultiplyPoint(xy);
    }
    float z = worldPosition.z;
    if (pt)
    {
        if (pt->_stale)
            pt->RefreshDepth();
        z = pt->_worldZScale != 0.0f ? (worldPosition.z - pt->_worldZ) / pt->_worldZScale : 0.0f;
    }
    SetLocalPosition({xy.x, xy.y, z});
}

Vector3 Transform::LossyScale() const
{
    const Vector2 s = WorldMatrix().Scale();
    return {s.x, s.y, _worldZScale};
}

float Transform::Rotation() const { return WorldMatrix().RotationDegrees(); }

void Transform::SetRotation(float degrees)
{
    const engine::GameObject* parent = _owner.Parent();
    if (parent == nullptr || _driver != nullptr)
    {
        SetLocalRotation(degrees);
        return;
    }
    // Under a mirror the parent turns its children the other way round.
    const Matrix2D& pm = parent->Transform().WorldMatrix();
    const float relative = degrees - pm.RotationDegrees();
    SetLocalRotation(pm.Determinant() < 0.0f ? -relative : relative);
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    const Matrix2D& m = WorldMatrix();
    const Vector2 p = m.MultiplyPoint(local.XY());
    return {p.x, p.y, _worldZ + _worldZScale * local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector2 p = WorldMatrix().Inverse().MultiplyPoint(world.XY());
    const float z = _worldZScale != 0.0f ? (world.z - _worldZ) / _worldZScale : 0.0f;
    return {p.x, p.y, z};
}

} // namespace engine
