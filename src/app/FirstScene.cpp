#include "app/FirstScene.h"

#include <string>

#include "app/PlaceholderScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void FirstScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(Name), &FirstScene::Build);
}

void FirstScene::Build(engine::Scene&)
{
    engine::GameObject* root = engine::GameObject::Create(std::string(RootName));
    root->AddComponent<PlaceholderScreen>();
    engine::Engine::Current()->DontDestroyOnLoad(root);
}
