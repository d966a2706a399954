// A small battlefield drawn with the SDL2 backend through a camera and compared with a
// stored PNG: a background, a mirrored sprite, a shadow, a skeletal figure and a particle
// stand-in, each sorted by its sorting layer and order, and a sprite on a layer the camera
// does not see.
//
// The stored picture is src/engine/render/testdata/world_screen.png. When it is missing the
// test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScreenshotFixture.h"

namespace engine
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* FigureJson = R"({
  "bounds": {"x": -0.4, "y": 0, "width": 0.8, "height": 1.2},
  "bones": [{"name": "root"}],
  "animations": [{"name": "Idle", "duration": 1.0, "loop": true}]
})";

/// Writes a `w` x `h` picture whose left half is `left` and right half `right`, so that a
/// mirrored copy shows.
void WritePicture(const fs::path& file, int w, int h, SDL_Color left, SDL_Color right)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, w, h, [&](int x, int) {
        const SDL_Color c = x < w / 2 ? left : right;
        return engine::testing::Rgba{c.r, c.g, c.b, c.a};
    }));
}

class WorldScreen : public testing::ScreenshotFixture<testing::EngineTest>
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("gc_world_screen_" + std::to_string(::getpid()));
        fs::remove_all(root);
        WritePicture(root / "Backgrounds" / "field.png", 32, 18, {40, 70, 50, 255}, {60, 90, 60, 255});
        WritePicture(root / "Sprites" / "flag.png", 16, 8, {220, 60, 40, 255}, {240, 240, 240, 255});
        WritePicture(root / "Sprites" / "shadow.png", 8, 4, {0, 0, 0, 150}, {0, 0, 0, 150});
        Resources::SetRoot(root);
        OpenScreen(320, 180);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Resources::SetRoot({});
        fs::remove_all(root);
    }

    SpriteRenderer* Sprite(const char* name, const char* image, Vector3 at, Vector2 size, int layer, int order,
                           GameObject* parent = nullptr)
    {
        GameObject* o = GameObject::Create(name, parent);
        o->Transform().SetLocalPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(image);
        s->SetSize(size);
        s->SetSortingLayer(layer);
        s->SetSortingOrder(order);
        return s;
    }

    void Build()
    {
        GameObject* cam = GameObject::Create("InGameCamera");
        cam->Transform().SetLocalPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(0.9f); // 100 pixels per unit on this screen
        camera->SetCullingMask(Camera::LayerBit(0) | Camera::LayerBit(16));

        // Created front to back, so that only the sorting puts them in order.
        GameObject* fx = GameObject::Create("fx_hit");
        fx->SetLayer(16);
        fx->Transform().SetLocalPosition({0.3f, 0.2f, 0});
        auto* particles = fx->AddComponent<ParticleSystem>();
        particles->SetSize({0.6f, 0.6f});
        particles->SetSortingLayer(1);

        GameObject* unit = GameObject::Create("Unit");
        unit->SetLayer(16);
        unit->Transform().SetLocalPosition({0, -0.7f, 0});
        auto* figure = unit->AddComponent<skeleton::SkeletonAnimation>();
        figure->SetStartingAnimation("Idle", true);
        figure->Initialize(skeleton::SkeletonData::Parse("sd_test", FigureJson));
        figure->SetSortingOrder(2);

        Sprite("Shadow", "Sprites/shadow", {0, -0.7f, 0}, {1.0f, 0.3f}, 0, 1);
        // The enemy side is mirrored by its x scale: its flag points the other way.
        GameObject* enemySide = GameObject::Create("EnemySide");
        enemySide->Transform().SetLocalScale({-1, 1, 1});
        Sprite("Flag", "Sprites/flag", {-1.0f, 0.5f, 0}, {0.8f, 0.4f}, 0, 0, enemySide); // world x 1
        Sprite("AllyFlag", "Sprites/flag", {-1.0f, 0.5f, 0}, {0.8f, 0.4f}, 0, 0);
        Sprite("Background", "Backgrounds/field", {0, 0, 5}, {3.2f, 1.8f}, -1, 0);
        Sprite("Detail", "Sprites/flag", {0, 0, 0}, {3.2f, 1.8f}, 5, 0)->GameObject().SetLayer(26);
    }

    fs::path root;
};

TEST_F(WorldScreen, MatchesTheStoredPicture)
{
    Build();
    engine->RunFrames(2);
    ExpectStoredPicture("world_screen", "src/engine/render/testdata/world_screen.png");
}

} // namespace
} // namespace engine
