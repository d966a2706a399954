#pragma once
// One piece of a scrolling background layer.

#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleObjectAlphaByBlackScreen;

namespace engine
{
class Camera;
class GameObject;
} // namespace engine

/// Sits on every background piece template; `Width` is the piece's width in world units, the
/// spacing of a layer's row. A piece darkens with the black screen: `RegisterBlackScreen`
/// hands every child of the piece to the piece's `BattleObjectAlphaByBlackScreen`.
class BattleStageBackgroundLayer : public MessageListener
{
public:
    float Width = 0.0f;
    std::string LayerName;

    /// Stores the layer name and, when a camera is given, its node.
    void Set(const std::string& layerName, engine::Camera* mainCamera);
    /// True when the layer camera's world x is more than `checkDistance` past the piece's.
    bool RemoveCheck(float checkDistance) const;
    /// Finds or adds the piece's black-screen component and registers every child with it.
    void RegisterBlackScreen();

private:
    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<BattleObjectAlphaByBlackScreen> _alphaByBlackScreen;
};
