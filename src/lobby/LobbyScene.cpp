/*
 * Decides what the player sees when the lobby scene loads and what is checked when the lobby
 * screen shows. The scene does not hold the screens it opens: it posts bus messages that set or
 * push a window, then queues records for the screens created after that. A battle leaves its type
 * and records in the shared UIStateInfoManager store; SetUserData reads the type and RouteReturn
 * picks the route that rebuilds the screen from the records. A route sets its window before it
 * queues anything for it, and one that cannot be taken sets the lobby screen. The event found in a
 * game-event list is kept and handed to the stage route.
 */
#include "lobby/LobbyScene.h"
#include "lobby/TutorialController_Lobby.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "game/GameUtil.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "lobby/UILobbyRenderCamera.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Notices.h"
#include "net/Packet_UserCheckDaily.h"
#include "net/Packet_UserStories.h"
#include "stage/UIStage_List.h"
#include "lobby/LobbyBackgroundController.h"
#include "lobby/UILobbyCanvas.h"
#include "stage/UIStage_List_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"
#include "ui/NavigationTabs.h"
#include "ui/UILoader.h"

namespace
{

using Key = UIStateInfoManager::Key;

// The store outlives the scene object, which is how a key written before this scene existed, or
// during an earlier load of it, is still there to be read.
UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

// A missing key and a value that is not a bool both read as false, so a once-a-run flag needs no
// initial value.
bool IsTrue(Key key)
{
    const engine::Payload value = Store().GetInfo(key);
    const bool* flag = value.As<bool>();
    return flag != nullptr && *flag;
}

/// A record delivered to the screen that the stack creates next.
std::shared_ptr<Msg_DeliveryData> After(MessageID id, engine::Payload data = {})
{
    // Records nest: when the delivered message is itself Call_UI_MessageAfterPush with an After
    // payload, the inner record waits for the screen created after the first one.
    return std::make_shared<Msg_DeliveryData>(id, std::move(data));
}

/// Whether the `#`-separated id list names `id`.
bool ListsEpisode(std::string_view list, const std::string& id)
{
    // Compares whole entries, not substrings: in "11#12" the id "1" is not found, though the digit
    // occurs twice.
    std::size_t start = 0;
    while (start <= list.size())
    {
        // The last entry has no separator behind it; the minimum turns npos into the list's
        // length, so that `end + 1` steps past the end and stops the loop. For "1#5" the entries
        // are [0,1) and [2,3), then start is 4 and the loop ends.
        const std::size_t end = std::min(list.find('#', start), list.size());
        if (list.substr(start, end - start) == id)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

void LobbyScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::LobbyScene)), &LobbyScene::Build);
}

void LobbyScene::Build(engine::Scene& /*scene*/)
{
    // The scene's screens live on the window stack; its root carries this component and the
    // lender of the screens' canvas.
    engine::GameObject* root = engine::GameObject::Create(std::string(EnumToString(SceneName::LobbyScene)));
    root->AddComponent<LobbyScene>();
    root->AddComponent<UILobbyCanvas>();
    root->AddComponent<TutorialController_Lobby>();
    BuildWallpaper(*root);
}

void LobbyScene::BuildWallpaper(engine::GameObject& root)
{
    // The wallpaper behind the lobby screens, on its own layer, drawn by its own camera
    // under the screens' canvas.
    engine::GameObject* wallpaper = engine::GameObject::Create("LobbyBackground", &root);
    wallpaper->AddComponent<LobbyBackgroundController>();
    engine::GameObject* switcher = engine::GameObject::Create("UILobbyRenderCamera", &root);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera", switcher);
    // Moved along z only, so the view stays centred on the switcher object.
    cameraObject->Transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(WallpaperOrthographicSize);
    camera->SetDepth(-10.0f);
    // One layer only: a wallpaper object on another layer would not be drawn by this camera.
    camera->SetCullingMask(engine::Camera::LayerBit(UILobbyRenderCamera::WallpaperLayer));
    switcher->AddComponent<UILobbyRenderCamera>()->RenderCamera = camera;
}

// The base call has to stay: the message that brings the player model is not among the ids added
// here, yet SetUserData depends on it.
void LobbyScene::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_GameEvent_List);
}

