// World placement through parents: exact composition under mirrors and uneven scales, the
// world-matrix cache, and re-parenting.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"

namespace engine
{
namespace
{

using TransformTest = testing::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

/// The difference of two angles in degrees, folded into (-180, 180].
float SameTurn(float a, float b)
{
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}

TEST_F(TransformTest, ARotatedChildUnderAMirroredOrUnevenParentLandsWhereTheProductSays)
{
    struct Case
    {
        const char* name;
        Vector3 parentScale;   // the outer object; at the origin, not turned
        float childRotation;   // the middle object, at the origin
        Vector3 grandchildLocal;
        Vector3 position;      // expected world values of the grandchild
        float rotation;
        Vector3 scale;
        bool shears;           // a turn other than a quarter under an uneven parent shears
    };
    const std::vector<Case> cases = {
        // The battle mirrors a side by a negative x scale: the turned child must mirror too.
        {"mirrored, quarter turn", {-1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}, -90, {-1, 1, 1}, false},
        {"mirrored, no turn", {-1, 1, 1}, 0, {1, 0, 0}, {-1, 0, 0}, 0, {-1, 1, 1}, false},
        {"mirrored in y, quarter turn", {1, -1, 1}, 90, {1, 0, 0}, {0, -1, 0}, 90, {-1, 1, 1}, false},
        {"uneven, quarter turn", {2, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}, 90, {1, 2, 1}, true},
        {"uneven, quarter turn, along y", {2, 1, 1}, 90, {0, 1, 0}, {-2, 0, 0}, 90, {1, 2, 1}, true},
        {"uneven and mirrored, half turn", {-2, 3, 1}, 180, {1, 1, 0}, {2, -3, 0}, 180, {-2, 3, 1}, true},
        {"plain, eighth turn", {1, 1, 1}, 45, {1, 0, 0}, {std::sqrt(0.5f), std::sqrt(0.5f), 0}, 45, {1, 1, 1}, false},
        {"depth is carried along", {1, 1, 2}, 90, {0, 0, 0.5f}, {0, 0, 1}, 90, {1, 1, 2}, false},
    };
    for (const Case& c : cases)
    {
        GameObject* parent = GameObject::Create("Parent");
        parent->Transform().SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("Child", parent);
        child->Transform().SetLocalRotation(c.childRotation);
        GameObject* grandchild = GameObject::Create("Grandchild", child);
        grandchild->Transform().SetLocalPosition(c.grandchildLocal);

        const Transform& t = grandchild->Transform();
        ExpectNear(t.Position(), c.position, c.name);
        EXPECT_NEAR(SameTurn(t.Rotation(), c.rotation), 0.0f, 1e-4f) << c.name;
        ExpectNear(t.LossyScale(), c.scale, c.name);
        // Back again, and a world point set is a world point read.
        ExpectNear(child->Transform().InverseTransformPoint(t.Position()), c.grandchildLocal, c.name);
        grandchild->Transform().SetPosition({0.25f, -0.75f, 0.5f});
        ExpectNear(grandchild->Transform().Position(), {0.25f, -0.75f, 0.5f}, c.name);
        if (!c.shears)
        {
            grandchild->Transform().SetRotation(30.0f);
            EXPECT_NEAR(SameTurn(grandchild->Transform().Rotation(), 30.0f), 0.0f, 1e-4f) << c.name;
        }
        GameObject::Destroy(parent);
        RunFrames(1);
    }
}

TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeAboveThem)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    c->Transform().SetLocalPosition({1, 0, 0});
    ExpectNear(c->Transform().Position(), {1, 0, 0}, "start");

    a->Transform().SetLocalPosition({10, 0, 0});
    ExpectNear(c->Transform().Position(), {11, 0, 0}, "the root moved");
    b->Transform().SetLocalScale({3, 1, 1});
    ExpectNear(c->Transform().Position(), {13, 0, 0}, "the middle scaled");
    a->Transform().SetLocalRotation(90);
    ExpectNear(c->Transform().Position(), {10, 3, 0}, "the root turned");

    // A read of the parent in between must not leave the child with stale values.
    ExpectNear(b->Transform().Position(), {10, 0, 0}, "middle read");
    a->Transform().SetLocalRotation(0);
    ExpectNear(b->Transform().Position(), {10, 0, 0}, "middle after the turn back");
    ExpectNear(c->Transform().Position(), {13, 0, 0}, "child after the turn back");

    // Another parent: world values come from the new chain.
    GameObject* other = GameObject::Create("Other");
    other->Transform().SetLocalPosition({0, 5, 0});
    c->SetParent(other);
    ExpectNear(c->Transform().Position(), {1, 5, 0}, "moved, local kept");
    c->SetParent(a, true);
    ExpectNear(c->Transform().Position(), {1, 5, 0}, "moved, world kept");
    ExpectNear(c->Transform().LocalPosition(), {-9, 5, 0}, "moved, world kept, local");
}

TEST_F(TransformTest, LayersAreSetOneByOneOrForAWholeSubtree)
{
    GameObject* unit = GameObject::Create("Unit");
    GameObject* figure = GameObject::Create("Figure", unit);
    GameObject* bone = GameObject::Create("Bone", figure);
    EXPECT_EQ(bone->Layer(), 0);
    unit->SetLayerRecursively(16);
    EXPECT_EQ(unit->Layer(), 16);
    EXPECT_EQ(bone->Layer(), 16);
    figure->SetLayer(26);
    EXPECT_EQ(figure->Layer(), 26);
    EXPECT_EQ(bone->Layer(), 16);
    bone->SetLayer(32); // refused with one line
    EXPECT_EQ(bone->Layer(), 16);
    EXPECT_EQ(log.Count("is not 0 to 31"), 1u);
}

} // namespace
} // namespace engine
