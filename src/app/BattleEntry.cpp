#include "app/BattleEntry.h"

#ifdef GC_DEV_TOOLS

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/ClientOptions.h"
#include "modes/ModesInstaller.h"
#include "pvp/PvPInstaller.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "model/Data_User.h"
#include "battle/BattleScenes.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/entry/HeadlessBattle.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "battle/view/BattleViewInstaller.h"
#include "story/StoryBattleInstaller.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "battle/view/panels/UIBattleMazeBuffSelection.h"
#include "buildpaths/BuildPaths.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "tables/Table_Manager.h"

namespace
{
std::filesystem::path ContentVideoDir() { return std::filesystem::path(build_paths::SourceDir()) / "content" / "videos"; }

// The content's cut-in clips stand for the downloaded ones, which the content download keeps
// in the data folder's content folder.
void CopyCutInClips()
{
    namespace fs = std::filesystem;
    const fs::path data = AssetBundleManager::ContentFolder();
    std::error_code error;
    if (data.empty() || !fs::is_directory(ContentVideoDir(), error))
        return;
    fs::create_directories(data, error);
    for (const auto& entry : fs::directory_iterator(ContentVideoDir(), error))
        if (entry.is_regular_file() && entry.path().extension() == ".mp4" &&
            !fs::copy_file(entry.path(), data / entry.path().filename(), fs::copy_options::overwrite_existing, error))
            engine::Log::Warning("the cut-in clip " + entry.path().filename().string() +
                                 " could not be copied into the data folder: " + error.message());
}
/// Between the maze's phases, taps the first buff of the battle's own offer once it shows, as
/// the player's finger would.
class FirstOfferedBuffTap : public MessageListener
{
public:
    engine::Ref<engine::GameObject> SceneRoot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Call_Battle_Maze_ShowBuffSelection)
            _waiting = true;
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Call_Battle_Maze_ShowBuffSelection);
    }
    void Update() override
    {
        if (!_waiting || !SceneRoot)
            return;
        auto* offer = SceneRoot->GetComponentInChildren<UIBattleMazeBuffSelection>();
        if (offer == nullptr || !offer->Window || !offer->Window->ActiveInHierarchy())
            return;
        for (const auto& buff : offer->BuffButtons)
            if (buff && buff->GameObject().ActiveInHierarchy() && buff->Button && buff->Button->IsInteractable())
            {
                _waiting = false;
                buff->Button->OnClick().Invoke();
                return;
            }
    }

private:
    bool _waiting = false;
};

} // namespace

int RunBattleEntry(engine::Engine& engine, const ClientOptions& options,
                   std::function<bool(engine::Engine&)> stepFrame)
{
    std::optional<HeadlessBattle::Options> battle = HeadlessBattle::ParseBattle(options.battle);
    if (!battle)
    {
        std::fprintf(stderr,
                     "game-client: --battle needs stage:<id>, story:<id>, pvp, pvp3v3, maze or maze:<floor>, not %s\n",
                     options.battle.c_str());
        return 2;
    }
    battle->seed = options.seed;
    if (options.frames)
        battle->maxFrames = *options.frames;
    battle->dumpTree = options.dumpTree;
    battle->mazePotion = options.mazePotion;
    battle->autoPlay = options.autoPlay;
    battle->stepFrame = std::move(stepFrame);
    // Every battle runs on the real cards and presentation; the stand-ins keep only the
    // pieces of subsystems not built yet (the maze's neighbours) and the player, who has a
    // story battle played automatically too.
    battle->installCards = BattleCardsInstaller::Install;
    // The arena battle holds the arena's season checker, its opening banner, team health bars
    // and clock, and comes in and goes out behind the arena's own loading curtain.
    battle->installArenaBattle = PvPInstaller::Install;
    battle->installArenaScreens = PvPInstaller::InstallCurtainHost;
    // A 3v3 match starts as the 3v3 ready panel starts one.
    battle->startMatch = [](const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvPEnemy>& enemy) {
        pvp3_ready::ResetRounds();
        const auto pvp = user ? user->PvP3vs3Data() : nullptr;
        return HeadlessBattle::Options::MatchStart{pvp3_ready::LoadingInfo(user, pvp, enemy),
                                                   pvp3_ready::BattleReady(user, pvp, enemy)};
    };
    // The maze battle holds the maze's season clock, a tower floor the tower's.
    ModesInstaller::Install();
    // The battle has signed the developer account in by now: its per-user settings take the
    // speed before the scene's speed button reads it.
    const auto installView = [speed = options.speed] {
        if (speed)
            SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, *speed);
        BattleViewInstaller::Install();
    };
    battle->installPresentation = installView;
    // Story battles play their scenarios in the real viewer, with auto mode on.
    battle->installStory = StoryBattleInstaller::Install;
    // The account's own maze run chooses its buffs on the battle's offer, the first one each
    // time, where a floor given by number leaves the choice to the stand-in.
    if (battle->mode == HeadlessBattle::Mode::Maze && battle->id == 0)
    {
        battle->mazeBuffStandIn = false;
        battle->installPresentation = [installView] {
            installView();
            BattleScenes::SetInstaller("entry", [](BattleSceneParts& parts) {
                engine::GameObject::Create("FirstOfferedBuffTap", parts.Root)
                    ->AddComponent<FirstOfferedBuffTap>()
                    ->SceneRoot = parts.Root;
            });
        };
    }

    // The content's built bundles stand for the downloaded ones: the entrance graphs come
    // from the graph bundle.
    CopyCutInClips();
    ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
    AssetBundleManager::Instance().Init({});
    DataManager_CharacterFx::Instance().Init();

    // Only the result line goes to stdout.
    LogManager::SetEcho(nullptr);
    LogManager::Instance().Init();
    Table_Manager::Instance().Init(false);
    TextManager::Instance().Init();
    // As boot does with the options' language: the names and texts of the battle's log lines
    // and floating texts are read in it.
    TextManager::Instance().ChangeLanguage(static_cast<TextManager::Language>(options.language), false);
    const HeadlessBattle::Result result = HeadlessBattle::Run(engine, *battle);
    LogManager::Instance().Save();
    std::fputs((result.line + "\n").c_str(), result.exitCode == 0 ? stdout : stderr);
    return result.exitCode;
}

#else

int RunBattleEntry(engine::Engine&, const ClientOptions&, std::function<bool(engine::Engine&)>)
{
    return 2;
}

#endif
