#include "app/FirstScene.h"

#include <string>

#include "app/PlaceholderScreen.h"
#include "core/GameInit.h"
#include "core/MessageController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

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
    root->AddComponent<PlaceholderScreen>();
    engine::Engine::Current()->DontDestroyOnLoad(root);
}
