#include "app/FirstScene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/AutoStart.h"
#include "app/BattleSeeds.h"
#include "battle/BattleScenes.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "app/ExitAfterLobby.h"
#include "app/AutoTutorial.h"
#include "boot/download/TableDownloadController.h"
#include "battle/view/fx/FxTemplates.h"
#include "battle/view/fx/TouchFxContoroller.h"
#include "resources/BundleAsset.h"
#include "boot/GameServiceController.h"
#include "boot/ShopCommodityService.h"
#include "boot/OptionController.h"
#include "boot/SceneController.h"
#include "boot/SceneFactories.h"
#include "core/GameInit.h"
#include "core/MessageController.h"
#include "core/SceneName.h"
#include "game/AudioController.h"
#include "game/BGMController.h"
#include "game/ObjectSpawnPool.h"
#ifdef GC_DEV_TOOLS
#include "devtools/BattleTestScene.h"
#include "devtools/GameDebugMode.h"
#endif
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "events/AchievementTermsController.h"
#include "lobby/LobbyScene.h"
#include "lobby/LoginScene.h"
#include "lobby/LogoScene.h"
#include "lobby/TutorialController.h"
#include "session/LocalCannedReplies.h"
#include "session/LocalNetworkController.h"
#include "session/NetworkController.h"
#include "session/NetworkController_Lobby.h"
#include "ui/BackKeyController.h"
#include "ui/NavigationController.h"
#include "ui/UITemplates.h"
#include "user/ContentNoticeController.h"
#include "user/EmergenceMessageController.h"
#include "user/NotificationController.h"
#include "user/UserController.h"
#include "model/EventController.h"
#include "game/RewardVideoController.h"
#include "game/WebImageController.h"

static_assert(FirstScene::Name == EnumToString(SceneName::MainScene), "the first scene is loaded by its scene name");

namespace
{

// The touch ripple of every screen, on an object of its own with its own pool. The ripple is
// an effect object of the scene, so it shows before any bundle is downloaded; it is placed
// through the screen canvases' camera.
void AddTouchRipple(engine::GameObject* root, engine::GameObject* uiRoot)
{
    engine::GameObject* touch = engine::GameObject::Create("TouchFx", root);
    // Wired while inactive, so that the pool registers the ripple and the controller finds the
    // pool when they wake.
    touch->SetActive(false);
    auto* pool = touch->AddComponent<ObjectSpawnPool>();
    pool->ObjectList.emplace_back(TouchFxContoroller::ObjectName,
                                  FxTemplates::BundleTemplate(std::make_shared<const ObjectAsset>(
                                      TouchFxContoroller::ObjectName, FxTemplates::Fx_Base,
                                      std::map<std::string, std::string, std::less<>>{})));
    auto* ripple = touch->AddComponent<TouchFxContoroller>();
    if (engine::GameObject* camera = uiRoot != nullptr ? uiRoot->Find("Camera") : nullptr)
        ripple->GlobalUICamera = camera->GetComponent<engine::Camera>();
    touch->SetActive(true);
}

std::filesystem::path& CannedReplyFolder()
{
    static std::filesystem::path folder;
    return folder;
}

bool& DebugOverlay()
{
    static bool open = false;
    return open;
}

std::string& TestScene()
{
    static std::string kind;
    return kind;
}

} // namespace

void FirstScene::SetDebugOverlay(bool open) { DebugOverlay() = open; }

void FirstScene::SetTestScene(std::string kind) { TestScene() = std::move(kind); }

void FirstScene::SetCannedReplyFolder(std::filesystem::path folder)
{
    CannedReplyFolder() = std::move(folder);
}

void FirstScene::Register(engine::Engine& engine)
{
    // The effect placeholder that the touch ripple is made of.
    FxTemplates::Register();
    // Each scene once, by the subsystem that builds it; the first scene last, with a
    // placeholder for any scene name no subsystem builds.
    LogoScene::Register(engine);
    LobbyScene::Register(engine);
    LoginScene::Register(engine);
    BattleScenes::Register(engine);
    SceneFactories::Register(engine, &FirstScene::Build);
}

