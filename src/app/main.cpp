// The client executable: reads the command line and the settings file, opens the data
// folder and a render backend, loads the first scene and runs the frame loop.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/AudioClipRoutes.h"
#include "app/AutoStart.h"
#include "app/BattleEntry.h"
#include "app/BattleSeeds.h"
#include "app/ClientConfig.h"
#include "app/ClientOptions.h"
#include "app/ExitAfterLobby.h"
#include "app/FrameReport.h"
#include "app/AutoTutorial.h"
#include "app/FirstScene.h"
#include "app/StandinControl.h"
#include "app/UiScript.h"
#include "app/UiScriptLint.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "battle/view/BattleViewInstaller.h"
#include "battle/view/cutin/BattleCelAnimationController.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "boot/HelpTemplates.h"
#include "analytics/GameAnalyticsManager.h"
#include "boot/download/ContentServer.h"
#include "boot/download/UIContentsDownloadButtons.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/GameInit.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/AudioController.h"
#include "game/TextManager.h"
#ifdef GC_DEV_TOOLS
#include "devtools/AuthoringScene.h"
#include "devtools/BattleTestScene.h"
#include "devtools/UIDevPage.h"
#endif
#include "lobby/UINotice_Button_Facebook.h"
#include "lobby/UINotice_Window.h"
#ifdef GC_WITH_FFMPEG
#include "engine/video/ffmpeg/FfmpegVideoSource.h"
#endif
#include "engine/graph/FreeOperations.h"
#include "engine/ui/UiSystem.h"
#include "lobby/IntroTemplates.h"
#include "lobby/UILogo.h"
#include "lobby/UITermsOfService.h"
#include "game/WebImageController.h"
#include "events/EventTemplates.h"
#include "guild/GuildInstaller.h"
#include "guild/GuildTemplates.h"
#include "heroine/HeroineTemplates.h"
#include "team/TeamTemplates.h"
#include "pvp/PvPTemplates.h"
#include "team/CollectionTemplates.h"
#include "team/UICollection_CharacterInfo_CelAnimationController.h"
#include "workshop/WorkshopTemplates.h"
#include "shop/GachaTemplates.h"
#include "shop/ShopTemplates.h"
#include "missions/MissionTemplates.h"
#include "stage/StageTemplates.h"
#include "session/NetworkController.h"
#include "session/NetworkController_Lobby.h"
#include "boot/options/SettingTemplates.h"
#include "platform/AppEvents.h"
#include "platform/Analytics.h"
#include "platform/Clipboard.h"
#include "platform/Haptics.h"
#include "platform/LocalNotifications.h"
#include "platform/Transfers.h"
#include "platform/DesktopOpener.h"
#include <nlohmann/json.hpp>

#include "platform/SignIn.h"
#include "platform/Store.h"
#include "platform/SecureStorage.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "pvp/PvPInstaller.h"
#include "tables/Table_Manager.h"
#include "ui/NavigationController.h"
#include "ui/UILoader.h"
#include "modes/ModesInstaller.h"
#include "modes/ModesTemplates.h"
#include "story/StoryManager.h"
#include "story/StoryTemplates.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UITemplates.h"
#include "user/UserController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Preferences.h"
#include "engine/RenderBackend.h"
#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"

#include "platform/Battery.h"
#include "platform/HttpRequest.h"

#ifdef GC_WITH_SDL
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/sdl/SdlCalls.h"
#endif

