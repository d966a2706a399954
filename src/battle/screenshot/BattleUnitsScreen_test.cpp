// A heroine with her two sub-models, a monster with its sub-model and a hexed, tinted one, drawn
// with the SDL2 backend under the dummy video driver and compared with a stored PNG.
//
// The stored picture is src/battle/screenshot/testdata/battle_units.png. When it is missing
// the test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include "battle/testing/BattleTestSupport.h"
#include "engine/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/ScreenshotFixture.h"

namespace
{

class BattleUnitsScreen : public engine::testing::ScreenshotFixture<battle_testing::BattleTest>
{
protected:
    void SetUp() override { OpenScreen(480, 270); }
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

    ExpectStoredPicture("battle_units", "src/battle/screenshot/testdata/battle_units.png");
}

} // namespace
