// The lobby's tutorial keys: every touch, start and screen-shown key against what it must send,
// and the screen-shown rules of the first-play and the content tutorials.

#include "lobby/TutorialController_Lobby.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/MessageController.h"
#include "core/Msg_DeliveryData.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Navigation.h"
#include "core/Type_Stage.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "lobby/UILobbyChangeTap.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_StageStart.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tutorial.h"
#include "team/UITeamTap.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBag_SelectedItem.h"

namespace
{

using M = MessageID;
using Moment = TutorialController_Lobby::Moment;

/// A payload as text: "" none, a string, a number (enumerations by their number), a list
/// "[..]", a delivery "after(Message=..)", a stage row "stage N", a packet by kind.
std::string DescribeSent(const engine::Payload& data)
{
    // Comes first so that a message without a payload reads as its name and a bare equals sign,
    // for example Call_UI_Pop=.
    if (data.IsEmpty())
        return "";
    if (const auto* text = data.As<std::string>())
        return *text;
    if (const auto* number = data.As<int32_t>())
        return std::to_string(*number);
    // Enumerations get a word in front of their number. A tab sent as int32_t reads 2 and one sent
    // as its enumeration reads info tab 2, so a payload of the wrong type fails the comparison
    // even when the number is right.
    if (const auto* v = data.As<Type_Navigation>())
        return fmt::format("nav {}", static_cast<int>(*v));
    if (const auto* v = data.As<UICharacterInfoTap>())
        return fmt::format("info tab {}", static_cast<int>(*v));
    if (const auto* v = data.As<UIWorkshopTap>())
        return fmt::format("workshop tab {}", static_cast<int>(*v));
    if (const auto* v = data.As<UILobbyChangeTap::Tap>())
        return fmt::format("lobby change tab {}", static_cast<int>(*v));
    if (const auto* v = data.As<UITeamTap::Tap>())
        return fmt::format("team tab {}", static_cast<int>(*v));
    if (const auto* v = data.As<Type_Affiliation>())
        return fmt::format("house {}", static_cast<int>(*v));
    if (const auto* v = data.As<UIBag_ListSlot::TabType>())
        return fmt::format("bag tab {}", static_cast<int>(*v));
    if (const auto* v = data.As<UIBag_SelectedItem::NaviTag>())
        return fmt::format("bag tag {}", static_cast<int>(*v));
    if (const auto* v = data.As<Type_Stage>())
        return fmt::format("stage type {}", static_cast<int>(*v));
    if (const auto* v = data.As<UIStoryFilter>())
        return fmt::format("story filter {}", static_cast<int>(*v));
    // A list keeps its brackets, so the forced gacha's list reads [4] and cannot be taken for the
    // plain number 4.
    if (const auto list = data.As<std::vector<int32_t>>())
        return fmt::format("[{}]", fmt::join(*list, ","));
    // The delivered payload is described by the same function, so help tab 22 becomes
    // after(Event_Help_Tab_Change=22).
    if (const auto delivery = data.As<Msg_DeliveryData>())
        return fmt::format("after({}={})", EnumToString(delivery->SendMessageID), DescribeSent(delivery->SendMessageData));
    // Shows the row's id, so a lookup of another stage gives a different text.
    if (const auto row = data.As<const Table_Stage>())
        return fmt::format("stage {}", row->id);
    // Packets travel as pointers to Packet_Base, and the casts below find the concrete kind. A
    // packet of neither kind falls through to the question mark.
    if (const auto packet = data.As<Network::Packet_Base>())
    {
        // Both the stage and the team are part of the text: StageStart(90002,0) is stage 90002
        // with team index 0.
        if (const auto start = std::dynamic_pointer_cast<Network::Packet_StageStart>(packet))
            return fmt::format("StageStart({},{})", start->StageId, start->RequestData()->team_index);
        if (std::dynamic_pointer_cast<Network::Packet_Achievements>(packet))
            return "Achievements";
    }
    // A payload of an unexpected type gets a visible text of its own, so it cannot pass for an
    // empty one.
    return "?";
}

/// What a key must send: messages "Name=payload" in order, "!" before a name sent at once.
struct SentKeyCase
{
    // Decides how the test uses the key: as the touch key of an announced step, as the start key
    // that is announced, or as the start key that is already running when a screen shows.
    Moment moment;
    const char* key;
    // Listed in order of arrival, so messages sent at once stand before posted ones whatever their
    // order in the key table.
    std::vector<std::string> sent;
};

// Nothing follows the equals sign because the payload is empty. The rows that pop at once put the
// exclamation mark in front themselves.
const std::string PopSent = "Call_UI_Pop=";
// The form in which a shown screen moves a step on, sent at once. The steps that wait for a
// screen's own event post the same message, and their cases spell it without the mark.
const std::string NextSent = "!Call_Tutorial_Next=";

// A second list of the keys, written out by hand and not derived from KeyTable, so that a slip in
// the table shows up as a difference. Enumerations appear as plain numbers, which also pins their
// values: renumbering one makes its rows fail.
std::vector<SentKeyCase> ExpectedKeyTable()
{
    std::vector<SentKeyCase> t;
    const auto touch = [&t](const char* key, std::vector<std::string> sent) {
        t.push_back({Moment::Touch, key, std::move(sent)});
    };
    const auto start = [&t](const char* key, std::vector<std::string> sent) {
        t.push_back({Moment::Start, key, std::move(sent)});
    };
    for (const char* key : {"rebirth_3", "search_14", "account_10", "team_back", "guildraid_16", "guildraid_12",
                            "3vs3pvp_8", "contentshard_3", "account_9", "gacha_back"})
        touch(key, {PopSent});
    for (const char* key : {"guildraid_9", "areaoftower_6"})
        touch(key, {"!" + PopSent});
    for (const char* key : {"to_grind_1", "achievement_1", "gacha_1"})
        touch(key, {"Call_MegaMenu_Show="});
    touch("team_ui", {"Call_UI_Push=UITeam_Main"});
    touch("world_ui", {"Call_UI_Push=UIWorld"});
    touch("gacha_ui", {"Call_UI_Push=UIGacha"});
    touch("account_11", {"Call_UI_Push_Popup=UILobby_Change_01"});
    touch("account_1", {"Call_UI_Push_Popup=UIUserInfo"});
    touch("pvp_seasonbuff", {"!Call_UI_Push_Popup=UIPvP_SeasonBuff"});
    // The targets are the numbers of Type_Navigation, so pvp_enter has to arrive as nav 55.
    const std::pair<const char*, int> navigations[] = {{"pvp_enter", 55}, {"to_production_1", 21},
                                                       {"dailydungeon_1", 47}, {"to_grind_2", 26},
                                                       {"achievement_7", 35}, {"areaoftower_1", 46},
                                                       {"gacha_7", 22}, {"gacha_2", 34}};
    for (const auto& [key, target] : navigations)
        touch(key, {fmt::format("Call_Navigation_Goto=nav {}", target)});
    touch("search_2", {"Call_Tutorial_Search_SelectErica="});
    touch("search_3", {"Call_Tutorial_Search_SelectEricaNext="});
    touch("search_5", {"Call_Tutorial_Search_Unselect="});
    touch("search_9", {"Call_Tutorial_Search_Complete="});
    touch("search_10", {"Call_Popup_HideLastPopup=", "Event_Popup_CloseRewardDialog=",
                        "Call_UI_Tutorial_MoveToLobbyCanvas="});
    // Both messages carry the mark. trans_2 below has the same pair without it, since there both
    // are posted.
    touch("search_17", {"!Call_UI_Push_Popup=UIHelp", "!Call_UI_MessageAfterPush=after(Event_Help_Tab_Change=22)"});
    touch("trans_2", {"Call_UI_Push_Popup=UIHelp", "Call_UI_MessageAfterPush=after(Event_Help_Tab_Change=42)"});
    touch("trans_1", {"Event_Workshop_ChangedTap=workshop tab 4"});
    touch("story_play_1", {"Call_Tutorial_Story_FirstChapter="});
    touch("story_play_2", {"Call_Tutorial_Story_PlayStory="});
    touch("to_tavrin_levelup_3", {"Event_CharacterInfo_ChangedTap=info tab 2"});
    touch("rebirth_1", {"Event_CharacterInfo_ChangedTap=info tab 6", "Call_Help_Index_Change=18"});
    touch("rebirth_2", {"Event_CharacterInfo_Updage_Tutorial_Click_Rebirth="});
    touch("use_potion", {"Call_Tutorial_UserPotion="});
    touch("to_equipment1", {"Call_Tutorial_Equipment_ShowEnhance="});
    touch("to_equipment2", {"!Event_CharacterInfo_Equipment_OnAutoModeEnhance=",
                            "!Call_UI_Push_Popup=UICharacterInfo_ReinforceCount"});
    touch("account_14", {"Event_LobbyChange_ChagedTap=lobby change tab 2"});
    touch("account_15", {"Event_LobbyChange_ChagedTap=lobby change tab 3"});
    touch("account_7", {"Call_UI_Push_Popup=UIRankBoard", "Call_UI_MessageAfterPush=after(Request_Net_Packet=Achievements)"});
    touch("team_selection", {"Call_Tutorial_SelectCharacter=3"});
    touch("team_placement", {"Call_Tutorial_SetPlacement="});
    touch("team_formation", {"Event_Team_SelectionTap=team tab 2"});
    // The number in the key is not the number of the house: house_1 expects house 2 and house_2
    // expects house 1. This is not a mix-up of the two rows.
    touch("house_1", {"Event_Workshop_Affiliation_Click_Tap=house 2"});
    touch("house_2", {"Event_Workshop_Affiliation_Click_Tap=house 1"});
    touch("house_3", {"Call_Tutorial_AffiliationRune="});
    touch("production_1", {"Call_Tutorial_Recruit_Slot1="});
    touch("production_2", {"Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation=4"});
    // The material is the key's number minus two: material 1 belongs to production_3, 2 to
    // production_4 and 3 to production_5.
    for (int material : {1, 2, 3})
        t.push_back({Moment::Touch, material == 1 ? "production_3" : material == 2 ? "production_4" : "production_5",
                     {fmt::format("Event_Workshop_ValkyrieProduction_Click_SelectedMaterial={}", material)}});
    touch("production_6", {"Event_Workshop_ValkyrieProduction_Click_Product="});
    touch("production_7", {"Call_Tutorial_Recruit_Slot2="});
    touch("production_9", {"Event_Workshop_ValkyrieProduction_Click_RecentHistory="});
    touch("gacha_4", {"Event_Bag_TypeChange=bag tab 1"});
    touch("gacha_5", {"Call_Tutorial_SelectionGachaTicket="});
    touch("gacha_6", {"Event_Bag_NaviTag_Change=bag tag 1"});
    touch("gacha_8", {"Call_Tutorial_PlayGacha=18", "Call_UI_Pop_Tutorial="});
    touch("gacha_play", {"Call_Gacha_Force=[4]"});
    // The delivery holds the stage row itself, which is why the fixture loads a stage table with
    // the id 90002.
    touch("local_ui", {"Call_UI_Push=UIStage", "Call_UI_MessageAfterPush=after(Event_Stage_Tutorial=stage 90002)"});
    touch("stage_ui", {"Event_Stage_Tutorial_Info="});
    touch("stage_battlebutton", {"Request_Net_Packet=StageStart(90002,0)"});
    touch("3vs3pvp_3", {"Call_Tutorial_ToPvP3vs3Team="});
    touch("3vs3pvp_9", {"!Event_PvP3vs3_Click_Fight=0"});
    touch("3v3pvp_drag1", {"!Call_Tutorial_PvP3vs3Drag1="});
    touch("3v3pvp_drag2", {"!Call_Tutorial_PvP3vs3Drag2="});
    touch("dailydungeon_2", {"Event_AstroneDungeon_ChangedTap=3"});
    touch("dailydungeon_3", {"Event_ReadyBattle_StartBattle="});
    touch("contentshard_1", {"Event_Stage_Filter=stage type 3"});
    touch("contentshard_2", {"Call_Tutorial_ContentsHard="});
    touch("areaoftower_3", {"Call_Tutorial_NewTower_EnterPopup="});
    touch("areaoftower_4", {"Call_Tutorial_NewTower_LockTower="});
    touch("areaoftower_5", {"!Call_Tutorial_NewTower_Enter="});
    touch("guildraid_7", {"Call_Tutorial_GuildRaid_RewardPopup="});
    touch("guildraid_8", {"Event_Click_Button_RaidRewardTap=2"});
    touch("guildraid_10", {"Call_Tutorial_GuildRaid_ReadyEnterButton="});
    touch("guildraid_14", {"Call_Tutorial_GuildRaid_BuffPopup="});

    // Goes with contentshard_1 above: the step's start expects stage type 2 and the touch expects
    // stage type 3.
    start("contentshard_ready", {"Event_Stage_Filter=stage type 2"});
    start("to_tavrin", {"Call_Tutorial_ToTavrin="});
    // The step moves on and unlocks within the frame; the dates' request follows.
    start("maze_season_check", {NextSent, "!Call_InputEvent_Unlock=", "Request_MazeSeason_DateInfo="});
    start("search_complete", {"Call_Tutorial_Search_ChangeCompleteState="});
    start("guildinfo", {"Call_Tutorial_Guild_ShowInfo="});
    // Three posted messages arrive in the order they are written in the table, so the filter's
    // delivery comes after the screen has been set.
    start("to_story", {"Call_MegaMenu_Hide=", "Call_UI_Set=UIStory",
                       "Call_UI_MessageAfterPush=after(Event_Story_FilterChange=story filter 0)"});
    start("search_start", {"Call_Tutorial_Search_Start="});
    start("to_nameinput", {"Call_UI_Push_Popup=UIUserInfo_ChangeNamePopUp"});
    start("gacha_play", {"Call_InputEvent_Unlock="});
    start("to_tavrin_levelup", {"Call_Navigation_Goto=nav 14"});
    start("search_open", {"Call_Tutorial_Search_Enter="});
    start("search_reward", {"Call_UI_Push=UISearchRewardLobby"});
    start("to_tavrin_management", {"Call_MegaMenu_Hide=", "Call_UI_Set=UICharacterManagement"});

    // These keys share one result, the next step sent at once. Several of them, such as to_story,
    // also have a start case above; the moment keeps the two apart.
    for (const char* key : {"to_3v3pvp_team", "to_tavrin", "to_lobbychange", "to_3v3pvp_ready", "to_production",
                            "to_grind", "dailydungeon_ready", "guildinfo", "to_story", "to_account_rank",
                            "show_equipment2", "show_equipment1", "to_achievement", "to_account", "search_start",
                            "show_production_latestlist", "search_open", "search_reward", "pvp_enter_complete",
                            "tower_ready", "to_tavrin_management"})
        t.push_back({Moment::Shown, key, {NextSent}});
    return t;
}

// Puts a message controller, a recorder and the controller under test on one object. The tests set
// the tutorial state in the shared managers, send a trigger and compare the recorded messages as
// text. The managers outlive a single test, so the constructor and the destructor clear what a
// test may have left in them.
class LobbyKeysTest : public engine::testing::EngineTest
{
protected:
    LobbyKeysTest()
    {
        // Row 1 has empty keys and serves as a pattern: each test copies it and fills in the keys
        // it needs.
        tables.Set<Table_Tutorial>("id,tutorial_type,tutorial_id,start_event_key,touch_event_key\n1,1,3,,\n");
        tables.Set<Table_Stage>("id\n90002\n");
        tables.Load();
        UIStateInfoManager::Instance().Clear();
        root = engine::GameObject::Create("LobbyScene");
        root->AddComponent<MessageController>();
        // The recorder listens to every message except the four triggers named here, so what it
        // holds is the controller's answer and not the question. The triggers of the screen events
        // are not left out, and their test removes them itself.
        std::vector<MessageID> ids;
        for (const auto& [id, name] : EnumEntries<MessageID>())
            if (id != M::Event_Tutorial_CurrentInfo && id != M::Event_Tutorial_OnClick_Touch &&
                id != M::Event_Tutorial_Press_Touch && id != M::Event_UI_Show)
                ids.push_back(id);
        recorder = root->AddComponent<BusRecorder>(ids);
        controller = root->AddComponent<TutorialController_Lobby>();
        RunFrames(1);
        // Each test begins with group 3 playing, which is one of the first-play groups.
        Play(3);
    }
    ~LobbyKeysTest() override
    {
        // Without this reset the next test would begin with a tutorial playing and with a step
        // left from this one.
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        tutorials.IsTutorialPlay = false;
        tutorials.CurrentTutorial = nullptr;
        tutorials.CurrentTutorialID = 0;
        UIStateInfoManager::Instance().Clear();
    }

