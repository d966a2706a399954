/*
 * Answers the bus messages of a running tutorial with the fixed messages of a key table. OnMessage
 * keeps the announced step in _currentTutorial and hands its start or touch key to Act, which
 * finds the key's row and sends that row's messages. Shown screens and the screens' own events
 * read the running step from TutorialDataManager instead, so both places have to hold the same
 * step while a tutorial runs. The table is built once and stores functions that make payloads, so
 * a payload is made anew when its key acts.
 */
#include "lobby/TutorialController_Lobby.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Navigation.h"
#include "core/Type_Stage.h"
#include "lobby/UILobbyChangeTap.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_StageStart.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tutorial.h"
#include "team/UITeamTap.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBag_SelectedItem.h"

using ID = MessageID;
using Moment = TutorialController_Lobby::Moment;
using Action = TutorialController_Lobby::Action;
using KeyRow = TutorialController_Lobby::KeyRow;

// The table's pieces live in a namespace of their own: their short names stay apart from
// those of the other sources of a unity batch.
namespace tutorial_keys
{

// Payload makers of the key table. Each is a plain function, so that the table stays data.
engine::Payload None()
{
    return {};
}

// The value is a template argument, so each one gets a plain function without captures, which is
// what Action::payload can hold. The payload keeps the enumeration's own type, and a receiver has
// to read it as that type and not as a number.
template <typename T, T Value> engine::Payload Boxed()
{
    return engine::Payload(Value);
}

// For receivers that read a plain int32_t. An enumeration that travels as its number goes through
// here too, as the daily dungeon's tab 3 does.
template <int32_t Value> engine::Payload Int()
{
    return engine::Payload(Value);
}

// Name has to be one of the named arrays below, because a string literal cannot be a template
// argument. The text is copied into a std::string, the type in which window names travel on the
// bus.
template <const char* Name> engine::Payload Window()
{
    return engine::Payload(std::string(Name));
}

template <Type_Navigation Target> engine::Payload Navigation()
{
    return engine::Payload(Target);
}

/// A message delivered to the screen just pushed.
engine::Payload AfterPush(ID id, engine::Payload data)
{
    // The inner message travels inside the outer payload. In the table it goes with
    // Call_UI_MessageAfterPush, listed right after the push or set of the screen it is meant for.
    return engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data)));
}

// HelpTab<22> delivers Event_Help_Tab_Change with the int32_t 22 to the help window.
template <int32_t Tab> engine::Payload HelpTab()
{
    return AfterPush(ID::Event_Help_Tab_Change, engine::Payload(Tab));
}

// The packet is turned into a pointer to Packet_Base before it is wrapped, since a payload is read
// back by the type it was made with.
engine::Payload RankBoardPacket()
{
    return AfterPush(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                 std::make_shared<Network::Packet_Achievements>())));
}

// The stage row is looked up when the touch acts and not when the key table is built, so the stage
// table needs to be loaded by the time of the touch.
engine::Payload Stage3Row()
{
    return AfterPush(ID::Event_Stage_Tutorial,
                     engine::Payload(Table_Manager::Instance().GetData<Table_Stage>(
                         TutorialController_Lobby::TutorialStage3ID)));
}

// Makes a new packet for each touch, for stage 90002 with team index 0. The index is set while the
// pointer still has the concrete type; after that it is passed on as Packet_Base.
engine::Payload Stage3Start()
{
    auto start = std::make_shared<Network::Packet_StageStart>(TutorialController_Lobby::TutorialStage3ID);
    start->RequestData()->team_index = 0;
    return engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(start)));
}

// The braces matter: {4} is a list with the single element 4, while (4) would make a list of four
// zeros.
engine::Payload GachaForce()
{
    return engine::Payload(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4}));
}

engine::Payload MainStoryFilter()
{
    return AfterPush(ID::Event_Story_FilterChange, engine::Payload(UIStoryFilter::Main));
}

