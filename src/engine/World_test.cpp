// Cameras, world drawing order, the particle stand-in, box colliders and world taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldRenderer.h"
#include "engine/testing/EngineFixture.h"

namespace engine
{
namespace
{

/// Notes every world draw as "<object>@<camera object>".
std::vector<std::string> g_drawn;

class Marker final : public WorldRenderer
{
public:
    void DrawWorld(RenderBackend&, const Camera& camera) override
    {
        g_drawn.push_back(GameObject().Name() + "@" + camera.GameObject().Name());
    }
};

/// Takes presses and clicks, and counts them.
class Tappable final : public Component, public PointerHandler
{
public:
    int downs = 0;
    int clicks = 0;
    bool OnPointerDown(const PointerEvent&) override { return ++downs, true; }
    bool OnPointerClick(const PointerEvent&) override { return ++clicks, true; }
};

class WorldTest : public testing::EngineTest
{
protected:
    WorldTest() { g_drawn.clear(); }

    Camera* MakeCamera(const char* name, Vector3 position, float size, float depth = 0)
    {
        GameObject* o = GameObject::Create(name);
        o->Transform().SetLocalPosition(position);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        camera->SetDepth(depth);
        return camera;
    }
    Marker* MakeMarker(const char* name, Vector3 position, int sortingLayer = 0, int order = 0, int layer = 0)
    {
        GameObject* o = GameObject::Create(name);
        o->Transform().SetLocalPosition(position);
        o->SetLayer(layer);
        auto* m = o->AddComponent<Marker>();
        m->SetSortingLayer(sortingLayer);
        m->SetSortingOrder(order);
        return m;
    }
};

TEST_F(WorldTest, WorldAndScreenPointsRoundTripForSeveralCameras)
{
    struct Case
    {
        Vector2 screen;    // screen size in pixels
        Vector3 eye;       // camera position
        float size;        // orthographic size
        Rect viewport;
        Vector3 world;     // a world point
        Vector2 expected;  // where it lands on screen
    };
    const std::vector<Case> cases = {
        // The battle's rest size on its 1280 x 720 reference: 100 pixels per unit.
        {{1280, 720}, {0, 0, -10}, 3.6f, {0, 0, 1, 1}, {1, 0.5f, 0}, {740, 410}},
        {{1280, 720}, {2, -1, -10}, 3.6f, {0, 0, 1, 1}, {2, -1, 5}, {640, 360}},
        // Zoomed in to 0.8: 450 pixels per unit.
        {{1280, 720}, {0.5f, 0.8f, 0}, 0.8f, {0, 0, 1, 1}, {1.5f, 0, 0}, {1090, 0}},
        // The 5.5 limit of a zoom-out on a narrow screen.
        {{1024, 768}, {-3, 0, 0}, 5.5f, {0, 0, 1, 1}, {-3, 5.5f, 1}, {512, 768}},
        // A camera in the right half of the screen.
        {{1280, 720}, {0, 0, 0}, 1.0f, {0.5f, 0, 0.5f, 1}, {0.5f, 0, 0}, {960 + 180, 360}},
    };
    for (const Case& c : cases)
    {
        engine->SetRenderBackend(std::make_unique<HeadlessBackend>(c.screen));
        Camera* camera = MakeCamera("Camera", c.eye, c.size);
        camera->SetViewportRect(c.viewport);
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(s.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(s.z, c.world.z - c.eye.z, 1e-5f);
        const Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        const Vector3 vp = camera->WorldToViewportPoint(c.world);
        const Vector3 again = camera->ViewportToWorldPoint(vp);
        EXPECT_NEAR(again.x, c.world.x, 1e-4f);
        EXPECT_NEAR(again.y, c.world.y, 1e-4f);
        // A screen point at a depth: ten units in front of the camera.
        EXPECT_NEAR(camera->ScreenToWorldPoint({0, 0, 10}).z, c.eye.z + 10, 1e-5f);
        GameObject::Destroy(&camera->GameObject());
        RunFrames(1);
    }
}

TEST_F(WorldTest, ACameraOnAMovedRigFollowsIt)
{
    GameObject* rig = GameObject::Create("Rig");
    GameObject* shake = GameObject::Create("Shake", rig);
    auto* camera = shake->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);
    rig->Transform().SetPosition({1, 0, -10});
    shake->Transform().SetLocalPosition({0, 0.1f, 0});
    const Vector3 s = camera->WorldToScreenPoint({1, 0.1f, 0});
    EXPECT_NEAR(s.x, 640, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({2, 0.1f, 0}).x, 740, 1e-3f);
    EXPECT_NEAR(s.y, 360, 1e-3f);
}

TEST_F(WorldTest, WorldDrawingIsSortedByCameraThenSortingLayerOrderAndDepth)
{
    Camera* back = MakeCamera("Back", {0, 0, -10}, 3.6f, -1);
    back->SetCullingMask(Camera::LayerBit(8));
    Camera* main = MakeCamera("Main", {0, 0, -10}, 3.6f, 0);
    main->SetCullingMask(Camera::LayerBit(0) | Camera::LayerBit(16));
    MakeCamera("Off", {0, 0, -10}, 3.6f, 5)->SetEnabled(false);

    MakeMarker("effect", {0, 0, 0}, 2, 0, 16);
    MakeMarker("behind", {0, 0, 0.01f}, 0, 0, 16);   // a companion figure 0.01 further away
    MakeMarker("unit", {0, 0, 0}, 0, 0, 16);
    MakeMarker("front", {0, 0, -0.01f}, 0, 0, 16);   // and one 0.01 nearer
    MakeMarker("lifted", {0, 0, 5}, 0, 1, 0);        // a higher order beats depth
    MakeMarker("ground", {0, 0, 0}, -1, 0, 0);
    MakeMarker("sky", {0, 0, 0}, 0, 0, 8);
    MakeMarker("unseen", {0, 0, 0}, 0, 0, 26);
    RunFrames(1);
    const std::vector<std::string> expected = {"sky@Back",   "ground@Main", "behind@Main", "unit@Main",
                                               "front@Main", "lifted@Main", "effect@Main"};
    EXPECT_EQ(g_drawn, expected);

    // Moving a subtree to another layer moves it to the camera that sees that layer.
    g_drawn.clear();
    engine->FindObjectByName("unit")->SetLayerRecursively(8);
    RunFrames(1);
    ASSERT_GE(g_drawn.size(), 2u);
    EXPECT_EQ(g_drawn[0], "unit@Back"); // same layer, order and depth: scene order
    EXPECT_EQ(g_drawn[1], "sky@Back");
}

TEST_F(WorldTest, ASpriteDrawsOverItsWorldRectangleThroughTheCamera)
{
    MakeCamera("Camera", {0, 0, -10}, 3.6f);
    GameObject* o = GameObject::Create("Shadow");
    o->Transform().SetLocalPosition({1, 0, 0});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Sprites/shadow");
    sprite->SetSize({0.5f, 0.25f});
    Camera* camera = Camera::AllCameras().front();
    const Rect r = sprite->ScreenRect(*camera, sprite->LocalBounds());
    EXPECT_EQ(r, (Rect{740 - 25, 360 - 12.5f, 50, 25}));
    bool mirrored = false;
    o->Transform().SetLocalScale({-1, 1, 1});
    sprite->ScreenRect(*camera, sprite->LocalBounds(), &mirrored);
    EXPECT_TRUE(mirrored);
}

TEST_F(WorldTest, TheParticleStandInPlaysStopsLoopsAndFades)
{
    struct Step
    {
        const char* what;
        double seconds;  // game time to run before checking
        bool playing;
        bool alive;
    };
    struct Case
    {
        const char* name;
        bool loop;
        bool stopAfterFirstStep;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"one run of 1 s, particles live 0.5 s more", false, false,
         {{"mid-run", 0.5, true, true}, {"after the run", 0.6, false, true}, {"after the tail", 0.5, false, false}}},
        {"looping keeps playing", true, false, {{"after three runs", 3.2, true, true}}},
        {"stopped, then the tail", true, true,
         {{"just stopped", 0.0, false, true}, {"tail over", 0.6, false, false}}},
    };
    for (const Case& c : cases)
    {
        GameObject* o = GameObject::Create("fx_hit");
        auto* ps = o->AddComponent<ParticleSystem>(); // plays on start by default
        ps->SetLoop(c.loop);
        ps->SetDuration(1.0f);
        ps->SetStartLifetime(0.5f);
        EXPECT_TRUE(ps->IsPlaying()) << c.name;
        if (c.stopAfterFirstStep)
            ps->Stop();
        for (const Step& s : c.steps)
        {
            RunFrames(static_cast<int>(s.seconds * 60.0 + 0.5));
            EXPECT_EQ(ps->IsPlaying(), s.playing) << c.name << ": " << s.what;
            EXPECT_EQ(ps->IsAlive(), s.alive) << c.name << ": " << s.what;
        }
        // Deactivation clears it; activation plays it again from the start.
        o->SetActive(false);
        EXPECT_FALSE(ps->IsAlive()) << c.name;
        o->SetActive(true);
        EXPECT_TRUE(ps->IsPlaying()) << c.name;
        EXPECT_EQ(ps->Time(), 0.0f) << c.name;
        GameObject::Destroy(o);
        RunFrames(1);
    }