    // Sets only the flag and the group. The current step stays as it was, so a test that depends
    // on a start key has to set the step as well.
    static void Play(int32_t group, bool playing = true)
    {
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        tutorials.IsTutorialPlay = playing;
        tutorials.CurrentTutorialID = group;
    }
    /// A step with these keys, current in the model and announced.
    void Announce(const std::string& startKey, const std::string& touchKey = {})
    {
        // Works on a copy because the loaded row is shared; writing the keys into it would carry
        // them over to later cases.
        auto row = std::make_shared<Table_Tutorial>(*Table_Manager::Instance().GetData<Table_Tutorial>(1));
        row->start_event_key = startKey;
        row->touch_event_key = touchKey;
        // The step goes to both places the controller reads: the model for start keys checked on
        // events and showings, and the announcement for start and touch actions.
        TutorialDataManager::Instance().CurrentTutorial = row;
        MessageManager::SendMessageImmediate(M::Event_Tutorial_CurrentInfo,
                                             engine::Payload(std::shared_ptr<const Table_Tutorial>(row)));
    }
    /// Sends `trigger` at once and lists what followed: at-once messages first ("!"), then
    /// what was posted for the next frame.
    std::vector<std::string> Sent(const std::function<void()>& trigger)
    {
        // Clearing first drops whatever the preparation sent, such as messages set off by an
        // Announce made before this call.
        recorder->Clear();
        trigger();
        std::vector<std::string> out;
        // The count is taken before the frame runs, so messages up to here were sent at once. For
        // maze_season_check it is 2: entries 0 and 1 get the mark, and entry 2, the date request,
        // arrives with the frame and gets none.
        const size_t now = recorder->Messages().size();
        RunFrames(1);
        const auto& messages = recorder->Messages();
        for (size_t i = 0; i < messages.size(); ++i)
            out.push_back((i < now ? "!" : "") + std::string(EnumToString(messages[i].id)) + "=" +
                          DescribeSent(messages[i].data));
        return out;
    }