// Window names of the table.
constexpr char UITeam_Main[] = "UITeam_Main";
constexpr char UIWorld[] = "UIWorld";
constexpr char UIGacha[] = "UIGacha";
constexpr char UILobby_Change_01[] = "UILobby_Change_01";
constexpr char UIUserInfo[] = "UIUserInfo";
constexpr char UIPvP_SeasonBuff[] = "UIPvP_SeasonBuff";
constexpr char UIHelp[] = "UIHelp";
constexpr char UICharacterInfo_ReinforceCount[] = "UICharacterInfo_ReinforceCount";
constexpr char UIRankBoard[] = "UIRankBoard";
constexpr char UIStage[] = "UIStage";
constexpr char UIStory[] = "UIStory";
constexpr char UIUserInfo_ChangeNamePopUp[] = "UIUserInfo_ChangeNamePopUp";
constexpr char UISearchRewardLobby[] = "UISearchRewardLobby";
constexpr char UICharacterManagement[] = "UICharacterManagement";

// Values for Action::atOnce. Now goes through SendMessageImmediate and is handled before the call
// returns; Posted goes through SendMessage and arrives later, after what was sent at once.
constexpr bool Now = true;
constexpr bool Posted = false;

// Takes the payload maker itself, not a payload. It runs in Act, so building the table creates no
// packet and reads no table row.
Action Post(ID id, engine::Payload (*payload)() = &None)
{
    return Action{id, Posted, payload};
}

Action Send(ID id, engine::Payload (*payload)() = &None)
{
    return Action{id, Now, payload};
}

using N = Type_Navigation;