    // Without play-on-start it waits for Play.
    GameObject* o = GameObject::Create("fx_aura");
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->SetPlayOnStart(false);
    o->SetActive(true);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(WorldTest, BoxCollidersAreHitThroughTheirWorldMatrix)
{
    // A unit on the mirrored side, its touch box lifted by half its height.
    GameObject* side = GameObject::Create("EnemySide");
    side->Transform().SetLocalScale({-1, 1, 1});
    side->Transform().SetLocalPosition({2, 0, 0});
    GameObject* unit = GameObject::Create("Unit", side);
    unit->Transform().SetLocalPosition({0.5f, 0, 0});
    auto* box = unit->AddComponent<BoxCollider2D>();
    box->size = {1.0f, 2.0f};
    box->size.x *= 0.5f;
    box->offset.y = box->size.y / 2;
    box->offset.x = 0.2f; // mirrored: lands left of the unit

    struct Probe
    {
        Vector2 point;
        bool inside;
    };
    const std::vector<Probe> probes = {
        {{1.3f, 1.0f}, true}, {{1.3f, 1.99f}, true}, {{1.3f, -0.01f}, false},
        {{1.7f, 1.0f}, false}, {{1.06f, 1.0f}, true}, {{1.04f, 1.0f}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(box->OverlapPoint(p.point), p.inside) << p.point.x << "," << p.point.y;

    // The battle's tap test: a ray of length 0.1 pointing up from the touch point.
    EXPECT_EQ(Physics2D::Raycast({1.3f, 0.5f}, {0, 1}, 0.1f).collider, box);
    EXPECT_FALSE(Physics2D::Raycast({1.3f, -0.2f}, {0, 1}, 0.1f));
    const RaycastHit2D hit = Physics2D::Raycast({1.3f, -0.05f}, {0, 1}, 0.1f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0.05f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
    // Layers outside the mask are not seen; inactive or disabled colliders neither.
    unit->SetLayer(16);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 1.0f}, Camera::LayerBit(0)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 1.0f}, Camera::LayerBit(16)), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 1.0f}), nullptr);
}