    model_testing::FixtureTables tables;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    TutorialController_Lobby* controller = nullptr;
};

// Every key of the three tables, against what it must send; a touch and a press act alike.
TEST_F(LobbyKeysTest, EveryKeySendsItsMessagesWithTheirPayloads)
{
    const std::vector<SentKeyCase> expected = ExpectedKeyTable();
    // Counted per moment, so that the totals below show which kind of key is missing or surplus.
    size_t touches = 0, starts = 0, shown = 0;
    for (const SentKeyCase& c : expected)
    {
        SCOPED_TRACE(c.key);
        switch (c.moment)
        {
        case Moment::Touch:
            ++touches;
            // Set again for each case, because a Shown case switches the group to 9.
            Play(3);
            // Announced outside Sent with an empty start key, which matches no row, so only the
            // touch's messages are compared.
            Announce("", c.key);
            for (M touch : {M::Event_Tutorial_OnClick_Touch, M::Event_Tutorial_Press_Touch})
                EXPECT_EQ(Sent([&] { MessageManager::SendMessageImmediate(touch); }), c.sent) << EnumToString(touch);
            break;
        case Moment::Start:
            ++starts;
            Play(3);
            // The announcement is itself the trigger here, since a start key acts as soon as its
            // step is announced.
            EXPECT_EQ(Sent([&] { Announce(c.key); }), c.sent);
            break;
        case Moment::Shown:
            ++shown;
            // Shown rows are reached only by groups from End upwards. Under group 3 the window
            // name would decide and the key would not be looked at.
            Play(9);
            recorder->Clear();
            {
                // The step is put into the model without being announced. An announcement would
                // also run the start row of keys such as to_story and mix its messages into the
                // result.
                auto row = std::make_shared<Table_Tutorial>(*Table_Manager::Instance().GetData<Table_Tutorial>(1));
                row->start_event_key = c.key;
                TutorialDataManager::Instance().CurrentTutorial = row;
            }
            // UIAnything is not on the list of first-play screens, so a step that moves on does so
            // because of its key.
            EXPECT_EQ(Sent([] { MessageManager::SendMessageImmediate(M::Event_UI_Show, std::string("UIAnything")); }),
                      c.sent);
            break;
        }
    }
    EXPECT_EQ(touches, 85u);
    EXPECT_EQ(starts, 13u);
    EXPECT_EQ(shown, 21u);
    // The loop finds wrong or missing rows but not surplus ones. A row in KeyTable without an
    // expectation here makes the sizes differ.
    EXPECT_EQ(TutorialController_Lobby::KeyTable().size(), expected.size());
}

TEST_F(LobbyKeysTest, UnknownKeysAndTouchesBeforeAnyStepDoNothing)
{
    // No step has been announced yet, although a tutorial is playing, so the silence comes from
    // the missing step and not from the playing check.
    EXPECT_TRUE(Sent([] { MessageManager::SendMessageImmediate(M::Event_Tutorial_OnClick_Touch); }).empty());
    // In lower case, gacha_8 would have sent two messages on the touch below.
    Announce("Stage_UI", "Gacha_8"); // case matters
    EXPECT_TRUE(Sent([] { MessageManager::SendMessageImmediate(M::Event_Tutorial_Press_Touch); }).empty());
}

// First-play groups move on when one of their screens shows; content tutorials under a waiting
// key move on whatever shows.
TEST_F(LobbyKeysTest, ScreenShownRules)
{
    struct Case
    {
        int32_t group;
        const char* startKey;
        const char* window;
        bool advances;
    };
    // The cases cross both rules. Group 3 with to_story and UIShop stays put, because first-play
    // groups ignore the start key; group 9 with the key other and UIBag stays put, because content
    // tutorials ignore the screen list.
    const Case cases[] = {
        {3, "", "UIBag", true},           {3, "", "UIShop", false},         {5, "", "UIStage_Ready", true},
        {9, "to_story", "UIShop", true},  {9, "to_story", "UIPopDialog", true}, {9, "other", "UIBag", false},
        {3, "to_story", "UIShop", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} {} {}", c.group, c.startKey, c.window));
        Play(c.group);
        auto row = std::make_shared<Table_Tutorial>(*Table_Manager::Instance().GetData<Table_Tutorial>(1));
        row->start_event_key = c.startKey;
        TutorialDataManager::Instance().CurrentTutorial = row;
        const auto sent = Sent([&] { MessageManager::SendMessageImmediate(M::Event_UI_Show, std::string(c.window)); });
        // An advance is exactly one message sent at once; a second one would move the tutorial two
        // steps and fails here.
        EXPECT_EQ(sent, c.advances ? std::vector<std::string>{NextSent} : std::vector<std::string>{});
    }
}

// The hand-over key 29 swallows the ready panel's first showing; the second follows the rules.
TEST_F(LobbyKeysTest, TheReadyPanelsFirstShowingOnlyClearsKey29)
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // Only the presence of the key counts. The controller does not read the value, so true is
    // merely something to store.
    store.SetInfo(UIStateInfoManager::Key::TutorialReady_AchievementAndMission, engine::Payload(true));
    const auto show = [] { MessageManager::SendMessageImmediate(M::Event_UI_Show, std::string("UIStage_Ready")); };
    // Group 3 is playing and UIStage_Ready is a first-play screen, so without the mark this
    // showing would have moved the step on.
    EXPECT_TRUE(Sent(show).empty());
    EXPECT_FALSE(store.ContainsKey(UIStateInfoManager::Key::TutorialReady_AchievementAndMission));
    // The same showing again, now with the mark gone, follows the normal rule and advances once.
    EXPECT_EQ(Sent(show), std::vector<std::string>{NextSent});
}