// Act stops at the first row that fits, so a second row with the same key and moment would never
// run. The same key under different moments is fine: gacha_play has a touch row and a start row.
std::vector<KeyRow> BuildKeyTable()
{
    std::vector<KeyRow> rows;
    // KeyRow keeps only a view of the key. The keys here are string literals, which live as long
    // as the program; a key put together in a temporary std::string would leave the view dangling.
    const auto touch = [&rows](std::string_view key, std::vector<Action> actions) {
        rows.push_back(KeyRow{key, Moment::Touch, std::move(actions)});
    };
    const auto start = [&rows](std::string_view key, std::vector<Action> actions) {
        rows.push_back(KeyRow{key, Moment::Start, std::move(actions)});
    };

    // Touch keys ----------------------------------------------------------------------------
    for (std::string_view key : {"rebirth_3", "search_14", "account_10", "team_back", "guildraid_16", "guildraid_12",
                                 "3vs3pvp_8", "contentshard_3", "account_9", "gacha_back"})
        touch(key, {Post(ID::Call_UI_Pop)});
    // These two close their screen within the touch itself, unlike the group above, whose pop is
    // posted.
    for (std::string_view key : {"guildraid_9", "areaoftower_6"})
        touch(key, {Send(ID::Call_UI_Pop)});
    for (std::string_view key : {"to_grind_1", "achievement_1", "gacha_1"})
        touch(key, {Post(ID::Call_MegaMenu_Show)});
    touch("team_ui", {Post(ID::Call_UI_Push, &Window<UITeam_Main>)});
    touch("world_ui", {Post(ID::Call_UI_Push, &Window<UIWorld>)});
    touch("gacha_ui", {Post(ID::Call_UI_Push, &Window<UIGacha>)});
    touch("account_11", {Post(ID::Call_UI_Push_Popup, &Window<UILobby_Change_01>)});
    touch("account_1", {Post(ID::Call_UI_Push_Popup, &Window<UIUserInfo>)});
    touch("pvp_seasonbuff", {Send(ID::Call_UI_Push_Popup, &Window<UIPvP_SeasonBuff>)});
    touch("pvp_enter", {Post(ID::Call_Navigation_Goto, &Navigation<N::PvP>)});
    touch("to_production_1", {Post(ID::Call_Navigation_Goto, &Navigation<N::TavrinProduction>)});
    touch("dailydungeon_1", {Post(ID::Call_Navigation_Goto, &Navigation<N::World_Dungeon>)});
    touch("to_grind_2", {Post(ID::Call_Navigation_Goto, &Navigation<N::Research>)});
    touch("achievement_7", {Post(ID::Call_Navigation_Goto, &Navigation<N::Achievement>)});
    touch("areaoftower_1", {Post(ID::Call_Navigation_Goto, &Navigation<N::World_Tower_Lobby>)});
    touch("gacha_7", {Post(ID::Call_Navigation_Goto, &Navigation<N::Gacha>)});
    touch("gacha_2", {Post(ID::Call_Navigation_Goto, &Navigation<N::Bag>)});
    touch("search_2", {Post(ID::Call_Tutorial_Search_SelectErica)});
    touch("search_3", {Post(ID::Call_Tutorial_Search_SelectEricaNext)});
    touch("search_5", {Post(ID::Call_Tutorial_Search_Unselect)});
    touch("search_9", {Post(ID::Call_Tutorial_Search_Complete)});
    touch("search_10", {Post(ID::Call_Popup_HideLastPopup), Post(ID::Event_Popup_CloseRewardDialog),
                        Post(ID::Call_UI_Tutorial_MoveToLobbyCanvas)});
    // A push and the message that follows it use the same way of sending: both at once here, both
    // posted for trans_2. If only the second were sent at once, it would overtake the push.
    touch("search_17", {Send(ID::Call_UI_Push_Popup, &Window<UIHelp>), Send(ID::Call_UI_MessageAfterPush, &HelpTab<22>)});
    touch("trans_2", {Post(ID::Call_UI_Push_Popup, &Window<UIHelp>), Post(ID::Call_UI_MessageAfterPush, &HelpTab<42>)});
    touch("trans_1", {Post(ID::Event_Workshop_ChangedTap, &Boxed<UIWorkshopTap, UIWorkshopTap::Trans>)});
    touch("story_play_1", {Post(ID::Call_Tutorial_Story_FirstChapter)});
    touch("story_play_2", {Post(ID::Call_Tutorial_Story_PlayStory)});
    // The controller listens to this event as well. It moves a step on only when the running start
    // key is to_tavrin_levelup.
    touch("to_tavrin_levelup_3", {Post(ID::Event_CharacterInfo_ChangedTap, &Boxed<UICharacterInfoTap, UICharacterInfoTap::Level>)});
    touch("rebirth_1", {Post(ID::Event_CharacterInfo_ChangedTap, &Boxed<UICharacterInfoTap, UICharacterInfoTap::Rebirth>),
                        Post(ID::Call_Help_Index_Change, &Int<18>)});
    touch("rebirth_2", {Post(ID::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth)});
    touch("use_potion", {Post(ID::Call_Tutorial_UserPotion)});
    touch("to_equipment1", {Post(ID::Call_Tutorial_Equipment_ShowEnhance)});
    touch("to_equipment2", {Send(ID::Event_CharacterInfo_Equipment_OnAutoModeEnhance),
                            Send(ID::Call_UI_Push_Popup, &Window<UICharacterInfo_ReinforceCount>)});
    touch("account_14", {Post(ID::Event_LobbyChange_ChagedTap, &Boxed<UILobbyChangeTap::Tap, UILobbyChangeTap::Tap::BackGround>)});
    touch("account_15", {Post(ID::Event_LobbyChange_ChagedTap, &Boxed<UILobbyChangeTap::Tap, UILobbyChangeTap::Tap::Music>)});
    touch("account_7", {Post(ID::Call_UI_Push_Popup, &Window<UIRankBoard>), Post(ID::Call_UI_MessageAfterPush, &RankBoardPacket)});
    touch("team_selection", {Post(ID::Call_Tutorial_SelectCharacter, &Int<3>)});
    touch("team_placement", {Post(ID::Call_Tutorial_SetPlacement)});
    touch("team_formation", {Post(ID::Event_Team_SelectionTap, &Boxed<UITeamTap::Tap, UITeamTap::Tap::FormationSetting>)});
    touch("house_1", {Post(ID::Event_Workshop_Affiliation_Click_Tap, &Boxed<Type_Affiliation, Type_Affiliation::Volkslock>)});
    touch("house_2", {Post(ID::Event_Workshop_Affiliation_Click_Tap, &Boxed<Type_Affiliation, Type_Affiliation::Rosemary>)});
    touch("house_3", {Post(ID::Call_Tutorial_AffiliationRune)});
    touch("production_1", {Post(ID::Call_Tutorial_Recruit_Slot1)});
    touch("production_2", {Post(ID::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, &Int<4>)});
    touch("production_3", {Post(ID::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, &Int<1>)});
    touch("production_4", {Post(ID::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, &Int<2>)});
    touch("production_5", {Post(ID::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, &Int<3>)});
    touch("production_6", {Post(ID::Event_Workshop_ValkyrieProduction_Click_Product)});
    touch("production_7", {Post(ID::Call_Tutorial_Recruit_Slot2)});
    touch("production_9", {Post(ID::Event_Workshop_ValkyrieProduction_Click_RecentHistory)});
    touch("gacha_4", {Post(ID::Event_Bag_TypeChange, &Boxed<UIBag_ListSlot::TabType, UIBag_ListSlot::TabType::Use>)});
    touch("gacha_5", {Post(ID::Call_Tutorial_SelectionGachaTicket)});
    touch("gacha_6", {Post(ID::Event_Bag_NaviTag_Change, &Boxed<UIBag_SelectedItem::NaviTag, UIBag_SelectedItem::NaviTag::Use>)});
    touch("gacha_8", {Post(ID::Call_Tutorial_PlayGacha, &Int<TutorialController_Lobby::TutorialGachaTableID>),
                      Post(ID::Call_UI_Pop_Tutorial)});
    touch("gacha_play", {Post(ID::Call_Gacha_Force, &GachaForce)});
    // The stage screen is pushed first and then receives the row of stage 90002 as its delivery.
    touch("local_ui", {Post(ID::Call_UI_Push, &Window<UIStage>), Post(ID::Call_UI_MessageAfterPush, &Stage3Row)});
    touch("stage_ui", {Post(ID::Event_Stage_Tutorial_Info)});
    touch("stage_battlebutton", {Post(ID::Request_Net_Packet, &Stage3Start)});
    touch("3vs3pvp_3", {Post(ID::Call_Tutorial_ToPvP3vs3Team)});
    touch("3vs3pvp_9", {Send(ID::Event_PvP3vs3_Click_Fight, &Int<0>)});
    // Keys begin with 3vs3pvp in some rows and 3v3pvp in others. Comparison is exact, so each
    // spelling has to stay as the step rows have it.
    touch("3v3pvp_drag1", {Send(ID::Call_Tutorial_PvP3vs3Drag1)});
    touch("3v3pvp_drag2", {Send(ID::Call_Tutorial_PvP3vs3Drag2)});
    // The daily dungeon's tab travels as its number, as the sweep button reads it.
    touch("dailydungeon_2", {Post(ID::Event_AstroneDungeon_ChangedTap, &Int<3>)});
    touch("dailydungeon_3", {Post(ID::Event_ReadyBattle_StartBattle)});
    touch("contentshard_1", {Post(ID::Event_Stage_Filter, &Boxed<Type_Stage, Type_Stage::Expert>)});
    touch("contentshard_2", {Post(ID::Call_Tutorial_ContentsHard)});
    touch("areaoftower_3", {Post(ID::Call_Tutorial_NewTower_EnterPopup)});
    touch("areaoftower_4", {Post(ID::Call_Tutorial_NewTower_LockTower)});
    touch("areaoftower_5", {Send(ID::Call_Tutorial_NewTower_Enter)});
    touch("guildraid_7", {Post(ID::Call_Tutorial_GuildRaid_RewardPopup)});
    // The guild reward window's "all guild" tab, by its number.
    touch("guildraid_8", {Post(ID::Event_Click_Button_RaidRewardTap, &Int<2>)});
    touch("guildraid_10", {Post(ID::Call_Tutorial_GuildRaid_ReadyEnterButton)});
    touch("guildraid_14", {Post(ID::Call_Tutorial_GuildRaid_BuffPopup)});

    // Start keys ----------------------------------------------------------------------------
    start("contentshard_ready", {Post(ID::Event_Stage_Filter, &Boxed<Type_Stage, Type_Stage::Beginner>)});
    start("to_tavrin", {Post(ID::Call_Tutorial_ToTavrin)});
    // The order of arrival differs from the order written here. The two messages sent at once go
    // out within the call, the next step first and then the unlock, and the posted date request
    // follows in the next frame.
    start("maze_season_check",
          {Post(ID::Request_MazeSeason_DateInfo), Send(ID::Call_Tutorial_Next), Send(ID::Call_InputEvent_Unlock)});
    start("search_complete", {Post(ID::Call_Tutorial_Search_ChangeCompleteState)});
    start("guildinfo", {Post(ID::Call_Tutorial_Guild_ShowInfo)});
    // This key also has a Shown row below: its start sets the story screen, and in a content
    // tutorial the next screen shown moves the step on. to_tavrin, guildinfo, search_start,
    // search_open, search_reward and to_tavrin_management work in the same two halves.
    start("to_story", {Post(ID::Call_MegaMenu_Hide), Post(ID::Call_UI_Set, &Window<UIStory>),
                       Post(ID::Call_UI_MessageAfterPush, &MainStoryFilter)});
    start("search_start", {Post(ID::Call_Tutorial_Search_Start)});
    // There is no Shown row for this key, so the popup's appearance alone does not finish the
    // step; OnMessage waits for Event_Tutorial_NameChangeEnd.
    start("to_nameinput", {Post(ID::Call_UI_Push_Popup, &Window<UIUserInfo_ChangeNamePopUp>)});
    start("gacha_play", {Post(ID::Call_InputEvent_Unlock)});
    start("to_tavrin_levelup", {Post(ID::Call_Navigation_Goto, &Navigation<N::TavrinManagement_Info_Level>)});
    start("search_open", {Post(ID::Call_Tutorial_Search_Enter)});
    start("search_reward", {Post(ID::Call_UI_Push, &Window<UISearchRewardLobby>)});
    start("to_tavrin_management", {Post(ID::Call_MegaMenu_Hide), Post(ID::Call_UI_Set, &Window<UICharacterManagement>)});

    // Start keys of content tutorials that any screen's showing moves on ---------------------
    for (std::string_view key :
         {"to_3v3pvp_team", "to_tavrin", "to_lobbychange", "to_3v3pvp_ready", "to_production", "to_grind",
          "dailydungeon_ready", "guildinfo", "to_story", "to_account_rank", "show_equipment2", "show_equipment1",
          "to_achievement", "to_account", "search_start", "show_production_latestlist", "search_open",
          "search_reward", "pvp_enter_complete", "tower_ready", "to_tavrin_management"})
        rows.push_back(KeyRow{key, Moment::Shown, {Send(ID::Call_Tutorial_Next)}});
    // 85 touch, 13 start and 21 shown rows, 119 in all. The test compares this total with its own
    // list, so a new key needs an entry there too.
    return rows;
}