void LobbyScene::Start()
{
    // Cleared at each start whatever route follows; the routes read Battle_StageInfo, which is
    // another key and is not affected.
    Store().Remove(Key::Log_StageInfo);
    // A battle may have left the game paused or sped up.
    TimeManager::SetBaseSpeed(1.0f);
}

void LobbyScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Showed:
        // The payload names the window that showed, so other windows, and payloads that are not a
        // string, are ignored here.
        if (const std::string* name = data.As<std::string>(); name != nullptr && *name == LobbyWindow)
            OnLobbyShowed();
        break;
    case MessageID::Response_GameEvent_List:
        OnGameEventList(data);
        break;
    default:
        break;
    }
}

// Takes one step per call: the download, else the title, else the battle's route. Nothing here
// remembers that a step was already taken in this scene, so a second call goes on to the next one.
void LobbyScene::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    if (!IsTrue(Key::ContentsDownload))
    {
        SendMessage(MessageID::Call_UI_Push, ContentsDownloadWindow);
        // The flag is set when the window is asked for, not when the player finishes with it.
        // Dropping Battle_Type keeps an old route from being taken on a later load.
        Store().SetInfo(Key::ContentsDownload, true);
        Store().Remove(Key::Battle_Type);
        return;
    }
    if (!IsTrue(Key::Intro))
    {
        SendMessage(MessageID::Call_UI_Push, IntroWindow);
        Store().SetInfo(Key::Intro, true);
        Store().Remove(Key::Battle_Type);
        return;
    }
    // Without a battle to return from, nothing is posted and the window stack stays as it is.
    if (!Store().ContainsKey(Key::Battle_Type))
        return;
    const engine::Payload type = Store().GetInfo(Key::Battle_Type);
    // The type is passed by value, so a route may remove the key itself while it runs.
    if (const Type_Battle* battle = type.As<Type_Battle>())
        RouteReturn(*battle);
    // Also reached when the value had another type or no route matched, so an entry is tried once
    // and then gone.
    Store().Remove(Key::Battle_Type);
}

int32_t LobbyScene::StageIndex(const Data_User* user, const Data_Stage& stage)
{
    if (user != nullptr)
    {
        if (const auto world = user->GetWorldData(stage.WorldID))
        {
            const auto stages = world->GetStages(stage.StageType);
            // Null entries never match but still count towards the position. In the lookup,
            // irregular ids do no harm: stage 1030, listed second after 1023 among its kind, gives
            // 2, where the arithmetic below would give (30 - 11) % 12 + 1 = 8.
            const auto it = std::find_if(stages.begin(), stages.end(),
                                         [&](const auto& s) { return s && s->StageID == stage.StageID; });
            if (it != stages.end())
                return static_cast<int32_t>(it - stages.begin()) + 1;
        }
    }
    // Truncating remainders, as the id numbering is written; irregular ids would give 0 or
    // less, which no list position is.
    return std::max(1, ((stage.StageID % 1000) - 11) % 12 + 1);
}

// The stage and guild routes close the curtain before they set a window and say so to SetWindow;
// the others leave it open. A type without a case posts nothing.
void LobbyScene::RouteReturn(Type_Battle type)
{
    switch (type)
    {
    case Type_Battle::Stage: RouteStage(); break;
    case Type_Battle::Ether: RouteAstroneDungeon(UIAstroneDungeonTap::Mine); break;
    case Type_Battle::Treasure: RouteAstroneDungeon(UIAstroneDungeonTap::Treasure); break;
    case Type_Battle::Fountain: RouteAstroneDungeon(UIAstroneDungeonTap::Health); break;
    case Type_Battle::Tower: RouteTower(); break;
    case Type_Battle::FastMission: SetWindow(FastMissionWindow, false); break;
    case Type_Battle::PvP: SetWindow(PvPWindow, false); break;
    case Type_Battle::PvP3vs3: SetWindow(PvP3vs3Window, false); break;
    case Type_Battle::GuildRequest:
    case Type_Battle::GuildRaid: RouteGuild(type); break;
    case Type_Battle::StoryBattle: RouteStory(); break;
    default: break;
    }
}

