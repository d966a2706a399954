#pragma once
// The lobby scene's root component: the first screen of each scene load and the checks each
// showing of the lobby screen makes.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Type_Stage.h"
#include "net/Packet_GameEvents.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine
{
class Engine;
class GameObject;
class Scene;
} // namespace engine

class Data_Stage;

/// The scene "LobbyScene" hosts the content download, the title, the lobby screen
/// "UILobby_01" and every content screen opened from the lobby. When the scene first receives
/// the player model it opens the download screen once a run (hand-over key
/// `ContentsDownload`), then the title once (`Intro`), and after that, when a battle left its
/// type under `Battle_Type`, the screen the battle was started from, rebuilt from the records
/// the battle left beside it. Each route consumes `Battle_Type`.
///
/// A route whose record is missing, or whose screen has no template, opens the curtain it may
/// have closed and sets the lobby screen instead, with one error line: the player is never
/// left behind a closed curtain or on an empty stack.
///
/// Each showing of "UILobby_01" asks for the notices (and for the daily re-sync, except on
/// the first showing after start, which `Init` marks), refreshes the red dots and, outside a
/// tutorial, offers the welcome-back reward or, once a run (`Event`), the event window.
class LobbyScene : public UIBase
{
public:
    static constexpr const char* ContentsDownloadWindow = "UIContentsDownload";
    static constexpr const char* IntroWindow = "UIIntro";
    static constexpr const char* LobbyWindow = "UILobby_01";
    static constexpr const char* StageWindow = "UIStage";
    static constexpr const char* StageReadyPopup = "UIStage_Ready";
    static constexpr const char* AstroneDungeonWindow = "UIAstrone_Dungeon";
    static constexpr const char* TowerWindow = "UIIllusion_Tower";
    static constexpr const char* TowerFloorPopup = "UIPhantomTower";
    static constexpr const char* FastMissionWindow = "UIFastMission";
    static constexpr const char* PvPWindow = "UIPvP_01";
    static constexpr const char* PvP3vs3Window = "UIPvP3vs3";
    static constexpr const char* GuildWindow = "UIGuild";
    static constexpr const char* StoryWindow = "UIStory";
    static constexpr const char* RestRewardPopup = "UIRestReward";
    /// The delay, in game seconds, of the story reward request after a won story battle.
    static constexpr float StoryRewardDelay = 0.15f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// The stage's place in the stage list: its 1-based position among its world's stages of
    /// its kind, in list order. A stage the model does not list falls back to its id's
    /// position in a block of twelve (ids ending 011 to 022 give 1 to 12), never below 1.
    static int32_t StageIndex(const Data_User* user, const Data_Stage& stage);

    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
    /// Half the height of the world the wallpaper camera shows: 7.2 units over the screen.
    static constexpr float WallpaperOrthographicSize = 3.6f;
    /// The wallpaper controller and the camera that draws the wallpaper, under `root`.
    static void BuildWallpaper(engine::GameObject& root);

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void RouteReturn(Type_Battle type);
    void RouteStage();
    void RouteAstroneDungeon(UIAstroneDungeonTap tap);
    void RouteTower();
    void RouteGuild(Type_Battle type);
    void RouteStory();
    /// Sets `window` alone on the stack; false, after the lobby fallback, when it has no
    /// template.
    bool SetWindow(const char* window, bool curtainClosed);
    /// The lobby instead of a route that cannot be taken: reopens the curtain when the route
    /// closed it, sets the lobby screen and logs `why`.
    void FallBackToLobby(bool curtainClosed, std::string_view why);
    void OnLobbyShowed();
    void OnGameEventList(const engine::Payload& data);

    std::shared_ptr<Network::Packet_GameEvents::Encrypted::Game_events> _eventInfo;
};
