#include "app/FirstScene.h"

#include <string>

#include "app/AutoStart.h"
#include "app/ExitAfterLobby.h"
#include "boot/download/TableDownloadController.h"
#include "app/PlaceholderScreen.h"
#include "boot/GameServiceController.h"
#include "boot/SceneController.h"
#include "boot/SceneFactories.h"
#include "core/GameInit.h"
#include "core/MessageController.h"
#include "core/SceneName.h"
#include "core/game/AudioController.h"
#include "core/game/ObjectSpawnPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "lobby/LobbyScene.h"
#include "lobby/LoginScene.h"
#include "lobby/LogoScene.h"
#include "net/NetworkController.h"
#include "ui/BackKeyController.h"
#include "ui/NavigationController.h"
#include "ui/UITemplates.h"
#include "user/UserController.h"

static_assert(FirstScene::Name == EnumToString(SceneName::MainScene), "the first scene is loaded by its scene name");

void FirstScene::Register(engine::Engine& engine)
{
    SceneFactories::Register(engine, &FirstScene::Build);
    // The scenes that exist replace their placeholders.
    LogoScene::Register(engine);
    LobbyScene::Register(engine);
    LoginScene::Register(engine);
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
    // The player model. Before the request queue: components go in the order they were
    // added, so the queue still hears the sign-out the controller posts as it is destroyed.
    root->AddComponent<UserController>();
    // The request queue of the game API, for the whole run.
    root->AddComponent<NetworkController>();
    // The only talker to the platform sign-in services.
    root->AddComponent<GameServiceController>();
    // Keeps the table bundle at the archive the server names, at start-up and later.
    root->AddComponent<TableDownloadController>();
    root->AddComponent<SceneController>();
    // The back key follows the windows and dialogs of every scene.
    root->AddComponent<BackKeyController>();
    // Moves to content screens span scene loads.
    root->AddComponent<NavigationController>();
    root->AddComponent<PlaceholderScreen>();
#ifdef GC_DEV_TOOLS
    if (AutoStart::Guest())
        root->AddComponent<AutoStart>();
    if (ExitAfterLobby::Enabled())
        root->AddComponent<ExitAfterLobby>();
#endif
    // The scene curtain and the window stack of the whole run.
    if (engine::Templates::Exists(UIRootTemplate))
        engine::Templates::Instantiate(UIRootTemplate, root);
    engine::Engine::Current()->DontDestroyOnLoad(root);
}