// A route must queue its records only when this returns true. After the fallback the next screen
// created is the lobby, which would receive records meant for another window.
bool LobbyScene::SetWindow(const char* window, bool curtainClosed)
{
    if (!UILoader::HasWindowTemplate(window))
    {
        FallBackToLobby(curtainClosed, fmt::format("no window {}", window));
        return false;
    }
    SendMessage(MessageID::Call_UI_Set, window);
    return true;
}

void LobbyScene::FallBackToLobby(bool curtainClosed, std::string_view why)
{
    engine::Log::Error(fmt::format("LobbyScene: the return route cannot be taken ({}); the lobby opens", why));
    if (curtainClosed)
        SendMessage(MessageID::Call_ChangeAction_Hide);
    SendMessage(MessageID::Call_UI_Set, LobbyWindow);
}

// The curtain closes before the record is looked at, so both ways of failing have to reopen it. On
// success Battle_StageInfo stays in the store; OnGameEventList removes it later.
void LobbyScene::RouteStage()
{
    SendMessage(MessageID::Call_ChangeAction_Show);
    auto worldInfo = std::make_shared<UIStage_List::WorldInfo>();
    const engine::Payload held = Store().GetInfo(Key::Battle_StageInfo);
    const std::shared_ptr<Data_Stage> stage = held.As<Data_Stage>();
    if (!stage)
    {
        Store().Remove(Key::Battle_StageInfo);
        Store().Remove(Key::Battle_Option);
        Store().Remove(Key::Battle_Type);
        FallBackToLobby(true, "no stage to return to");
        return;
    }
    auto stageInfo = std::make_shared<UIStage_List_Item::StageInfo>();
    stageInfo->DataStage = stage;
    stageInfo->DataUser = _userData;
    if (_userData)
    {
        // Neighbours are found by id, not by list position. A stage counts as the boss when the
        // next id is missing or of another kind: 1022 followed by 1023 of another type is one,
        // 1012 followed by 1013 of the same type is not. The previous stage may be null.
        stageInfo->DataPreStage = _userData->GetStageData(stage->StageID - 1);
        const auto next = _userData->GetStageData(stage->StageID + 1);
        stageInfo->IsBossStage = !next || next->StageType != stage->StageType;
    }
    else
    {
        stageInfo->IsBossStage = true;
    }
    stageInfo->Index = StageIndex(_userData.get(), *stage);
    worldInfo->WorldID = stage->WorldID;
    // Null until a game-event list with a matching active event has arrived.
    worldInfo->EventInfo = _eventInfo;

    if (!SetWindow(StageWindow, true))
        return;
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_StageLobby_Enter, worldInfo));
    // The ready popup is left out only when the stage is cleared and the rules give no stage after
    // it. An uncleared last stage still gets the popup, so that it can be tried again.
    const bool hasNext = _userData && GameUtil_Rules::GetNextStageData(*_userData, stage) != nullptr;
    if (!hasNext && stage->IsCleared())
    {
        Store().Remove(Key::Battle_Type);
        return;
    }
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Stage_Filter, stage->StageType));
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Call_UI_Push_Popup, StageReadyPopup));
    // Wrapped twice because the stage info is for the popup, not the stage window: the window's
    // creation releases the outer record, which then queues the inner one for the popup pushed
    // just before.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                After(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Stage_Info, stageInfo)));
}

void LobbyScene::RouteAstroneDungeon(UIAstroneDungeonTap tap)
{
    if (SetWindow(AstroneDungeonWindow, false))
        SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_AstroneDungeon_ChangedTap_Immedi, tap));
}

void LobbyScene::RouteTower()
{
    const engine::Payload held = Store().GetInfo(Key::Battle_StageInfo);
    const std::shared_ptr<Data_Stage_Tower> stage = held.As<Data_Stage_Tower>();
    // Battle_StageInfo is shared with ordinary stages; one of those does not convert to a tower
    // stage, leaves `stage` null and ends in the fallback. So does a tower the player's model does
    // not hold, and the log text tells the two apart.
    const std::shared_ptr<Data_Tower> tower = stage && _userData ? _userData->GetTower(stage->TowerID) : nullptr;
    if (!tower)
    {
        FallBackToLobby(false, stage ? "no tower for the tower stage" : "no tower stage to return to");
        return;
    }
    if (!SetWindow(TowerWindow, false))
        return;
    auto towerInfo = std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{tower, _userData});
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Call_UI_Push_Popup, TowerFloorPopup));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                After(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_PhantomTower_Enter, towerInfo)));
}

