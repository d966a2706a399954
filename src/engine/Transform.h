#pragma once
// Position, rotation and scale of a GameObject relative to its parent.

#include "engine/Math.h"
#include "engine/Matrix2D.h"

namespace engine
{

class GameObject;

/// Something that places an object itself instead of its parent's matrix: the UI's
/// rectangle, whose world position is its screen position.
class TransformDriver
{
public:
    virtual ~TransformDriver() = default;
    /// The object's world matrix (for the UI: its pivot on screen and its pixels per unit).
    virtual Matrix2D DrivenWorldMatrix() const = 0;
    /// The matrix of the space the object's local position moves it in.
    virtual Matrix2D DrivenParentMatrix() const = 0;
    /// The object's local position or scale changed: the driver's placement follows them.
    virtual void LocalValuesChanged() const {}
};

/// The transform of a GameObject. Local values are relative to the parent; the world
/// matrix is the parent's world matrix times the local one (translation, rotation about z
/// in degrees, scale), so a rotated child under a mirrored or unevenly scaled parent lands
/// exactly where the composition says. Depth (z) is carried beside the plane: the world z
/// is the parent's world z plus the parent's z scale times the local z.
///
/// World matrices are cached: a change of local values, or a move to another parent, marks
/// the object and its subtree stale (stopping at parts already stale), and the next read
/// composes from the nearest fresh ancestor, so repeated reads cost one product at most.
/// An object under a driver (a UI rectangle, laid out elsewhere) is worked out on every
/// read, since its driver's placement changes without telling the transform.
class Transform
{
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    /// World position (x, y from the world matrix, z as above).
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    /// World rotation and scale read from the world matrix: a mirror shows as a negative x
    /// scale (see Matrix2D::RotationDegrees); under a shearing parent they are the nearest
    /// rotation and scale, as the name says.
    Vector3 LossyScale() const;
    float Rotation() const;
    /// Sets the local rotation so that the world rotation becomes `degrees` (exact unless a
    /// parent shears).
    void SetRotation(float degrees);

    /// Maps a point in this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// The same for directions (no translation).
    Vector2 TransformVector(Vector2 local) const { return WorldMatrix().MultiplyVector(local); }

    /// The matrix of the local values (cached until they change).
    const Matrix2D& LocalMatrix() const;
    /// The world matrix (cached; see above).
    const Matrix2D& WorldMatrix() const;

    /// Marks this transform's world values, and its subtree's, stale. The engine calls it
    /// when the object moves to another parent.
    void Invalidate();
    /// The driver that places this object (null: its parent does). A driver that goes away
    /// clears itself.
    void SetDriver(const TransformDriver* driver);
    const TransformDriver* Driver() const { return _driver; }

    GameObject& GameObject() const { return _owner; }

private:
    void Refresh() const;
    /// Works out the world depth and depth scale alone, from the parents' (a driver places
    /// the rest, without the parents' matrices).
    void RefreshDepth() const;

    engine::GameObject& _owner;
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotation = 0.0f;
    const TransformDriver* _driver = nullptr;
    // World values, valid while !_stale. Invariant: a fresh transform's parent is fresh.
    mutable Matrix2D _world;
    mutable float _worldZ = 0.0f;
    mutable float _worldZScale = 1.0f;
    mutable bool _stale = true;
    mutable Matrix2D _local;
    mutable bool _localStale = true;
};

} // namespace engine