bool Playing()
{
    return TutorialDataManager::Instance().IsTutorialPlay;
}

} // namespace tutorial_keys

// The table is built on the first call and then stays unchanged, so references to its rows remain
// valid for the rest of the run.
const std::vector<KeyRow>& TutorialController_Lobby::KeyTable()
{
    static const std::vector<KeyRow> table = tutorial_keys::BuildKeyTable();
    return table;
}

bool TutorialController_Lobby::IsFirstPlayScreen(std::string_view window)
{
    // The size has to equal the number of names. With a larger one the spare entries would be
    // empty views, and an empty window name would count as a first-play screen.
    static constexpr std::array<std::string_view, 6> Screens = {"UIGacha", "UITeam_Main",    "UIWorld",
                                                                "UIStage", "UIStage_Ready", "UIBag"};
    return std::find(Screens.begin(), Screens.end(), window) != Screens.end();
}

// The ids registered here are the same eight that OnMessage switches on. A new case there needs
// its id here as well, or it will not be reached.
void TutorialController_Lobby::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Event_Tutorial_OnClick_Touch, ID::Event_Tutorial_Press_Touch,
                  ID::Event_UI_Show, ID::Call_Popup_ShowDialog_Reward, ID::Event_Tutorial_NameChangeEnd,
                  ID::Event_CharacterInfo_ChangedTap, ID::Call_Tutorial_NewTower_EnterTower})
        AddListener(id);
}