// The screens' own events move their waiting steps on; nothing acts while no tutorial plays.
TEST_F(LobbyKeysTest, ScreenEventsAdvanceTheirStepsOnlyWhileATutorialPlays)
{
    struct Case
    {
        M message;
        const char* startKey;
        std::vector<std::string> sent;
    };
    // The reward case is the only one with a message sent at once; the moves to the next step are
    // posted and carry no mark. The last case shows that the event alone is not enough: the start
    // key has to match too.
    const Case cases[] = {
        {M::Call_Popup_ShowDialog_Reward, "search_complete_reward", {"!Call_UI_Tutorial_MoveToGlobalCanvas=", "Call_Tutorial_Next="}},
        {M::Event_Tutorial_NameChangeEnd, "to_nameinput", {"Call_Tutorial_Next="}},
        {M::Event_CharacterInfo_ChangedTap, "to_tavrin_levelup", {"Call_Tutorial_Next="}},
        {M::Call_Tutorial_NewTower_EnterTower, "areaoftower_start", {"Call_Tutorial_Next="}},
        {M::Event_Tutorial_NameChangeEnd, "other", {}},
    };
    // The same cases run again with the flag off, where each of them has to stay silent.
    for (bool playing : {true, false})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(fmt::format("{} {} {}", EnumToString(c.message), c.startKey, playing));
            // The group has no influence on these events, since the controller compares only the
            // running start key.
            Play(9, playing);
            auto row = std::make_shared<Table_Tutorial>(*Table_Manager::Instance().GetData<Table_Tutorial>(1));
            row->start_event_key = c.startKey;
            TutorialDataManager::Instance().CurrentTutorial = row;
            // The triggers go out without a payload, because the controller does not read one for
            // these messages.
            auto sent = Sent([&] { MessageManager::SendMessageImmediate(c.message); });
            // The trigger itself is recorded too.
            std::erase_if(sent, [&](const std::string& s) { return s.find(EnumToString(c.message)) != std::string::npos; });
            EXPECT_EQ(sent, playing ? c.sent : std::vector<std::string>{});
        }
    // Uses keys and a window that would all act if a tutorial were playing: the start key has
    // three messages, the touch key sends a packet and UIBag moves group 3 on.
    Play(3, false);
    EXPECT_TRUE(Sent([&] { Announce("maze_season_check", "stage_battlebutton"); }).empty());
    // The announcement above was dropped as well, so there are two reasons for this touch to do
    // nothing: the flag is off and no step was stored.
    EXPECT_TRUE(Sent([] { MessageManager::SendMessageImmediate(M::Event_Tutorial_OnClick_Touch); }).empty());
    EXPECT_TRUE(Sent([] { MessageManager::SendMessageImmediate(M::Event_UI_Show, std::string("UIBag")); }).empty());
}

} // namespace