namespace
{

// Exit codes: 0 a normal run, 1 a requested screenshot could not be written, 2 a bad
// command line or settings file.
constexpr int ExitScreenshotFailed = 1;
constexpr int ExitBadInput = 2;
#ifdef GC_DEV_TOOLS
constexpr int ExitLobbyNotReached = 3;
constexpr int ExitScriptFailed = 1;
#endif

std::atomic<bool> g_signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void OnSignal(int)
{
    g_signalled.store(true);
}

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return true;
    return false;
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

// The settings: the file named on the command line, else the source tree's
// config/client.json when the client runs from a build inside it, else empty values.
std::optional<ClientConfig> LoadConfig(const ClientOptions& options)
{
    std::filesystem::path file = options.config;
    if (file.empty())
    {
        std::error_code error;
        std::optional<std::filesystem::path> found =
            ClientOptions::FindDefaultConfig({ExecutableFolder(), std::filesystem::current_path(error)});
        if (!found)
        {
            engine::Log::Info("no settings file found; keys and server addresses are empty");
            return ClientConfig{};
        }
        file = *found;
    }
    ClientConfigResult loaded = ClientConfig::Load(file);
    if (!loaded.config)
    {
        engine::Log::Error(loaded.error);
        return std::nullopt;
    }
    engine::Log::Info("settings read from " + file.string());
    return loaded.config;
}

// The data folder and the preference store in it; without a usable folder the run keeps
// the engine's in-memory store, so nothing is persisted but the client still runs.
void OpenDataFolder(engine::Engine& engine, const ClientOptions& options)
{
    std::filesystem::path dir = options.dataDir;
    if (dir.empty())
        dir = ClientOptions::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    engine::Application::SetPersistentDataPath(dir);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
    {
        engine::Log::Warning("data folder " + dir.string() + " cannot be created (" + error.message() +
                             "); preferences are kept in memory");
        return;
    }
    // The sign-in credential lives in its own owner-only file, never in the preferences.
    SaveManager::SetSecureStorage(platform::SecureStorage::OpenFile(dir / "credential.dat"));
    if (std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile(dir / "prefs.db"))
        engine.SetPreferences(std::move(prefs));
    else
        engine::Log::Warning("preferences " + (dir / "prefs.db").string() + " cannot be opened; kept in memory");
    // Downloaded content lives in a folder of its own; older data folders held it beside
    // the client's own files.
    ContentServer::MoveIntoContentFolder(dir, AssetBundleManager::ContentFolder());
}

struct Backend
{
    bool windowed = false;   // a real window: frames are paced to the target frame rate
    bool canScreenshot = false;
};

// A window when one can be shown; an offscreen SDL frame when only a screenshot needs one;
// otherwise the engine keeps its headless backend.
Backend ChooseBackend([[maybe_unused]] engine::Engine& engine, const ClientOptions& options, bool needsPictures)
{
#ifdef GC_WITH_SDL
    if (!options.headless && HasDisplay())
    {
        if (auto window = engine::SdlBackend::Create({}))
        {
            engine.SetRenderBackend(std::move(window));
            // Pages open in the desktop's browser; a headless run only records them.
            engine::Application::SetUrlOpener([](const std::string& url) {
                if (SDL_OpenURL(url.c_str()) == 0)
                    return;
                engine::Log::Warning(std::string("SDL_OpenURL could not open a page: ") + SDL_GetError());
                if (!platform::OpenWithDesktop(url))
                    engine::Log::Warning("the desktop opener could not be started for a page");
            });
            return {true, true};
        }
        engine::Log::Warning("no window could be opened; running headless");
    }
    if (needsPictures)
    {
        engine::SdlBackendOptions offscreen;
        offscreen.offscreen = true;
        offscreen.picturesOnly = true;
        if (auto backend = engine::SdlBackend::Create(offscreen))
        {
            engine.SetRenderBackend(std::move(backend));
            return {false, true};
        }
        engine::Log::Error((options.screenshot.empty() ? std::string("the script's pictures")
                                                       : "screenshot " + options.screenshot.string()) +
                           ": SDL could not render offscreen");
    }
#else
    if (!options.headless && HasDisplay())
        engine::Log::Info("built without SDL; running headless");
    if (needsPictures)
        engine::Log::Error("pictures were asked for, but this build has no SDL renderer");
#endif
    return {false, false};
}

// Sound through SDL_mixer in a window. A run without one keeps the silent backend: it opens
// no device (not even SDL's dummy driver, whose mixer thread would cost a headless run most
// of its start-up time); clips still load with their lengths, so timing built on them holds.
// When no device opens in a window, the silent backend stays (after one warning line).
void ChooseAudio([[maybe_unused]] const Backend& backend)
{
#ifdef GC_WITH_SDL
    if (!backend.windowed)
        return;
    engine::audio::SdlAudioBackend::Install(engine::audio::SdlAudioOptions{});
#endif
}

// The request queue's settings: the environments' base addresses, the packet key and IV,
// the trust anchors and the time-outs.
void ConfigureNetwork(const ClientConfig& config)
{
    auto base = [&config](std::string_view name) {
        const auto it = config.servers.find(name);
        return it == config.servers.end() ? std::string() : it->second.base;
    };
    NetworkController::Settings settings;
    settings.serverLive = base("live");
    settings.serverBeta = base("beta");
    settings.serverAlpha = base("alpha");
    settings.packetKey = config.packetKey;
    settings.packetIv = config.packetIv;
    settings.caFile = config.caFile;
    settings.connectTimeoutSeconds = config.connectTimeoutSeconds;
    settings.totalTimeoutSeconds = config.totalTimeoutSeconds;
    NetworkController::Configure(std::move(settings));
    // The lobby socket trusts the same anchors as the request queue.
    NetworkController_Lobby::Settings lobby;
    lobby.ackTimeoutSeconds = static_cast<double>(config.lobbyAckTimeoutSeconds);
    NetworkController_Lobby::Configure(std::move(lobby));
    ContentServer::Configure({config.contentRoot, config.caFile});
    WebImageController::SetTrustAnchors(config.caFile);
    // The content download reads the story and the units' effect timing data when it moves on
    // to the title; the story's character images take their positions from the story store.
    ContentServer::SetHooks({.InitStory = [] { StoryManager::Instance().Init(); },
                             .InitCharacterFx = [] { DataManager_CharacterFx::Instance().Init(); }});
    UICommonMoveImage::SetStoryPositionLookup(StoryManager::PositionLookup());
}

// The battery level from SDL's power information; a machine without a battery, or one that
// does not say, reads as full.
void InstallBattery()
{
#ifdef GC_WITH_SDL
    platform::Battery::SetReader([]() -> std::optional<float> {
        // A headless run loads SDL only when something reads the battery.
        std::string missing;
        if (!engine::sdl::SdlLibraries::Load(engine::sdl::SdlLibrary::Sdl, missing))
            return std::nullopt;
        int percent = -1;
        const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
        if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
            return std::nullopt;
        return static_cast<float>(percent) / 100.0f;
    });
#endif
}

#ifdef GC_WITH_SDL
// The device's vibration as a rumble of the first haptic device SDL finds (a game pad, a
// phone's motor); without one the silent stand-in stays.
class SdlHaptics final : public platform::Haptics
{
public:
    static std::unique_ptr<SdlHaptics> Open()
    {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
            return nullptr;
        SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        if (device != nullptr && SDL_HapticRumbleInit(device) == 0)
            return std::unique_ptr<SdlHaptics>(new SdlHaptics(device));
        if (device != nullptr)
            SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        return nullptr;
    }
    ~SdlHaptics() override
    {
        SDL_HapticClose(_device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Vibrate() override
    {
        if (SDL_HapticRumblePlay(_device, RumbleStrength, RumbleMilliseconds) != 0)
            engine::Log::Warning(std::string("haptic rumble failed: ") + SDL_GetError());
    }

private:
    // About the length and strength of a phone's default vibration.
    static constexpr float RumbleStrength = 0.75f;
    static constexpr Uint32 RumbleMilliseconds = 400;

    explicit SdlHaptics(SDL_Haptic* device) : _device(device) {}

    SDL_Haptic* _device;
};
#endif

// The vibration: a rumble device in a windowed run that has one, silent otherwise.
void InstallHaptics(const Backend& backend)
{
#ifdef GC_WITH_SDL
    if (!backend.windowed)
        return;
    if (auto haptics = SdlHaptics::Open())
        platform::Haptics::SetCurrent(std::move(haptics));
#else
    (void)backend;
#endif
}

#ifdef GC_WITH_SDL
// The desktop's clipboard through SDL (its video subsystem is up in a windowed run).
class SdlClipboard final : public platform::Clipboard
{
public:
    bool SetText(const std::string& text) override
    {
        if (SDL_SetClipboardText(text.c_str()) == 0)
            return true;
        engine::Log::Warning(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
};
#endif

// The clipboard: the desktop's in a window, the recording stand-in otherwise.
void InstallClipboard(const Backend& backend)
{
#ifdef GC_WITH_SDL
    if (backend.windowed)
        platform::Clipboard::SetCurrent(std::make_unique<SdlClipboard>());
#else
    (void)backend;
#endif
}

// The local notification scheduler: the recording stand-in, which in development builds also
// appends every call to "notifications.jsonl" in the data folder.
void InstallLocalNotifications()
{
    auto recording = std::make_unique<platform::RecordingLocalNotifications>();
#ifdef GC_DEV_TOOLS
    if (!engine::Application::PersistentDataPath().empty())
        recording->SetLogFile(engine::Application::PersistentDataPath() / "notifications.jsonl");
#endif
    platform::LocalNotifications::SetCurrent(std::move(recording));
}

// The social platform's app-event logger: the recording stand-in, which in development builds
// also appends every event to "app_events.jsonl" in the data folder.
void InstallAppEvents()
{
    auto recording = std::make_unique<platform::RecordingAppEvents>();
#ifdef GC_DEV_TOOLS
    if (!engine::Application::PersistentDataPath().empty())
        recording->SetLogFile(engine::Application::PersistentDataPath() / "app_events.jsonl");
#endif
    platform::AppEvents::SetCurrent(std::move(recording));
}

// The analytics service: the recording stand-in, which in development builds also appends
// every event to "analytics.jsonl" in the data folder. The window stack reports through the
// facade, and so does the navigation for the tutorials of its unlock requests; the facade
// drops everything until game start enables it.
void InstallAnalytics()
{
    auto recording = std::make_unique<platform::RecordingAnalytics>();
#ifdef GC_DEV_TOOLS
    if (!engine::Application::PersistentDataPath().empty())
        recording->SetLogFile(engine::Application::PersistentDataPath() / "analytics.jsonl");
#endif
    platform::Analytics::SetCurrent(std::move(recording));
    UILoader::SetDesignEventUI([](const std::string& windowName)
                               { GameAnalyticsManager::Instance().DesignEvent_UI(windowName); });
    NavigationController::SetDesignEventTutorial([](int32_t tutorialID)
                                                 { GameAnalyticsManager::Instance().DesignEvent_Tutorial(tutorialID); });
    TutorialDataManager::SetProgressionReporter([](bool complete, int32_t group) {
        using Status = GameAnalyticsManager::ProgressionStatus;
        GameAnalyticsManager::Instance().ProgressionEvent_Tutorial(complete ? Status::Complete : Status::Start, group);
    });
}

// What game start calls of the services above the core: the tables, the texts and the
// analytics. The console shows the game log as it is written.
void InstallStartServices()
{
    GameInit::Services services;
    // The first lobby showing after a start skips the daily re-sync.
    services.MarkStartForLobby = [] { UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Init, true); };
    services.LoadStaticTables = [] { Table_Manager::Instance().Init(false); };
    services.LoadTexts = [] { TextManager::Instance().Init(); };
    services.StartAnalytics = [] { GameAnalyticsManager::Instance().SetEnable(true); };
    GameInit::SetServices(std::move(services));
    LogManager::SetTextSource([](std::string_view key) { return TextManager::Instance().GetText(key); });
    LogManager::SetEcho([](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); });
    // The shared log names the stage played last, which the stage start leaves in the
    // hand-over store.
    LogManager::SetLastStageSource([]() -> std::optional<int> {
        const engine::Payload stage = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Log_StageInfo);
        if (const auto* id = stage.As<int32_t>())
            return *id;
        return std::nullopt;
    });
    // Sounds that are not built in come from the bundle of their kind.
    AudioController::SetClipLoader(&LoadAudioClip);
}

// The command line's options; none when the run ends here, with `exitCode` (a bad command
// line, or --help).
std::optional<ClientOptions> ReadCommandLine(int argc, char** argv, int& exitCode)
{
    ClientOptionsResult parsed = ClientOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
    {
        std::fprintf(stderr, "game-client: %s (see --help)\n", parsed.error.c_str());
        exitCode = ExitBadInput;
        return std::nullopt;
    }
    if (parsed.options->help)
    {
        std::fputs(ClientOptions::Usage().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    return std::move(parsed.options);
}

// The settings file's keys, server addresses, pages and time-outs, handed to the pieces that
// read them.
void ApplySettings(const ClientConfig& config, const ClientOptions& options)
{
    // The keys come from the settings file only: the tables, content lists and game log
    // are read and written with them from here on.
    if (!Encrypt::Configure(config.contentKey, config.logKey))
        engine::Log::Warning("the settings hold no usable content_key and log_key; tables and the game log cannot be read");
    ConfigureNetwork(config);
    // The HTTP state (TLS initialisation, the trust store) is built while the first frames run,
    // not inside the frame of the first request; a development battle or the authoring tool
    // sends none.
#ifdef GC_DEV_TOOLS
    if (options.battle.empty() && !options.authoring)
#endif
        platform::PrepareTransfers(config.caFile);
    UILogo::SetDeveloperServerType(options.server);
    UserController::SetStoreUrl(config.storeUrl);
    UITermsOfService::SetPageUrls(config.termsUrl, config.privacyUrl);
    UINotice_Button_Facebook::SetSocialUrl(config.socialUrl);
    BattleCelAnimationController::SetStartTimeoutSetting(static_cast<float>(config.cutInStartTimeoutSeconds));
    UICollection_CharacterInfo_CelAnimationController::SetStartTimeoutSetting(
        static_cast<float>(config.cutInStartTimeoutSeconds));
}

#ifdef GC_DEV_TOOLS
// The development switches of the command line: automatic start and tutorial, exits, the
// battle seed, the first scene's extras, scripted sign-in and the stand-in store.
void InstallDevelopmentSwitches(const ClientOptions& options, const ClientConfig& config)
{
    AutoStart::SetGuest(options.autoStartGuest);
    ExitAfterLobby::SetEnabled(options.exitAfterLobby);
    AutoTutorial::SetEnabled(options.autoTutorial);
    ExitAfterTutorial::SetEnabled(options.exitAfterTutorial);
    BattleSeeds::SetSeed(options.seedGiven && options.battle.empty() ? std::optional<uint64_t>(options.seed)
                                                                     : std::nullopt);
    FirstScene::SetDebugOverlay(options.debugOverlay);
    FirstScene::SetTestScene(options.testScene);
    FirstScene::SetCannedReplyFolder(options.networkModeOff
                                         ? std::filesystem::path(build_paths::SourceDir()) / "content" /
                                               "server" / "canned"
                                         : std::filesystem::path());
    if (const auto script = platform::SignInScript::Parse(options.signInScript))
        script->Apply();
    if (const auto live = config.servers.find("live"); live != config.servers.end())
        StandinControl::Configure(live->second.base, config.caFile);
    // The stand-in store: a completed purchase has the stand-in server deliver the goods.
    auto store = std::make_unique<platform::ScriptedStore>();
    if (const auto outcome = platform::ScriptedStore::ParseScript(options.storeScript))
        store->Script(*outcome);
    store->SetDelivery([](const std::string& productId) {
        return StandinControl::Post("store/deliver", nlohmann::json{{"product_id", productId}}.dump());
    });
    platform::Store::SetCurrent(std::move(store));
}

// The screen script of --ui-script, with the screen checks on every screen it shows unless
// GC_UI_LINT=off (GC_UI_LINT=report checks without failing the run). False after saying why
// on the console.
bool LoadUiScript(const ClientOptions& options, std::optional<UiScript>& uiScript)
{
    if (options.uiScript.empty())
        return true;
    std::string error;
    uiScript = UiScript::Load(options.uiScript, error);
    if (!uiScript)
    {
        std::fprintf(stderr, "game-client: --ui-script %s\n", error.c_str());
        return false;
    }
    const char* lint = std::getenv("GC_UI_LINT");
    if (lint != nullptr && std::string_view(lint) == "off")
        return true;
    uiScript->SetLintFails(lint == nullptr || std::string_view(lint) != "report");
    const char* record = std::getenv("GC_UI_LINT_DIR");
    if (!uiScript->EnableLint(UiScriptLint::DefaultAllowList(), record != nullptr ? record : "",
                              options.uiScript.string(), error))
    {
        std::fprintf(stderr, "game-client: the screen checks' allow-list: %s\n", error.c_str());
        return false;
    }
    return true;
}
#endif

void InstallSignalHandlers()
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

// The engine's random seed, data folder and resource folder, then the render and audio
// backends and the clip decoder.
Backend OpenEngine(engine::Engine& engine, const ClientOptions& options, bool needsPictures)
{
    // A window run draws from a device seed; a headless run keeps the engine's fixed seed,
    // so the same headless run gives the same result.
    if (!options.headless)
        engine.SeedRandom((uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    // A development battle keeps its preferences in memory.
    if (options.battle.empty())
        OpenDataFolder(engine, options);
    else
        engine::Application::SetPersistentDataPath(
            options.dataDir.empty() ? ClientOptions::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                    : options.dataDir);

    const std::filesystem::path resources = options.resources.empty() ? GC_RESOURCE_DIR : options.resources;
    if (std::error_code error; !std::filesystem::is_directory(resources, error))
        engine::Log::Warning("resource folder " + resources.string() + " does not exist; built-in assets are missing");
    engine::Resources::SetRoot(resources);

    const Backend backend = ChooseBackend(engine, options, needsPictures);
    ChooseAudio(backend);
#ifdef GC_WITH_FFMPEG
    // Cut-in clips open through FFmpeg; only a renderer that shows pictures decodes them.
    engine::video::VideoPlayer::SetDefaultSource(
        std::make_shared<engine::video::FfmpegVideoSource>(engine.Renderer().IsVisual()));
#endif
    return backend;
}

// The platform's services and what game start calls of the services above the core.
void InstallPlatformServices(const Backend& backend)
{
    InstallBattery();
    InstallHaptics(backend);
    InstallClipboard(backend);
    InstallAnalytics();
    InstallLocalNotifications();
    InstallAppEvents();
    InstallStartServices();
}

// The UI toolkit, every subsystem's screen templates and the operations skill graphs call.
void RegisterTemplatesAndOperations(engine::Engine& engine)
{
    engine::ui::InstallUi(engine);
    RegisterUITemplates();
    RegisterIntroTemplates();
    RegisterMissionTemplates();
    RegisterEventTemplates();
    RegisterHeroineTemplates();
    RegisterTeamTemplates();
    RegisterPvPTemplates();
    RegisterCollectionTemplates();
    RegisterWorkshopTemplates();
    RegisterGachaTemplates();
    RegisterShopTemplates();
    RegisterStageTemplates();
    RegisterStoryTemplates();
    RegisterModesTemplates();
    RegisterSettingTemplates();
    RegisterContentDownloadTemplates();
    RegisterCardTemplates();
    RegisterHelpTemplates();
    RegisterGuildTemplates();
#ifdef GC_DEV_TOOLS
    BattleTestScene::RegisterTemplates();
    RegisterDevPageTemplates();
#endif
    engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
    RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
}

// The game's scenes, with what joins the battle scenes they build, and the first scene
// loaded.
void StartGame(engine::Engine& engine)
{
    FirstScene::Register(engine);
    // The card hand and the presentation (loading screen, HUD, directions) join each battle
    // scene the battle's factories build.
    BattleCardsInstaller::Install();
    BattleViewInstaller::Install();
    // The arena battle holds the arena's season checker and its opening banner, which gives
    // the first turn and deals the first cards, with the team health bars and the clock.
    PvPInstaller::Install();
    // The maze battle holds the maze's season clock, a tower floor the tower's.
    ModesInstaller::Install();
    // A raid stage's battle holds the guild raid's season clock.
    GuildInstaller::Install();
    engine.LoadScene(FirstScene::Name, false);
}

#ifdef GC_DEV_TOOLS
// The scenario authoring tool in place of the game. It reports every step as a toast and a
// log line; without the game's start there is no game log, so the console shows the
// engine's lines.
void StartAuthoring(engine::Engine& engine, const ClientOptions& options)
{
    engine::Log::AddSink([](engine::LogType, std::string_view message, std::string_view) {
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fputc('\n', stdout);
    });
    std::error_code ignored;
    AuthoringScene::Register(
        engine, {options.docs.empty() ? std::filesystem::path() : std::filesystem::absolute(options.docs, ignored),
                 options.storyExport.empty() ? std::filesystem::path()
                                             : std::filesystem::absolute(options.storyExport, ignored)});
    engine.LoadScene(AuthoringScene::Name, false);
}
#endif

// Steps the frames of a run. Both kinds of run keep to the target frame rate on the wall
// clock, so that server replies, downloads and other real-time work land in the frames they
// would land in on a device. A window steps the measured frame time; a headless run steps a
// fixed frame time, so its game time covers exactly N frames of a run of N frames.
class FrameStepper
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameStepper(const Backend& backend)
        : _backend(backend),
          _frameSeconds(1.0 / std::max(1.0f, engine::Application::TargetFrameRate())),
          _period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_frameSeconds))),
          _nextFrame(Clock::now())
    {
    }
#ifdef GC_DEV_TOOLS
    /// Also steps the screen script after each frame, and tells `report` (when given) each
    /// frame's work time.
    FrameStepper(const Backend& backend, const ClientOptions& options, std::optional<UiScript>* uiScript,
                 FrameReport* report)
        : FrameStepper(backend)
    {
        _exitAfterScript = options.exitAfterScript;
        _uiScript = uiScript;
        _report = report;
    }
#endif

    /// One frame: the window's events, the frame, the script's next steps and the pacing;
    /// false ends the run. A headless battle is not paced: it runs on game time alone.
    bool Step(engine::Engine& e, bool paced)
    {
        if (g_signalled.load() || !e.Renderer().PollEvents(e))
            return false;
#ifdef GC_DEV_TOOLS
        const Clock::time_point frameStart = Clock::now();
#endif
        if (_backend.windowed)
            e.Frame();
        else
            e.Frame(_frameSeconds);
#ifdef GC_DEV_TOOLS
        if (UiScript* script = Script())
        {
            const UiScript::Status status = script->AfterFrame(e);
            if (status == UiScript::Status::Failed)
            {
                // On the console at once, whatever the log's echo does with it.
                std::fprintf(stderr, "%s\n", script->Failure().c_str());
                _exitCode = ExitScriptFailed;
                return false;
            }
            if (status == UiScript::Status::Done && _exitAfterScript)
            {
                engine::Log::Info("ui-script: the last step is done; the run ends");
                return false;
            }
            // A script may let a headless run go as fast as it can while nothing real-time
            // (a request or download) is under way.
            if (paced && !_backend.windowed && !script->Paced() && !platform::HttpRequest::AnyUnderWay())
                paced = false;
        }
        if (_report != nullptr)
            _report->FrameDone(engine::Time::FrameCount(),
                               std::chrono::duration<double>(Clock::now() - frameStart).count());
#endif
        if (!paced)
            return true;
        // Late frames do not bunch up to catch up: the schedule restarts from now. The time
        // left until the next frame moves the HTTP transfers on, so that a request sent in
        // one frame is answered by the next one.
        _nextFrame += _period;
        const Clock::time_point now = Clock::now();
        if (_nextFrame < now)
            _nextFrame = now;
        else
            platform::WaitForTransfers(_nextFrame);
        return true;
    }

    /// Non-zero once a frame ended the run with a failure.
    int ExitCode() const { return _exitCode; }

private:
#ifdef GC_DEV_TOOLS
    UiScript* Script() const { return _uiScript != nullptr && *_uiScript ? &**_uiScript : nullptr; }
#endif

    const Backend& _backend;
    const double _frameSeconds;
    const Clock::duration _period;
    Clock::time_point _nextFrame;
    int _exitCode = 0;
#ifdef GC_DEV_TOOLS
    bool _exitAfterScript = false;
    std::optional<UiScript>* _uiScript = nullptr;
    FrameReport* _report = nullptr;
#endif
};

// The frame loop of the game and the authoring tool, until a quit, --frames or a failure.
void RunFrames(engine::Engine& engine, const ClientOptions& options, FrameStepper& stepper)
{
    int64_t frames = 0;
    while (!engine::Application::IsQuitRequested())
    {
        if (options.frames && frames >= *options.frames)
            break;
        if (!stepper.Step(engine, true))
            break;
        ++frames;
    }
}

// What the run plays, to its end: the authoring tool, one development battle or the game
// from its first scene. Returns the run's exit code so far.
int Play(engine::Engine& engine, const ClientOptions& options, const Backend& backend, FrameStepper& stepper,
         bool scriptTakesShots)
{
#ifdef GC_DEV_TOOLS
    if (options.authoring)
    {
        StartAuthoring(engine, options);
        RunFrames(engine, options, stepper);
        return stepper.ExitCode();
    }
#endif
    if (!options.battle.empty())
    {
        // A battle in a window, or played by a script, steps its frames here; a plain
        // headless battle keeps the entry's own fixed steps.
        const bool scripted = scriptTakesShots || !options.uiScript.empty();
        const int battleExit =
            RunBattleEntry(engine, options,
                           backend.windowed || scripted
                               ? std::function<bool(engine::Engine&)>(
                                     [&](engine::Engine& e) { return stepper.Step(e, backend.windowed); })
                               : nullptr);
        return stepper.ExitCode() != 0 ? stepper.ExitCode() : battleExit;
    }
    StartGame(engine);
    RunFrames(engine, options, stepper);
    return stepper.ExitCode();
}

#ifdef GC_DEV_TOOLS
// The run's end against what the command line asked it to reach: the lobby, the end of the
// tutorial, the script's last step.
int CheckRunReachedItsGoal(const ClientOptions& options, const std::optional<UiScript>& uiScript, int exitCode)
{
    if (options.exitAfterLobby && !ExitAfterLobby::Reached())
    {
        engine::Log::Error("the run ended before the lobby screen was set");
        exitCode = ExitLobbyNotReached;
    }
    if (options.exitAfterTutorial && !ExitAfterTutorial::Reached())
    {
        engine::Log::Error("the run ended before the first-play tutorial was done");
        exitCode = ExitLobbyNotReached;
    }
    // A battle's run ends at its result, whatever steps of its script are left.
    if (uiScript && options.exitAfterScript && options.battle.empty() && exitCode == 0 && !uiScript->Finished())
    {
        engine::Log::Error("the run ended before the script's last step was done");
        exitCode = ExitScriptFailed;
    }
    return exitCode;
}
#endif

// The screenshot of --screenshot, of the last frame; the exit code it leaves.
int SaveRequestedScreenshot(engine::Engine& engine, const ClientOptions& options, const Backend& backend, int exitCode)
{
    if (options.screenshot.empty())
        return exitCode;
    // Without a backend that can take one, ChooseBackend already said why.
    if (!backend.canScreenshot)
        return ExitScreenshotFailed;
    if (!engine.SaveScreenshot(options.screenshot))
    {
        engine::Log::Error("screenshot " + options.screenshot.string() + " was not written");
        return ExitScreenshotFailed;
    }
    return exitCode;
}

// The sources stopped with the engine; the devices close here, before static teardown.
void CloseDevices()
{
    engine::audio::AudioBackend::SetCurrent(nullptr);
    platform::Haptics::SetCurrent(nullptr);
    platform::Clipboard::SetCurrent(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    const std::optional<ClientOptions> options = ReadCommandLine(argc, argv, exitCode);
    if (!options)
        return exitCode;
    const std::optional<ClientConfig> config = LoadConfig(*options);
    if (!config)
        return ExitBadInput;
    ApplySettings(*config, *options);
#ifdef GC_DEV_TOOLS
    InstallDevelopmentSwitches(*options, *config);
    std::optional<UiScript> uiScript;
    if (!LoadUiScript(*options, uiScript))
        return ExitBadInput;
    const bool scriptTakesShots = uiScript && uiScript->NeedsPictures();
    std::optional<FrameReport> frameReport;
#else
    constexpr bool scriptTakesShots = false;
#endif
    InstallSignalHandlers();

    {
        engine::Engine engine;
        const Backend backend = OpenEngine(engine, *options, !options->screenshot.empty() || scriptTakesShots);
        InstallPlatformServices(backend);
#ifdef GC_DEV_TOOLS
        // After the game log's echo is in place: the report notes the lines on their way to it.
        if (!options->frameReport.empty())
            frameReport.emplace(options->frameReport);
#endif
        RegisterTemplatesAndOperations(engine);
#ifdef GC_DEV_TOOLS
        if (uiScript)
            uiScript->SetOutputFolder(engine::Application::PersistentDataPath());
#endif
#ifdef GC_DEV_TOOLS
        FrameStepper stepper(backend, *options, &uiScript, frameReport ? &*frameReport : nullptr);
#else
        FrameStepper stepper(backend);
#endif
        exitCode = Play(engine, *options, backend, stepper, scriptTakesShots);
#ifdef GC_DEV_TOOLS
        exitCode = CheckRunReachedItsGoal(*options, uiScript, exitCode);
        if (frameReport && !frameReport->Write() && exitCode == 0)
            exitCode = ExitBadInput;
#endif
        exitCode = SaveRequestedScreenshot(engine, *options, backend, exitCode);
        engine.NotifyQuit();
        engine.Prefs().Save();
    }
    CloseDevices();
    return exitCode;
}
