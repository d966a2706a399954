#pragma once
// Two small tools of the battle test harness: the background test and the unit lists.

#include <vector>

#include "core/MessageListener.h"
#include "game/Tool_GameTestSaveData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class BattleCharacterMonster;
class BattleCharacterValkyrie;
class BattleStageBackgroundLayerController;
namespace engine
{
class GameObject;
}

/// A background test scene's component: shows one battle background and pans the camera to
/// the right over it, 8 units per second.
class Tool_GameBackgroundTest : public engine::Component
{
public:
    static constexpr float PanSpeed = 8.0f;

    Name_IngameBackground BackgroundName = Name_IngameBackground::Map_Forest;
    engine::Ref<engine::GameObject> MainCamera;
    bool CreateStartup = false;
    engine::Ref<BattleStageBackgroundLayerController> BattleBackgroundLayerController;

    /// Stores the name and, unless it has no name, has the layer controller build it.
    void SetBackground(Name_IngameBackground name);

    void Start() override;
    void Update() override;
};

/// The background test scene's start: once the static data is loaded it reads the test data
/// and loads the stage battle scene, then puts a Tool_GameBackgroundTest on the scene's
/// background, showing the test data's `MapName`, with the scene's camera rig to pan.
class Tool_GameBackgroundTestLoader : public MessageListener
{
protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    bool _shown = false;
};
