#include "lobby/LobbyScene.h"

#include <string>

#include "boot/SceneFactories.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void LobbyScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::LobbyScene)), &LobbyScene::Build);
}

void LobbyScene::Build(engine::Scene& scene)
{
    SceneFactories::BuildPlaceholder(SceneName::LobbyScene, scene)->AddComponent<LobbyScene>();
}