// The view points into the row held by TutorialDataManager, so compare it at once and do not keep
// it. Without a running step it is empty and equals none of the keys it is compared with.
std::string_view TutorialController_Lobby::CurrentStartKey()
{
    const auto& row = TutorialDataManager::Instance().CurrentTutorial;
    // Both branches are views on purpose. Mixing the string with a literal would create a
    // temporary std::string, and the returned view would outlive it.
    return row ? std::string_view(row->start_event_key) : std::string_view();
}

void TutorialController_Lobby::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    // The base class gets every message, also while no tutorial plays, so this call stays ahead of
    // the check.
    MessageListener::OnMessage(msgID, sender, data);
    // An announcement that arrives while nothing plays is dropped here and not stored, so a later
    // touch does not act on it.
    if (!tutorial_keys::Playing())
        return;
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
    {
        // A payload is matched by its exact type, and a row may be sent as a pointer to const or
        // to non-const. Both forms are tried, and either ends up as a pointer to const.
        auto row = data.As<const Table_Tutorial>();
        if (!row)
            row = data.As<Table_Tutorial>();
        if (!row)
            break;
        // Stored before its start key acts, because messages sent at once can lead back into this
        // method, and they should meet the new step.
        _currentTutorial = std::move(row);
        Act(Moment::Start, _currentTutorial->start_event_key);
        break;
    }
    // A click and a press do the same. The key comes from the step announced last, not from
    // TutorialDataManager.
    case ID::Event_Tutorial_OnClick_Touch:
    case ID::Event_Tutorial_Press_Touch:
        if (_currentTutorial) // a touch before any step has been announced is ignored
            Act(Moment::Touch, _currentTutorial->touch_event_key);
        break;
    case ID::Event_UI_Show:
        if (const std::string* window = data.As<std::string>())
            OnScreenShown(*window);
        break;
    case ID::Call_Popup_ShowDialog_Reward:
        // This start key has no row in the table; the reward dialog is what the step waits for.
        // The canvas message goes out at once and the move to the next step is posted, so the
        // canvas message comes first.
        if (CurrentStartKey() == "search_complete_reward")
        {
            SendMessageImmediate(ID::Call_UI_Tutorial_MoveToGlobalCanvas);
            SendMessage(ID::Call_Tutorial_Next);
        }
        break;
    case ID::Event_Tutorial_NameChangeEnd:
        if (CurrentStartKey() == "to_nameinput")
            SendMessage(ID::Call_Tutorial_Next);
        break;
    case ID::Event_CharacterInfo_ChangedTap:
        if (CurrentStartKey() == "to_tavrin_levelup")
            SendMessage(ID::Call_Tutorial_Next);
        break;
    case ID::Call_Tutorial_NewTower_EnterTower:
        // areaoftower_start has no table row either, so entering the tower is the event that moves
        // this step on here.
        if (CurrentStartKey() == "areaoftower_start")
            SendMessage(ID::Call_Tutorial_Next);
        break;
    default: break;
    }
}

