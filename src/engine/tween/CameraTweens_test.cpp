// Zooms and moves of cameras through tweens, as the battle camera does them: the in-game
// and the UI camera zoom together while the rig moves.

#include "engine/tween/CameraTweens.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweening.h"

namespace engine::tween
{
namespace
{

using CameraTweenTest = engine::testing::EngineTest;

TEST_F(CameraTweenTest, TwoCamerasZoomTogetherWhileTheRigMoves)
{
    GameObject* rig = GameObject::Create("MoveTransform");
    auto* inGame = GameObject::Create("InGameCamera", rig)->AddComponent<Camera>();
    auto* ui = GameObject::Create("UICamera", rig)->AddComponent<Camera>();
    inGame->SetOrthographicSize(3.6f);
    ui->SetOrthographicSize(3.6f);

    OrthoSize(*inGame, 1.6f, 0.5f);
    OrthoSize(*ui, 1.6f, 0.5f).SetUpdate(true);
    MoveX(rig->Transform(), 2.0f, 0.5f);
    engine->TimeData().timeScale = 2.0f; // the in-game zoom and the move run twice as fast
    RunFrames(15);
    EXPECT_NEAR(inGame->OrthographicSize(), 1.6f, 1e-5f);
    EXPECT_NEAR(rig->Transform().Position().x, 2.0f, 1e-5f);
    EXPECT_GT(ui->OrthographicSize(), 1.6f);
    RunFrames(15);
    EXPECT_NEAR(ui->OrthographicSize(), 1.6f, 1e-5f);
    // The cameras look from the rig's new place.
    EXPECT_NEAR(inGame->WorldToScreenPoint({2, 0, 0}).x, 640.0f, 1e-3f);

    // Killing the camera's tweens stops a zoom where it stands.
    OrthoSize(*inGame, 5.5f, 1.0f);
    RunFrames(3);
    const float partway = inGame->OrthographicSize();
    EXPECT_EQ(KillTarget(inGame), 1);
    RunFrames(3);
    EXPECT_EQ(inGame->OrthographicSize(), partway);
}

} // namespace
} // namespace engine::tween