void FirstScene::Build(engine::Scene&)
{
    engine::GameObject* root = engine::GameObject::Create(std::string(RootName));
    // The bus runner first: the start component posts deferred messages as it wakes.
    root->AddComponent<MessageController>();
#ifdef GC_DEV_TOOLS
    // The battle test harness starts the run its own way (see BattleTestScene).
    if (TestScene().empty())
        root->AddComponent<GameInit>();
#else
    root->AddComponent<GameInit>();
#endif
    // All sound of the run: the music plays on the root's own source, effects and voices on
    // pooled sources that the controller spawns from this pool, as children of the root.
    root->AddComponent<ObjectSpawnPool>();
    root->AddComponent<AudioController>();
    // The music of each screen, and the lobby's own track as the customisation screen sets it.
    root->AddComponent<BGMController>();
    // The options record of the run: loaded and applied when the scene starts.
    root->AddComponent<OptionController>();
    // The player model. Before the request queue: components go in the order they were
    // added, so the queue still hears the sign-out the controller posts as it is destroyed.
    root->AddComponent<UserController>();
    // The red-dot tables, recomputed from every model broadcast, and the event mission check
    // that their pass asks.
    root->AddComponent<ContentNoticeController>();
    root->AddComponent<AchievementTermsController>();
    // The game events of the last reply, answered to every screen that asks, and the event
    // window's tabs; the web pictures of the event tabs and panels.
    root->AddComponent<EventController>();
    root->AddComponent<WebImageController>();
    // The rewarded videos: a watched video asks the server for what it unlocks (the second
    // free summon, a recruit slot's reset, a building's or a lost stage's free reward); without
    // it those buttons did nothing.
    root->AddComponent<RewardVideoController>();
    // The skill texts of the screens outside battle (the heroine's skill tab and popups, the
    // skill detail dialog): a heroine's values prepared on request, answered inside the call.
    engine::GameObject::Create("SkillValues", root)->AddComponent<SkillValueManager>();
    // Schedules the phone's notifications whenever the game loses the focus.
    root->AddComponent<NotificationController>();
    // The request queue of the game API, for the whole run, and the lobby socket beside it.
    auto* network = root->AddComponent<NetworkController>();
#ifdef GC_DEV_TOOLS
    if (!CannedReplyFolder().empty())
    {
        network->NetworkMode = false;
        NetworkController::SetLocalReplySource(LocalCannedReplies::Load(CannedReplyFolder()));
    }
#else
    (void)network;
#endif
    root->AddComponent<NetworkController_Lobby>();
    // The experience request answered on the device while the level screen holds its button.
    root->AddComponent<LocalNetworkController>();
    // The only talker to the platform sign-in services.
    root->AddComponent<GameServiceController>();
    // The real-money purchases of shop products, through the platform store.
    root->AddComponent<ShopCommodityService>();
    // Keeps the table bundle at the archive the server names, at start-up and later.
    root->AddComponent<TableDownloadController>();
    root->AddComponent<SceneController>();
    // The back key follows the windows and dialogs of every scene.
    root->AddComponent<BackKeyController>();
    // Moves to content screens span scene loads.
    root->AddComponent<NavigationController>();
    // The tutorial sequences, whose first-play groups span scene loads.
    root->AddComponent<TutorialController>();
#ifdef GC_DEV_TOOLS
    if (AutoStart::Guest())
        root->AddComponent<AutoStart>();
    if (ExitAfterLobby::Enabled())
        root->AddComponent<ExitAfterLobby>();
    if (AutoTutorial::Enabled())
        root->AddComponent<AutoTutorial>();
    if (ExitAfterTutorial::Enabled())
        root->AddComponent<ExitAfterTutorial>();
    if (BattleSeeds::Seed())
        root->AddComponent<BattleSeeds>();
    // The developer overlay, as the test harness's start component adds it to its object;
    // the switch that adds it also opens it.
    if (DebugOverlay())
        root->AddComponent<GameDebugMode>()->Show();
#endif
    // The scene curtain and the window stack of the whole run.
    engine::GameObject* uiRoot =
        engine::Templates::Exists(UIRootTemplate) ? engine::Templates::Instantiate(UIRootTemplate, root) : nullptr;
    AddTouchRipple(root, uiRoot);
    // The server's urgent messages and notice banner, on a canvas above every screen.
    EmergenceMessageController::Create(root);
#ifdef GC_DEV_TOOLS
    if (!TestScene().empty())
        BattleTestScene::Build(*root, TestScene() == "background" ? BattleTestScene::Kind::Background
                                      : TestScene() == "ui"       ? BattleTestScene::Kind::Ui
                                                                  : BattleTestScene::Kind::Battle);
#endif
    engine::Engine::Current()->DontDestroyOnLoad(root);
}