void LobbyScene::RouteGuild(Type_Battle type)
{
    SendMessage(MessageID::Call_ChangeAction_Show);
    if (!SetWindow(GuildWindow, true))
        return;
    if (type == Type_Battle::GuildRaid)
    {
        SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Call_Guild_RequsetCooperativeUIOpen));
        return;
    }
    const engine::Payload held = Store().GetInfo(Key::Battle_GuildRequestIndex);
    // A missing index reads as 0. The key is left in the store, unlike the story keys, which their
    // route removes.
    const int32_t index = held.ValueOr<int32_t>(0);
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Call_Guild_Request, index));
}

void LobbyScene::RouteStory()
{
    const engine::Payload held = Store().GetInfo(Key::Battle_StoryLowTableData);
    const std::shared_ptr<const Table_Story_low> episode = held.As<const Table_Story_low>();
    const engine::Payload won = Store().GetInfo(Key::Battle_StoryLowTableResult);
    const bool rewardDue = won.ValueOr(false);
    // Removed before any exit, so that a win stored for this episode cannot be credited to a later
    // one; the values needed below are already in locals.
    Store().Remove(Key::Battle_StoryLowTableData);
    Store().Remove(Key::Battle_StoryLowTableResult);
    if (!episode)
    {
        engine::Log::Error("StoryBattle NULL");
        SendMessage(MessageID::Call_UI_Set, LobbyWindow);
        return;
    }
    auto chapter = std::make_shared<UIStoryChapterInfo>();
    chapter->UserData = _userData;
    const std::string id = std::to_string(episode->id);
    // The first chapter that lists the episode is taken. When none does, Story stays null and the
    // window opens all the same.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Story>())
    {
        if (row && ListsEpisode(row->story_low_num, id))
        {
            chapter->Story = row;
            break;
        }
    }
    if (!SetWindow(StoryWindow, false))
        return;
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Story_FilterChange, UIStoryFilter::Main));
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Story_ChapterSeleclt, chapter));
    if (!rewardDue || !_userData)
        return;
    const auto& rewarded = _userData->StoryRewardIds();
    if (std::find(rewarded.begin(), rewarded.end(), episode->id) != rewarded.end())
        return;
    // Set when the request is posted, not when the server answers. The request is held back by
    // game time, so it follows the window messages sent above.
    GameAnalyticsManager::Instance().StoryID = episode->id;
    SendMessageDelay(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserStories>(episode->id),
                     StoryRewardDelay);
}

void LobbyScene::OnLobbyShowed()
{
    // Init has to be tested before it is removed below: its presence marks the first showing, and
    // from the second one on the daily check is sent.
    if (!Store().ContainsKey(Key::Init))
        SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserCheckDaily>());
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Notices>());
    Store().Remove(Key::Init);
    SendMessage(MessageID::Call_ContentNotice_Update);
    if (TutorialDataManager::Instance().IsTutorialPlay)
        return;
    // A pending reward ends the showing before the event flag is touched, so the event window is
    // put off to a later showing, not lost.
    if (_userData && _userData->WelcomeBackReward() >= 1)
    {
        SendMessage(MessageID::Call_UI_Push_Popup, RestRewardPopup);
        return;
    }
    if (IsTrue(Key::Event))
        return;
    SendMessage(MessageID::Call_Event_Show);
    Store().SetInfo(Key::Event, true);
}

// The first active event of type 1 wins and is copied, so it outlives the list. A list without one
// keeps the earlier event. The two battle keys go with any answer, even an unreadable one, so the
// stage and tower routes must have read Battle_StageInfo before it arrives.
void LobbyScene::OnGameEventList(const engine::Payload& data)
{
    if (const auto events = data.As<std::vector<EventController::GameEventInfo>>())
    {
        for (const auto& event : *events)
        {
            if (event.IsActive() && event.EventInfo.type == 1)
            {
                _eventInfo = std::make_shared<Network::Packet_GameEvents::Encrypted::Game_events>(event.EventInfo);
                break;
            }
        }
    }
    Store().Remove(Key::Battle_StageInfo);
    Store().Remove(Key::Battle_Option);
}
