#include "app/FirstScene.h"

#include <string>

#include "app/PlaceholderScreen.h"
#include "core/GameInit.h"
#include "core/MessageController.h"
#include "core/game/AudioController.h"
#include "core/game/ObjectSpawnPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/NetworkController.h"
#include "ui/BackKeyController.h"
#include "ui/NavigationController.h"

void FirstScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(Name), &FirstScene::Build);
}

void FirstScene::Build(engine::Scene&)
{
    engine::GameObject* root = engine::GameObject::Create(std::string(RootName));
    // The bus runner first: the start component posts deferred messages as it wakes.
    root->AddComponent<MessageController>();
    root->AddComponent<GameInit>();
    // All sound of the run: the music plays on the root's own source, effects and voices on
    // pooled sources that the controller spawns from this pool, as children of the root.
    root->AddComponent<ObjectSpawnPool>();
    root->AddComponent<AudioController>();
    // The request queue of the game API, for the whole run.
    root->AddComponent<NetworkController>();
    // The back key follows the windows and dialogs of every scene.
    root->AddComponent<BackKeyController>();
    // Moves to content screens span scene loads.
    root->AddComponent<NavigationController>();
    root->AddComponent<PlaceholderScreen>();
    engine::Engine::Current()->DontDestroyOnLoad(root);
}