// Runs the messages of the one row that has this moment and key. An empty or unknown key matches
// no row, and the call ends without sending.
void TutorialController_Lobby::Act(Moment moment, std::string_view key)
{
    for (const KeyRow& row : KeyTable())
    {
        if (row.moment != moment || row.key != key)
            continue;
        for (const Action& action : row.actions)
        {
            // The payload is made here, anew for each action. Messages sent at once are fully
            // handled before the loop goes on to the next action.
            if (action.atOnce)
                SendMessageImmediate(action.id, action.payload());
            else
                SendMessage(action.id, action.payload());
        }
        // Leaving after the first match also keeps key from being read again. A message sent at
        // once can bring a new announcement that replaces the stored row, and key may be a view
        // into the old one.
        return;
    }
}

void TutorialController_Lobby::OnScreenShown(const std::string& window)
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The mark swallows a single showing: it is removed and nothing moves on. The check comes
    // before the group is looked at, so it holds for every group, and other windows leave the mark
    // in place.
    if (window == "UIStage_Ready" && store.ContainsKey(UIStateInfoManager::Key::TutorialReady_AchievementAndMission))
    {
        store.Remove(UIStateInfoManager::Key::TutorialReady_AchievementAndMission);
        return;
    }
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    // For groups below End only the window name counts. With group 3 and the start key to_story,
    // UIBag moves the step on and UIShop does not. The return keeps these groups away from the
    // Shown rows.
    if (tutorials.CurrentTutorialID < static_cast<int32_t>(TutorialDataManager::ID_FirstTutorial::End))
    {
        if (IsFirstPlayScreen(window))
            SendMessageImmediate(ID::Call_Tutorial_Next);
        return;
    }
    if (!tutorials.CurrentTutorial)
        return;
    // For content tutorials the window name no longer matters: the running start key decides, and
    // a key without a Shown row ignores the showing.
    Act(Moment::Shown, tutorials.CurrentTutorial->start_event_key);
}
