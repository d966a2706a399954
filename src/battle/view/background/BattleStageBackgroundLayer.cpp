/*
 * Gives one piece its layer name and camera, tells when that camera has left it behind, and hooks
 * its children up to the black screen.
 */
#include "battle/view/background/BattleStageBackgroundLayer.h"

#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

void BattleStageBackgroundLayer::Set(const std::string& layerName, engine::Camera* mainCamera)
{
    LayerName = layerName;
    if (mainCamera != nullptr)
        _mainCamera = &mainCamera->GameObject();
}

bool BattleStageBackgroundLayer::RemoveCheck(float checkDistance) const
{
    // A piece without a camera never counts as left behind. With the camera at 45, the piece at 20
    // and a distance of 20, 25 > 20 gives true.
    const engine::GameObject* camera = _mainCamera.Get();
    if (camera == nullptr)
        return false;
    return camera->Transform().Position().x - GameObject().Transform().Position().x > checkDistance;
}

void BattleStageBackgroundLayer::RegisterBlackScreen()
{
    auto* fader = GameObject().GetComponent<BattleObjectAlphaByBlackScreen>();
    if (fader == nullptr)
        fader = GameObject().AddComponent<BattleObjectAlphaByBlackScreen>();
    _alphaByBlackScreen = fader;
    // Covers only the children present now, and a second call would register them again.
    for (size_t i = 0; i < GameObject().ChildCount(); ++i)
        fader->AddRenderObject(GameObject().GetChild(i));
}