TEST_F(WorldTest, ATapOnAWorldColliderReachesItThroughTheCameras)
{
    Camera* camera = MakeCamera("Camera", {0, 0, -10}, 3.6f);
    camera->SetCullingMask(Camera::LayerBit(16));
    GameObject* unit = GameObject::Create("Unit");
    unit->SetLayer(16);
    unit->Transform().SetLocalPosition({1, 0, 0});
    unit->AddComponent<BoxCollider2D>();
    GameObject* body = GameObject::Create("Body", unit); // the handler may sit above the hit
    body->SetLayer(16);
    auto* tappable = unit->AddComponent<Tappable>();

    EXPECT_FALSE(Input::GetPointerDown());
    Input::PushClick({740, 360}); // world (1, 0)
    RunFrames(1);
    EXPECT_EQ(tappable->downs, 1);
    EXPECT_EQ(tappable->clicks, 1);
    EXPECT_EQ(Input::LastPressTarget(), unit);

    // The press shows in the frame it was routed in, and only there.
    bool seenInUpdate = false;
    struct Watcher : Component
    {
        bool* seen = nullptr;
        void Update() override { *seen = *seen || Input::GetPointerDown(); }
    };
    GameObject::Create("Watcher")->AddComponent<Watcher>()->seen = &seenInUpdate;
    Input::PushPointerDown({100, 100});
    RunFrames(1);
    EXPECT_TRUE(seenInUpdate);
    EXPECT_FALSE(Input::GetPointerDown());
    Input::PushPointerUp({100, 100});

    // A layer the camera does not see takes no taps.
    unit->SetLayer(0);
    Input::PushClick({740, 360});
    RunFrames(1);
    EXPECT_EQ(tappable->downs, 1);
}

TEST_F(WorldTest, EachEngineSeesOnlyItsOwnCamerasAndColliders)
{
    MakeCamera("Camera", {0, 0, -10}, 3.6f)->SetMain(true);
    GameObject::Create("Unit")->AddComponent<BoxCollider2D>();
    Camera* outer = Camera::Main();
    ASSERT_NE(outer, nullptr);
    {
        Engine second; // current while it lives, as a test's fresh engine is
        EXPECT_EQ(Camera::Main(), nullptr);
        EXPECT_TRUE(Camera::AllCameras().empty());
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
        auto* inner = GameObject::Create("Camera")->AddComponent<Camera>();
        inner->SetMain(true);
        EXPECT_EQ(Camera::Main(), inner);
    }
    EXPECT_EQ(Camera::Main(), outer);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(WorldTest, DeveloperKeysAreKeysLikeAnyOther)
{
    for (Key key : {Key::T, Key::BackQuote, Key::Alpha1, Key::Alpha0, Key::Minus, Key::Equals})
    {
        Input::PushKeyDown(key);
        RunFrames(1);
        EXPECT_TRUE(Input::GetKey(key));
        Input::PushKeyUp(key);
        RunFrames(1);
        EXPECT_FALSE(Input::GetKey(key));
    }
    EXPECT_EQ(static_cast<int>(Key::Alpha9) - static_cast<int>(Key::Alpha0), 9);
}

} // namespace
} // namespace engine
