// A heroine with her two sub-models, a monster with its sub-model and a hexed, tinted one, drawn
// with the SDL2 backend under the dummy video driver and compared with a stored PNG.
//
// The stored picture is src/battle/screenshot/testdata/battle_units.png. When it is missing
// the test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/testing/BattleTestSupport.h"
#include "engine/Camera.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace
{

namespace fs = std::filesystem;

constexpr int ScreenWidth = 480;
constexpr int ScreenHeight = 270;
constexpr int ChannelTolerance = 24;
constexpr double AllowedDifferentFraction = 0.005;

class BattleUnitsScreen : public battle_testing::BattleTest
{
protected:
    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = engine::SdlBackend::Create({"battle", ScreenWidth, ScreenHeight, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        engine->SetRenderBackend(std::move(backend));
    }

    engine::SdlBackend* sdl = nullptr;
};

TEST_F(BattleUnitsScreen, AHeroineWithSubModelsAndAHexedTintedMonster)
{
    engine::GameObject* cam = engine::GameObject::Create("InGameCamera");
    cam->Transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1.5f); // 90 pixels per unit on this screen
    camera->SetMain(true);

    BattleCharacterValkyrie* heroine = Heroine(31);
    heroine->Transform().SetPosition({-1.9f, -1.3f, 0});
    heroine->ChangeState(BattleCharacter::State::Stand);
    BattleCharacterMonster* plain = Monster(90001);
    plain->Transform().SetPosition({0.2f, -1.3f, 0});
    plain->ChangeState(BattleCharacter::State::Stand);
    BattleCharacterMonster* hexed = Monster(3);
    hexed->Transform().SetPosition({2.0f, -1.3f, 0});
    hexed->ChangeState(BattleCharacter::State::Stand);
    hexed->TurnOnHax();
    hexed->SetColor(engine::Color(1.0f, 0.2f, 0.2f, 1.0f), 10.0f); // held through the shot
    ASSERT_TRUE(hexed->IsHaxShown());
    RunFrames(2);

    const fs::path actual = fs::temp_directory_path() / "gc_battle_units_actual.png";
    ASSERT_TRUE(sdl->SaveScreenshot(actual));
    const fs::path expected = fs::path(GC_SOURCE_DIR) / "src/battle/screenshot/testdata/battle_units.png";
    GC_EXPECT_STORED_PICTURE(actual, expected, ChannelTolerance, AllowedDifferentFraction);
}

} // namespace
