// Moves by navigation target: the checks, the curtain, the message lists and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_NavigationGotoTutorial.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_World.h"
#include "ui/InputEventController.h"
#include "ui/NavigationController.h"
#include "ui/UIBase.h"
#include "ui/UIChangeAction.h"
#include "ui/UILoader.h"
#include "ui/UISceneChangeAction.h"
#include "ui/testing/CurtainFixture.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/StoredText.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using N = Type_Navigation;

// Fills a hero record in which only the id varies: level 1 of 60 and three skills at level 1. The
// ids the tests hand in, 1, 2 and 5, are the ones with rows in the fixture's Table_Character; a
// new id needs a row there as well.
Network::HeroInfo Hero(int32_t id)
{
    Network::HeroInfo hero;
    hero.hero_id = id;
    hero.level = 1;
    hero.max_level = 60;
    hero.max_equip_level = 10;
    hero.skill_levels = {1, 1, 1};
    return hero;
}

// What the controller posts, as text: "Message" or "Message(payload)", one list per frame.
std::string Describe(const engine::Payload& p);

// Works hand in hand with Describe, which calls back here for a record inside a record, so a
// wrapped message unfolds from the outside in, as in Call_Message_Delay(Event_Navigation_End()).
// The brackets stay even when the innermost payload is empty.
std::string DescribeRecord(const std::shared_ptr<Msg_DeliveryData>& record)
{
    return std::string(EnumToString(record->SendMessageID)) + "(" + Describe(record->SendMessageData) + ")";
}

// Tries the known payload types one after another and returns at the first that fits. A payload of
// another type, a plain integer for instance, ends as "...", so an expectation like
// Request_Net_Packet(...) checks that something was sent along, not what it was.
std::string Describe(const engine::Payload& p)
{
    // No payload gives an empty text, which Take turns into a bare message name. A string payload
    // without characters still gets its quotes below, so the two stay distinguishable in an
    // expectation.
    if (p.IsEmpty())
        return "";
    if (const auto* s = p.As<std::string>())
        return "\"" + *s + "\"";
    if (const auto record = p.As<Msg_DeliveryData>())
        return DescribeRecord(record);
    // The records of unlock requests do not match this type; they fall through to the last line
    // and are shown as "...".
    if (const auto request = p.As<Msg_Navigation>())
        return std::string(EnumToString(request->Navigation)) + ", " + std::to_string(request->Value);
    if (p.As<Data_User>())
        return "player";
    if (const auto heroine = p.As<Data_Character_Valkyrie>())
        return "heroine " + std::to_string(heroine->ID());
    if (const auto* tab = p.As<UICharacterInfoTap>())
        return std::string(EnumToString(*tab));
    if (const auto* scene = p.As<SceneName>())
        return std::string(EnumToString(*scene));
    return "...";
}

// Drives the controller through the bus and reads back what it sends. The tests play the curtain
// and the windows themselves: they send Event_ChangeAction_Showed when the curtain counts as
// closed and Event_UI_Showed when a window counts as shown, which makes each stage of a move
// separately checkable.
class NavigationControllerTest : public ui_testing::UIFrameworkTest
{
protected:
    NavigationControllerTest()
    {
        // Both managers are reached through a shared Instance(), so state stored by an earlier
        // test in the same process would otherwise decide the outcome of this one.
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().SetTutorials({});
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,item1_eqip,item2_eqip,image_key\n"
                                    "1,1,4,10,1,1,1,1,1,0,0,hero_a\n"
                                    "2,1,4,10,1,1,1,1,1,0,0,hero_b\n"
                                    "5,1,4,10,1,1,1,1,1,0,0,hero_c\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n10,4,100,1000\n");
        tables.Set<Table_Skill_info>("id\n1\n");
        // ExpPotion (8) opens at level 5; Guild (11) and PvP (12) at level 20. The opening of
        // Promote (7) is presented on the heroine management window with help tab 5, the daily
        // dungeons' (2) on the dungeon lobby with help tab 30.
        tables.Set<Table_Contents_open_info>(
            "id,limit_type,limit_value,limit_string,result_navigation,tooltip_id,"
            "enter_tutorial_id\n"
            "2,1,1,lock_dungeon,47,30,0\n"
            "4,1,1,lock_rebirth,0,0,0\n"
            "7,1,1,lock_promote,12,5,0\n"
            "8,1,5,lock_exp,0,0,0\n"
            "11,1,20,lock_guild,0,0,0\n"
            "12,1,20,lock_pvp,0,0,0\n");
        // World 2 follows world 1, which has no beginner stage; world 3 follows world 2's beginner 201.
        tables.Set<Table_World>("id,local_enter_level,limit_string\n1,1,world1\n2,1,world2\n3,1,world3\n");
        // World 2's stage 201 has stage_type 2 and is its beginner stage; stage 101 of world 1 has
        // another type, which is why world 1 counts as having none.
        tables.Set<Table_Stage>("id,world_id,stage_type\n101,1,1\n201,2,2\n");
        // Tutorial 40 of two steps, followed by tutorial 41 of one.
        tables.Set<Table_Tutorial>("id,tutorial_id\n1,40\n2,41\n3,40\n");
        // Comes after the last Set, once all rows are in place. A table added for a new test
        // belongs above this call.
        tables.Load();
        // Gives texts to the two lock keys that the refusal tests read back from a toast: lock_exp
        // for the level lock and world3 for the world limit.
        UseTexts({{"KO", "lock_exp\tExp locked\nworld3\tClear world 2\n"}});
        // Every content's first-open guidance already seen.
        for (int id : {2, 4, 7, 8, 11, 12})
            TutorialDataManager::Instance().SetContentOpenTutorial(id);

        // Level 30 lies above the highest limit_value in the table, 20, so no level lock refuses a
        // move unless a test lowers the level, as the locked content test does with 3.
        user->User->SetLevel(30);
        navigation = controllers->AddComponent<NavigationController>();
        // Has to follow the creation of the controller, because it walks the table through the
        // navigation pointer set on the line before.
        RegisterTableWindows();
        // Messages outside this list are not recorded and their absence from Take proves nothing.
        // A test that cares about another one adds it with Listen before acting.
        recorder = Record({M::Call_ChangeAction_Show, M::Call_ChangeAction_NewYearShow, M::Call_ChangeAction_Hide,
                           M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Call_Popup_ShowToast,
                           M::Call_Popup_HideAllPopup, M::Call_MegaMenu_Hide, M::Call_Event_Show_Net,
                           M::Event_Navigation_SamePlace, M::Call_UI_Set, M::Call_UI_Push, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Call_Scene_MesssageAfterLoad, M::Call_Scene_Load});
        RunFrames(1);
        Send(M::Event_Info_UserData, user->User);
    }

    // Delivers within the call and without a sender. What the controller posts in answer is a
    // different matter: it reaches the recorder when the next frame runs, so tests put a RunFrames
    // between a Send and the Take that expects posted messages.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    // Tells the controller by messages which scene it is in and which window is current. The frame
    // at the start lets out whatever an earlier step had posted, and the clearing at the end drops
    // that together with the setup messages, so the next Take starts from the test's own actions.
    // Tests with several cases depend on this between cases.
    void InScene(SceneName scene, const std::string& window)
    {
        RunFrames(1);
        Send(M::Call_Scene_Load, scene);
        Send(M::Event_UI_Show, window);
        recorder->Clear();
    }

    // The value matters to targets that name a particular heroine, where it is her id; the others
    // can leave it at 0.
    void Goto(N target, int32_t value = 0)
    {
        Send(M::Call_Navigation_Goto, std::make_shared<Msg_Navigation>(target, value));
    }

    /// The recorded messages since the last call, as text.
    std::vector<std::string> Take()
    {
        // Reading also empties the recorder, so each call covers the stretch since the last one
        // and a test can discard uninteresting messages by calling it and ignoring the result.
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
        {
            const std::string payload = Describe(m.data);
            out.push_back(std::string(EnumToString(m.id)) + (payload.empty() ? "" : "(" + payload + ")"));
        }
        recorder->Clear();
        return out;
    }

    /// A template for every window that a move of the table opens, so that the moves go
    /// ahead; a test takes one away to see a move into a missing window.
    void RegisterTableWindows()
    {
        // Walks all enum values and not a list kept by hand, so a new target with a table entry
        // gets its windows registered without a change here. Values without an entry give null and
        // are skipped.
        for (const auto& entry : EnumEntries<Type_Navigation>())
        {
            const auto* info = navigation->GetNavigationInfo(entry.value);
            if (info == nullptr)
                continue;
            // Takes the record by value because the inner loop moves it on to the nested record;
            // through a reference that would overwrite the table's own entry. For
            // Call_UI_MessageAfterPush around Call_Message_Delay around Call_UI_Push_Popup, depth
            // 0 and 1 find a wrapper and depth 2 finds the window. The limit of four levels bounds
            // the search.
            for (auto record : info->AddMessageInfos)
                for (int depth = 0; record && depth < 4; ++depth)
                {
                    const MessageID id = record->SendMessageID;
                    if (id == M::Call_UI_Set || id == M::Call_UI_Push || id == M::Call_UI_Push_Popup)
                    {
                        // A payload that is not a string falls back to an empty name, and an empty
                        // name registers nothing. StageExit is such a case: its Call_UI_Set
                        // carries no window name.
                        if (const std::string name = record->SendMessageData.ValueOr<std::string>({}); !name.empty())
                            RegisterWindow(name);
                        break;
                    }
                    // Gives null when the payload is not another record, which ends the descent
                    // for messages that open no window.
                    record = record->SendMessageData.As<Msg_DeliveryData>();
                }
        }
        // The walk above finds windows named by table records. These are added by hand;
        // UIContentsUnlock, for one, is pushed when an unlock request has finished its move.
        for (const char* name : {"UIContentsUnlock", "UIHelp", "UIPhantomTower"})
            RegisterWindow(name);
    }

    // Builds one record per id in the given order and hands the whole roster to the player's data.
    // The targets that show a heroine read it, so it has to be called before Goto.
    void GiveHeroines(std::vector<int32_t> ids)
    {
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id : ids)
            heroes.push_back(Hero(id));
        user->User->SetValkyrieInfos(heroes, false);
    }

    model_testing::FixtureTables tables;
    NavigationController* navigation = nullptr;
    BusRecorder* recorder = nullptr;
};

// Follows a whole move inside the lobby stage by stage: the request posts the curtain, the closed
// curtain locks input and posts the message list, and the awaited window lowers the curtain. Other
// tests check parts of this path and skip the rest.
TEST_F(NavigationControllerTest, HeroineLevelFromTheShopInTheLobby)
{
    GiveHeroines({1, 2});
    InScene(SceneName::LobbyScene, "UIShop_01");

    Goto(N::TavrinManagement_Info_Level);
    EXPECT_TRUE(Take().empty()); // everything is posted, for the next frame
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Show"});

    // Stands in for the curtain's report that it has closed. The input lock goes out within this
    // very call, ahead of the list, which waits for the next frame.
    Send(M::Event_ChangeAction_Showed);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_InputEvent_Lock"});
    RunFrames(1);
    // The number of Call_Message_Delay layers sets the order of arrival. The info popup has one,
    // the heroine two and the tab three, so the window is there before its data comes and has its
    // heroine before it is told the tab. Removing a layer would send a message to a window that is
    // not open yet.
    const std::vector<std::string> move = {
        "Call_Popup_HideAllPopup",
        "Call_MegaMenu_Hide",
        "Call_UI_Set(\"UICharacterManagement\")",
        "Call_UI_MessageAfterPush(Call_Message_Delay(Call_UI_Push_Popup(\"UICharacterInfo_01\")))",
        "Call_UI_MessageAfterPush(Call_Message_Delay(Call_Message_Delay(Event_CharacterInfo_ValkyrieData(heroine 1))))",
        "Call_UI_MessageAfterPush(Call_Message_Delay(Call_Message_Delay(Call_Message_Delay("
        "Event_CharacterInfo_ChangedTap(Level)))))",
        "Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End()))",
    };
    EXPECT_EQ(Take(), move);

    // Showing the management window does not end the curtain; the info window does.
    Send(M::Event_UI_Show, std::string("UICharacterManagement"));
    // The target waits for UICharacterInfo_01, so the window beneath it is only a stop on the way.
    // The Take below spans this event, the end of the move and the info window, and accepts
    // exactly one hide for all of them.
    Send(M::Event_UI_Showed, std::string("UICharacterManagement"));
    Send(M::Event_Navigation_End);
    Send(M::Event_UI_Showed, std::string("UICharacterInfo_01"));
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Hide"});
}

// The checks run twice, on the request and again once the curtain has closed, since the situation
// can change in between. A refusal at the second check has more to undo: input is already locked
// and the curtain is up.
TEST_F(NavigationControllerTest, RefusalAfterTheCurtainRoseLowersItAndUnlocks)
{
    InScene(SceneName::LobbyScene, "UIShop_01");
    Goto(N::TavrinManagement);
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Show"});
    // While the curtain rose the player reached the window by other means.
    Send(M::Event_UI_Show, std::string("UICharacterManagement"));
    // The current window now equals the target's window, so the already-there rule refuses the
    // move. The lock sent by this event is followed by its unlock and the curtain's hide, and no
    // Call_UI_Set appears.
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Lock", "Call_InputEvent_Unlock",
                                                "Call_ChangeAction_Hide"}));
}

// Whatever is wrong with a request, the answer is a lone input unlock, with no curtain and no
// move. Whoever locked input before asking would otherwise leave the player stuck.
TEST_F(NavigationControllerTest, UnknownOrMissingTargetsAreRefusedWithInputUnlocked)
{
    InScene(SceneName::LobbyScene, "UILobby_01");
    struct Case
    {
        const char* name;
        MessageID id;
        engine::Payload data;
    };
    // Covers both accepted forms of a target, a bare integer and a Msg_Navigation record, each
    // with a value that is no known target, followed by requests whose payload is absent or of the
    // wrong type.
    const Case cases[] = {
        {"value 70 as an integer", M::Call_Navigation_Goto, int32_t{70}},
        {"value 9999 as a record", M::Call_Navigation_Goto,
         std::make_shared<Msg_Navigation>(static_cast<N>(9999), 0)},
        {"no payload", M::Call_Navigation_Goto, {}},
        {"unlock request without its record", M::Call_Navigation_GotoUnlockContents, {}},
        {"tutorial request without its record", M::Call_Navigation_GotoTutorial, std::string("x")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Send(c.id, c.data);
        RunFrames(1);
        EXPECT_EQ(Take(), std::vector<std::string>{"Call_InputEvent_Unlock"});
    }
    // A known target as an integer moves.
    Send(M::Call_Navigation_Goto, int32_t{12});
    // 12 is the target that the Promote row of the fixture's opening table names as its
    // result_navigation, the heroine management window, so the same integer form that failed with
    // 70 goes through here.
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Show"});
}

// A target that stands for a whole window is refused silently when that window is current. A
// target that stands for a tab still moves, because the window's name does not tell which tab is
// open. N::Event is a third kind that opens the event window without any curtain.
TEST_F(NavigationControllerTest, AlreadyThereAndTabTargets)
{
    InScene(SceneName::LobbyScene, "UIShop_01");
    Goto(N::Shop); // W target on its own window: nothing
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    Goto(N::Shop_Package); // T target: re-opens at the tab
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Show"});

    InScene(SceneName::LobbyScene, "UILobby_01");
    Goto(N::Event_Empire); // already there
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    Goto(N::Event); // the event window over the lobby, no move
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_MegaMenu_Hide", "Call_Event_Show_Net"}));
}

// The same target takes two routes. From the battle each record is wrapped in
// Call_Scene_MesssageAfterLoad and the load itself comes last, so the records are waiting by the
// time the lobby is up. In the lobby the records go out unwrapped, after popups and the mega menu
// have been hidden.
TEST_F(NavigationControllerTest, StageExitSetsTheEmptyNameWithoutCurtain)
{
    // Marks a battle as under way. The move back to the lobby has to remove the key; the check
    // below looks at its presence, not its value.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Battle_Type, 1);
    InScene(SceneName::BattleStageScene, "UIBattle");
    Goto(N::StageExit);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_InputEvent_Lock"});
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "Call_Scene_MesssageAfterLoad(Call_UI_Set(\"\"))",
                          "Call_Scene_MesssageAfterLoad(Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End())))",
                          "Call_Scene_Load(LobbyScene)"}));
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(UIStateInfoManager::Key::Battle_Type));

    InScene(SceneName::LobbyScene, "UILobby_01");
    Goto(N::StageExit);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Lock", "Call_Popup_HideAllPopup",
                                                "Call_MegaMenu_Hide", "Call_UI_Set(\"\")",
                                                "Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End()))"}));
}

// Plain Info targets show heroine 1 and ignore the value, while TargetInfo targets show the
// heroine whose id is the value. When the wanted heroine is not in the roster, heroine 1 is used,
// and failing her the first one: value 9 gives heroine 2 with roster 2 and 5, but heroine 1 with
// roster 1, 2 and 5.
TEST_F(NavigationControllerTest, TheHeroineShownByTarget)
{
    struct Case
    {
        std::vector<int32_t> roster;
        N target;
        int32_t value;
        const char* shown;
    };
    const Case cases[] = {
        {{2, 5}, N::TavrinManagement_Info, 0, "heroine 2"},                  // lacking heroine 1: the first one
        {{2, 5}, N::TavrinManagement_TargetInfo_Awake, 9, "heroine 2"},
        {{1, 2, 5}, N::TavrinManagement_Info_Skill, 5, "heroine 1"}, // 13-18 ignore the value
        {{1, 2, 5}, N::TavrinManagement_TargetInfo_Awake, 5, "heroine 5"},
        {{1, 2, 5}, N::TavrinManagement_TargetInfo_Rebirth, 9, "heroine 1"}, // lacking 9
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumToString(c.target)));
        GiveHeroines(c.roster);
        InScene(SceneName::LobbyScene, "UIShop_01");
        Goto(c.target, c.value);
        Send(M::Event_ChangeAction_Showed);
        RunFrames(1);
        const auto sent = Take();
        // The heroine's record sits inside several wrappers, so it is found by a part of the text;
        // the find does not depend on how many layers surround it.
        const auto heroine = std::find_if(sent.begin(), sent.end(), [](const std::string& s)
                                          { return s.find("ValkyrieData(") != std::string::npos; });
        ASSERT_NE(heroine, sent.end());
        // The closing bracket belongs to the searched text, so that heroine 1 could not be
        // mistaken for an id that merely begins with 1.
        EXPECT_NE(heroine->find(std::string("ValkyrieData(") + c.shown + ")"), std::string::npos) << *heroine;
        // Shows the awaited window, which finishes this move before the next case begins.
        Send(M::Event_UI_Showed, std::string("UICharacterInfo_01"));
    }
}

// A world opens when the beginner stage of the world before it is cleared, and a world without a
// beginner stage holds nobody back. World 2 therefore passes both before and after the curtain,
// while world 3 depends on stage 201, which this player has not cleared.
TEST_F(NavigationControllerTest, WorldLimits)
{
    InScene(SceneName::LobbyScene, "UILobby_01");
    // World 1 has no beginner stage: world 2 is reachable, in both checks.
    Goto(N::World_Local2);
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    const auto sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Call_UI_Set(\"UIStage\")"), sent.end());
    Send(M::Event_UI_Showed, std::string("UIStage"));

    // World 3 waits for world 2's beginner stage.
    InScene(SceneName::LobbyScene, "UILobby_01");
    Goto(N::World_Local3);
    RunFrames(1);
    // The text comes from the world's own limit_string, world3, looked up in the fixture's texts.
    // The refusal falls before the curtain, so the toast stands alone.
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_Popup_ShowToast(\"Clear world 2\")"});
}

// The heroine level tab belongs to content 8, whose limit_value is 5. Level 3 falls short, so the
// request ends in an unlock and a toast with the content's limit_string, and no curtain rises.
TEST_F(NavigationControllerTest, LockedContentToastsAndUnlocks)
{
    user->User->SetLevel(3);
    InScene(SceneName::LobbyScene, "UIShop_01");
    Goto(N::TavrinManagement_Info_Level);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Unlock", "Call_Popup_ShowToast(\"Exp locked\")"}));
}

// The item window covers a heroine window that is already on the Awaken tab, so the controller has
// to remember both the previous window and the last tab announced. It then answers with
// Event_Navigation_SamePlace in place of a move. A TargetInfo target may ask for a different
// heroine, so it moves even then.
TEST_F(NavigationControllerTest, SameHeroineTabFromItemInfo)
{
    InScene(SceneName::LobbyScene, "UICharacterInfo_01");
    Send(M::Event_CharacterInfo_ChangedTap, UICharacterInfoTap::Awaken);
    Send(M::Event_UI_Show, std::string("UIItemInfo"));
    Goto(N::TavrinManagement_Info_Awake);
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Event_Navigation_SamePlace"});
    Goto(N::TavrinManagement_TargetInfo_Awake); // never the same place
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Call_ChangeAction_Show"});
}

} // namespace

namespace
{

// Stops one frame after the request. The first two cases show just their curtain, as no
// Event_ChangeAction_Showed follows; the popup targets have no window to wait for, so their lock
// and whole message list are already out by then.
TEST_F(NavigationControllerTest, CurtainKindsByTarget)
{
    struct Case
    {
        N target;
        std::vector<std::string> posted; // on the frame after the request
    };
    const Case cases[] = {
        {N::HalloweenStage, {"Call_ChangeAction_NewYearShow"}},
        {N::Bag, {"Call_ChangeAction_Show"}},
        // Popups move at once, without curtain.
        {N::VeltraPath,
         {"Call_InputEvent_Lock", "Call_Popup_HideAllPopup", "Call_MegaMenu_Hide",
          "Call_UI_Push_Popup(\"UIVeltraPass\")", "Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End()))"}},
        {N::Setting,
         {"Call_InputEvent_Lock", "Call_Popup_HideAllPopup", "Call_MegaMenu_Hide",
          "Call_UI_Push_Popup(\"UISetting\")", "Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End()))"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumToString(c.target)));
        InScene(SceneName::LobbyScene, "UILobby_01");
        Goto(c.target);
        RunFrames(1);
        EXPECT_EQ(Take(), c.posted);
    }
}

// Both the request and the closed curtain happen before a frame runs. The lock goes out inside the
// second Send while the curtain's show is still waiting for the frame, which is why the lock
// stands first in the expected list.
TEST_F(NavigationControllerTest, FromABattleTheLobbyLoadsFirst)
{
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Battle_Type, 2);
    InScene(SceneName::BattleStageScene, "UIBattle");
    Goto(N::Shop_Package);
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "Call_InputEvent_Lock", "Call_ChangeAction_Show",
                          "Call_Scene_MesssageAfterLoad(Call_UI_Set(\"UIShop_01\"))",
                          "Call_Scene_MesssageAfterLoad(Call_UI_MessageAfterPush(Event_Shop_Click_Tap(...)))",
                          "Call_Scene_MesssageAfterLoad(Call_UI_MessageAfterPush(Call_Message_Delay(Event_Navigation_End())))",
                          "Call_Scene_Load(LobbyScene)"}));
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(UIStateInfoManager::Key::Battle_Type));
}

// The controller keeps one pending target. Asking for Bag and then Collection before the curtain
// has closed leaves Collection, and the closed curtain sends that list alone.
TEST_F(NavigationControllerTest, ASecondRequestDuringTheCurtainReplacesTheFirst)
{
    InScene(SceneName::LobbyScene, "UILobby_01");
    Goto(N::Bag);
    Goto(N::Collection);
    RunFrames(1);
    Take();
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    const auto sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Call_UI_Set(\"UICollection\")"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "Call_UI_Set(\"UIBag\")"), sent.end());
}

// The popup and its tooltip are held back until Event_Navigation_End, so that they open over the
// window the move leads to and not before it. They are dropped once sent: a second end event
// brings nothing.
TEST_F(NavigationControllerTest, UnlockRequestSendsItsFollowUpsAtTheEnd)
{
    InScene(SceneName::LobbyScene, "UILobby_01");
    auto request = std::make_shared<Msg_NavigationGotoUnlockContents>();
    request->Navigation = N::Bag;
    request->Tooltip = 4;
    Send(M::Call_Navigation_GotoUnlockContents, request);
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    // Throws away the curtain and the move itself, leaving the follow-ups as the subject of the
    // next Take.
    Take();
    Send(M::Event_Navigation_End);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Lock", "Call_UI_Push_Popup(\"UIContentsUnlock\")",
                                                "Call_UI_MessageAfterPush(Call_ContentUnlock_SetTooltip(...))"}));
    Send(M::Event_Navigation_End); // once only
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

} // namespace

namespace
{

// An opening that is due takes the place of the move asked for. Its form depends on
// result_navigation in the opening's row: row 8 has 0, so the popup opens right where the player
// is; row 7 has 12, so an unlock request leads to that target first.
TEST_F(NavigationControllerTest, TheFirstMoveIntoAnOpenedContentPresentsItsOpeningOnce)
{
    GiveHeroines({1});
    struct Case
    {
        N target;
        int32_t row;
        std::string presentation; // posted instead of the move
    };
    const Case cases[] = {
        {N::TavrinManagement_Info_Level, 8, "Call_UI_Push_Popup(\"UIContentsUnlock\")"},
        {N::TavrinManagement_Info_Awake, 7, "Call_Navigation_GotoUnlockContents(...)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumToString(c.target)));
        // Empties the set of seen openings that the fixture filled, which makes the opening due
        // again for each case and lets the check below expect exactly one row.
        TutorialDataManager::Instance().SetTutorials({});
        // These two are not in the fixture's recorder list. The second case asks for them again
        // and still expects a single entry for each.
        recorder->Listen(M::Call_Navigation_GotoUnlockContents);
        recorder->Listen(M::Request_Net_Packet);
        InScene(SceneName::LobbyScene, "UIShop_01");
        Goto(c.target);
        Send(M::Event_ChangeAction_Showed);
        RunFrames(1);
        // The lock and its unlock come first because they go out while Event_ChangeAction_Showed
        // is handled; the rest was posted and follows with the frame. The hide at the end lowers
        // the curtain of the move that did not take place.
        EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Lock", "Call_InputEvent_Unlock",
                                                    "Call_ChangeAction_Show", c.presentation,
                                                    "Request_Net_Packet(...)", "Call_ChangeAction_Hide"}));
        // The row is marked as seen while the opening is being presented, without waiting for the
        // popup, so a repeated request cannot present it twice.
        EXPECT_EQ(TutorialDataManager::Instance().CheckTutorials(), std::vector<int32_t>{c.row});

        // Presented once: the next request moves.
        Goto(c.target);
        Send(M::Event_ChangeAction_Showed);
        RunFrames(1);
        const auto sent = Take();
        EXPECT_NE(std::find(sent.begin(), sent.end(), "Call_UI_Set(\"UICharacterManagement\")"), sent.end());
        Send(M::Event_UI_Showed, std::string("UICharacterInfo_01"));
    }
}

// Differs from the Promote opening in the test before: row 2 names target 47, but the player lands
// on the dungeon that was tapped, with its tab, and the opening's popup follows at the end.
TEST_F(NavigationControllerTest, AnOpeningOnTheAskedWindowStillOpensTheAskedTab)
{
    // The first tap on a dungeon of the world map presents the dungeons' opening on the dungeon
    // window; the move then goes to the tapped dungeon's own list, not the dungeon lobby.
    TutorialDataManager::Instance().SetTutorials({});
    recorder->Listen(M::Call_Navigation_GotoUnlockContents);
    InScene(SceneName::LobbyScene, "UIWorld_Window");
    Goto(N::World_Dungeon_Treasure);
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    auto sent = Take();
    ASSERT_NE(std::find(sent.begin(), sent.end(), "Call_Navigation_GotoUnlockContents(...)"), sent.end());
    // The unlock request found above reached the controller too and raised a curtain of its own,
    // so a second closed curtain is needed before the window's messages go out.
    Send(M::Event_ChangeAction_Showed);
    RunFrames(1);
    sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Call_UI_Set(\"UIAstrone_Dungeon\")"), sent.end());
    const auto tab = std::find_if(sent.begin(), sent.end(), [](const std::string& line)
                                  { return line.find("Event_AstroneDungeon_ChangedTap_Immedi") != std::string::npos; });
    EXPECT_NE(tab, sent.end()) << "the Treasure tab follows the window";
    Send(M::Event_Navigation_End);
    RunFrames(1);
    sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Call_UI_Push_Popup(\"UIContentsUnlock\")"), sent.end())
        << "the opening's popup comes over it";
}

// Each unlock request reports its tutorial id, including 0, so the report is not skipped when
// there is no tutorial to run. The order of the reports follows the order of the requests.
TEST_F(NavigationControllerTest, UnlockRequestsReportTheirTutorialForAnalytics)
{
    for (int32_t tutorialID : {27, 0})
    {
        InScene(SceneName::LobbyScene, "UILobby_01");
        auto request = std::make_shared<Msg_NavigationGotoUnlockContents>();
        request->Navigation = N::Bag;
        request->TutorialID = tutorialID;
        Send(M::Call_Navigation_GotoUnlockContents, request);
        Send(M::Event_ChangeAction_Showed);
        // Ends the move's curtain so that the second request starts from rest.
        Send(M::Event_UI_Showed, std::string("UIBag"));
    }
    EXPECT_EQ(analytics.TutorialEvents, (std::vector<int32_t>{27, 0}));
    // The fallback of -1 tells a key that is missing from one that holds 0; the expectation is
    // that the key exists and is 0.
    EXPECT_EQ(
        UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::PvP3vs3_Set).ValueOr<int32_t>(-1), 0);
}

// A tutorial request loads its steps as soon as the curtain has closed but starts them only at the
// end of the move, when the window they point at is there.
TEST_F(NavigationControllerTest, TutorialRequestsRunTheNextTutorialAfterTheirOwn)
{
    InScene(SceneName::LobbyScene, "UILobby_01");
    auto request = std::make_shared<Msg_NavigationGotoTutorial>();
    request->Navigation = N::Bag;
    request->TutorialID = 40;
    request->NextTutorialID = 41;
    Send(M::Call_Navigation_GotoTutorial, request);
    Send(M::Event_ChangeAction_Showed);
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_EQ(tutorials.CurrentTutorialID, 40);
    std::vector<int32_t> steps;
    for (const auto& row : tutorials.CurrentTutorials())
        steps.push_back(row->DataID);
    // Rows 1 and 3 belong to tutorial 40 and row 2 to tutorial 41, so the result must go tutorial
    // by tutorial: 1 and 3, then 2. Sorting all steps by id would give 1, 2, 3 and fail.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 3, 2}));
    EXPECT_TRUE(analytics.TutorialEvents.empty()) << "only unlock requests report";

    recorder->Listen(M::Call_UI_Push_Tutorial);
    recorder->Listen(M::Call_Tutorial_TutorialStart);
    RunFrames(1);
    Take();
    Send(M::Event_Navigation_End);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Call_InputEvent_Lock", "Call_UI_Push_Tutorial",
                                                "Call_Tutorial_TutorialStart"}));
}

} // namespace

namespace
{

// The heroine info window as navigation finds it: it keeps the heroine and the tab it is given.
class HeroineInfoProbe : public UIBase
{
public:
    // Lets the base class handle the message first, so the probe still behaves as a window. The
    // pointer is tested before it is read, because other messages can carry payloads that are not
    // a tab and give null.
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        UIBase::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Event_CharacterInfo_ValkyrieData)
            Heroine = data.As<Data_Character_Valkyrie>();
        else if (const auto* tab = data.As<UICharacterInfoTap>();
                 tab && msgID == MessageID::Event_CharacterInfo_ChangedTap)
            Tab = *tab;
    }

    std::shared_ptr<Data_Character_Valkyrie> Heroine;
    UICharacterInfoTap Tab = UICharacterInfoTap::None;

protected:
    // The base class's own subscriptions must stay, hence the call up; without the two added here
    // the probe would keep its empty heroine and its None tab.
    void AddMessageListener() override
    {
        UIBase::AddMessageListener();
        AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
        AddListener(MessageID::Event_CharacterInfo_ChangedTap);
    }
};

// The lobby scene as far as navigation meets it: when it has loaded it opens its own first
// window, the lobby.
class LobbySceneEntry : public MessageListener
{
protected:
    // Opens the lobby's window without being asked by navigation. The exit from a battle ends on
    // UILobby_01 because of this message, and Enter has to set its own window after it.
    void Start() override
    {
        MessageListener::Start();
        SendMessage(MessageID::Call_UI_Set, std::string(UILoader::LobbyWindow));
    }
};

/// Navigation with the window stack, both curtains, the input switch and the scene switcher,
/// stepped in frames of 50 real milliseconds; every message of the bus is recorded.
class NavigationWindowStackTest : public NavigationControllerTest
{
protected:
    // Seconds per frame. Twenty steps make one second, so Steps(60) covers three seconds and
    // Steps(200) ten.
    static constexpr double Frame = 0.05;

    NavigationWindowStackTest()
    {
        for (const char* name : {"UILobby_01", "UIShop_01", "UICharacterManagement", "UIBattleResult_Success",
                                 "UIContentsUnlock"})
            RegisterWindow(name);
        // The base fixture may already have given this name a plain template from the navigation
        // table; the one with the probe has to replace it, since the frame-by-frame test looks for
        // the probe on the current window.
        RegisterWindow("UICharacterInfo_01",
                       [](engine::GameObject& root) { root.AddComponent<HeroineInfoProbe>(); });
        engine->RegisterScene(std::string(EnumToString(SceneName::LobbyScene)), [](engine::Scene&)
                              { engine::GameObject::Create("LobbyScene")->AddComponent<LobbySceneEntry>(); });
        engine->RegisterScene(std::string(EnumToString(SceneName::BattleStageScene)),
                              [](engine::Scene&) { engine::GameObject::Create("BattleStageScene"); });

        screenFx = ui_testing::MakeCurtainFigure(canvasObject, "ScreenFx");
        sceneFx = ui_testing::MakeCurtainFigure(canvasObject, "SceneFx");
        // The controllers, the window loader and both curtains are assembled between this call and
        // EndBuild, and each curtain is given its figure inside that bracket.
        engine->BeginBuild();
        controllers->AddComponent<InputEventController>();
        engine::GameObject* windows = engine::GameObject::Create("Windows", canvasObject);
        engine::ui::RectTransform::Of(*windows).StretchToParent();
        loader = windows->AddComponent<UILoader>();
        engine::GameObject::Create("UIChangeAction", canvasObject)
            ->AddComponent<UIChangeAction>()
            ->ScreenFx1 = screenFx;
        engine::GameObject::Create("UISceneChangeAction", canvasObject)
            ->AddComponent<UISceneChangeAction>()
            ->ScreenFx = sceneFx;
        // Lists every message id, so the bus recorder sees the complete traffic, unlike the
        // shorter list behind Take.
        std::vector<MessageID> every;
        for (const auto& entry : EnumEntries<MessageID>())
            every.push_back(entry.value);
        bus = Record(std::move(every));
        engine->EndBuild();
        GiveHeroines({1, 2});
    }

    /// Loads `scene` as the scene switcher does and opens `window` in it.
    void Enter(SceneName scene, const std::string& window)
    {
        // Loading comes before opening the window: a scene change removes the windows that are
        // open, and the lobby opens one of its own. Forty frames are two seconds for the load and
        // ten more are half a second for the window.
        MessageManager::SendMessage(MessageID::Call_Scene_Load, scene);
        Steps(40);
        MessageManager::SendMessage(MessageID::Call_UI_Set, window);
        Steps(10);
        // A failed ASSERT leaves this helper but not the test that called it, so the first failure
        // reported here explains those that follow in the test.
        ASSERT_EQ(scenes->CurrentScene, EnumToString(scene));
        ASSERT_EQ(Stack(), std::vector<std::string>{window});
        ASSERT_FALSE(engine->InputData().locked);
        // Makes the test's own first action the first recorded message, which is also where Frames
        // begins to count.
        bus->Clear();
    }

    void Steps(int frames) { RunFrames(frames, Frame); }

    // Runs from the bottom window to the top one, so the last name is the window the player sees
    // in front.
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> out;
        for (engine::GameObject* w : loader->WindowList())
            out.push_back(UILoader::GetWindowName(w->Name()));
        return out;
    }

    /// The recorded messages, one line each, numbered by frame from the first one recorded.
    std::string Frames() const
    {
        // Frame numbers are relative to the first message, which keeps the text independent of how
        // many frames the setup took. With nothing recorded the loop does not run, front() is not
        // touched and the text is empty.
        std::ostringstream out;
        const auto& messages = bus->Messages();
        for (const auto& m : messages)
        {
            const std::string payload = Describe(m.data);
            out << "frame " << (m.frame - messages.front().frame) << ": " << EnumToString(m.id)
                << (payload.empty() ? "" : "(" + payload + ")") << '\n';
        }
        return out.str();
    }

    size_t Count(MessageID id) const { return bus->Count(id); }

    engine::skeleton::SkeletonGraphic* screenFx = nullptr;
    engine::skeleton::SkeletonGraphic* sceneFx = nullptr;
    UILoader* loader = nullptr;
    BusRecorder* bus = nullptr;
};

// The same move as in the first lobby test, but answered by the real window loader and curtain
// instead of events sent by hand.
TEST_F(NavigationWindowStackTest, HeroineLevelFromTheShopFrameByFrame)
{
    Enter(SceneName::LobbyScene, "UIShop_01");

    Goto(N::TavrinManagement_Info_Level);
    Steps(60);

    // The heroine info window over the management window, with heroine 1 on her level tab,
    // and the curtain open again over it.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UICharacterManagement", "UICharacterInfo_01"}));
    const auto* info = loader->CurrentWindow()->GetComponent<HeroineInfoProbe>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Heroine);
    EXPECT_EQ(info->Heroine->ID(), 1);
    EXPECT_EQ(info->Tab, UICharacterInfoTap::Level);
    EXPECT_FALSE(screenFx->GameObject().ActiveSelf());
    EXPECT_FALSE(engine->InputData().locked);
    EXPECT_EQ(Count(MessageID::Call_ChangeAction_Hide), 1u);

    // Compares the complete traffic with a stored text. A message that moves by a single frame or
    // changes places with another makes this fail, even if the final windows are the same.
    GC_EXPECT_STORED_TEXT(Frames(), std::filesystem::path(GC_SOURCE_DIR) /
                                        "src/ui/testdata/navigation_heroine_level.txt");
}

TEST_F(NavigationWindowStackTest, AnOpeningPresentedAtAnotherTargetEndsWithItsPopupOverThatTarget)
{
    TutorialDataManager::Instance().SetTutorials({});
    Enter(SceneName::LobbyScene, "UIShop_01");

    Goto(N::TavrinManagement_Info_Awake); // its opening is presented on the management window
    // Longer than for a simple move, as two curtains take their turn: the one for the request and
    // the one for the unlock request that replaces it.
    Steps(80);

    // The heroine info window asked for is absent. The opening's own target, the management
    // window, is where the player ends up.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UICharacterManagement", "UIContentsUnlock"}));
    EXPECT_FALSE(screenFx->GameObject().ActiveSelf());
    EXPECT_FALSE(engine->InputData().locked);
}

// The scene change has its own curtain, so the move raises none on the screen. Both figures must
// be inactive at the end, or one would stay over the lobby.
TEST_F(NavigationWindowStackTest, StageExitLandsOnTheLobbysOwnWindowFromABattle)
{
    Enter(SceneName::BattleStageScene, "UIBattleResult_Success");
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Battle_Type, 1);

    Goto(N::StageExit);
    Steps(60);

    EXPECT_EQ(scenes->CurrentScene, EnumToString(SceneName::LobbyScene));
    EXPECT_EQ(Stack(), std::vector<std::string>{"UILobby_01"}) << "the battle's window is gone";
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(UIStateInfoManager::Key::Battle_Type));
    EXPECT_FALSE(engine->InputData().locked);
    EXPECT_FALSE(sceneFx->GameObject().ActiveSelf());
    EXPECT_EQ(Count(MessageID::Call_ChangeAction_Show), 0u) << "no screen curtain";
    EXPECT_FALSE(screenFx->GameObject().ActiveSelf());
    // The end of the move came with the lobby's window, the first one created after the load.
    EXPECT_EQ(Count(MessageID::Event_Navigation_End), 1u);
}

// The controller locks input for this move too, so an unlock has to arrive even though no window
// changes. The shop must not be hidden for a moment either, hence the count of Event_UI_Hide.
TEST_F(NavigationWindowStackTest, StageExitInsideTheLobbyMovesNothing)
{
    Enter(SceneName::LobbyScene, "UIShop_01");

    Goto(N::StageExit);
    Steps(20);

    EXPECT_EQ(scenes->CurrentScene, EnumToString(SceneName::LobbyScene));
    EXPECT_EQ(Stack(), std::vector<std::string>{"UIShop_01"});
    EXPECT_TRUE(loader->CurrentWindow()->ActiveSelf());
    EXPECT_FALSE(engine->InputData().locked);
    EXPECT_EQ(Count(MessageID::Call_Scene_Load), 0u);
    EXPECT_EQ(Count(MessageID::Call_ChangeAction_Show), 0u);
    EXPECT_EQ(Count(MessageID::Event_UI_Hide), 0u);
}

// The lobby with two windows open, then the stage battle: none of the lobby's windows lives
// on, none is drawn over the battle, and a message queued for the lobby's next window does
// not reach the battle's first one.
TEST_F(NavigationWindowStackTest, NoLobbyWindowOutlivesTheLoadOfTheStageBattle)
{
    // Gives each window a label with its own name, which makes it recognisable among the drawn
    // texts. The name is captured by value because the template runs later, when the window opens.
    for (const char* name : {"UIWorld", "UIStage", "UIBattleResult_Success"})
        RegisterWindow(name, [name](engine::GameObject& root)
                       {
                           auto* label = root.AddComponent<engine::ui::Text>();
                           label->SetText(std::string("label ") + name);
                       });
    Enter(SceneName::LobbyScene, "UIWorld");
    MessageManager::SendMessage(MessageID::Call_UI_Push, std::string("UIStage"));
    Steps(10);
    ASSERT_EQ(Stack(), (std::vector<std::string>{"UIWorld", "UIStage"}));
    // Keeps references that turn false once their object is destroyed. They must be collected
    // before the load, as the loader's list is empty afterwards.
    std::vector<engine::Ref<engine::GameObject>> lobbyWindows;
    for (engine::GameObject* w : loader->WindowList())
        lobbyWindows.emplace_back(w);
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Push_Popup,
                                                                   std::string("UIWorld")));
    // Lets the queued record reach the loader while no window opens, so it is still waiting when
    // the scene changes. If it survived, the battle's first window would release it and UIWorld
    // would appear on the stack.
    Steps(2);

    MessageManager::SendMessage(MessageID::Call_Scene_Load, SceneName::BattleStageScene);
    Steps(40);
    ASSERT_EQ(scenes->CurrentScene, EnumToString(SceneName::BattleStageScene));
    for (const auto& window : lobbyWindows)
        EXPECT_FALSE(window) << "a lobby window is still alive";
    EXPECT_TRUE(Stack().empty());

    // The battle opens its first window with a push, as the battle scenes do.
    MessageManager::SendMessage(MessageID::Call_UI_Push, std::string("UIBattleResult_Success"));
    Steps(10);
    EXPECT_EQ(Stack(), std::vector<std::string>{"UIBattleResult_Success"}) << "nothing queued in the lobby opened";
    std::vector<std::string> drawn;
    // Looks at what is really drawn, which the loader's list cannot tell. The qualified name is
    // needed because plain recorder means the fixture's bus recorder here.
    for (const auto& call : engine::ui::testing::UiTest::recorder->calls)
        if (call.kind == "text")
            drawn.push_back(call.what);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "label UIBattleResult_Success"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "label UIStage"), drawn.end()) << "the stage list is drawn";
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "label UIWorld"), drawn.end()) << "the world is drawn";
    EXPECT_FALSE(engine->InputData().locked);
}

// Moves into windows that have no template yet: the curtain comes down again, input unlocks,
// one error line names the window, and none of the move's records reaches the next window
// that opens.
TEST_F(NavigationWindowStackTest, AMoveIntoAMissingWindowLowersTheCurtainAndDropsItsRecords)
{
    struct Case
    {
        N target;
        const char* missing;
    };
    // The first target lacks its only window. The second lacks the lower window while the popup
    // above it, UICharacterInfo_01, does have a template, so the popup must not open alone.
    for (const Case c : {Case{N::Gacha, "UIGacha"}, Case{N::TavrinManagement_Info, "UICharacterManagement"}})
    {
        SCOPED_TRACE(c.missing);
        // Removes the templates registered by both fixtures, then puts back a few, so that the
        // target's window is unknown to the loader.
        engine::Templates::Clear();
        for (const char* name : {"UILobby_01", "UIShop_01", "UIWorld", "UICharacterInfo_01"})
            RegisterWindow(name);
        // Created anew for each case, so the count of one error line covers this case alone.
        ui_testing::GameLogRecorder log;
        Enter(SceneName::LobbyScene, "UIShop_01");

        Goto(c.target);
        Steps(200); // ten seconds
        EXPECT_FALSE(screenFx->GameObject().ActiveSelf()) << "the curtain is open again";
        EXPECT_FALSE(engine->InputData().locked);
        EXPECT_EQ(Stack(), std::vector<std::string>{"UIShop_01"});
        EXPECT_EQ(log.Count(std::string("no window ") + c.missing), 1u);

        // Opens an unrelated window, which would set off any record of the failed move still
        // waiting for the next push. A leftover would show as a popup on the stack or as heroine
        // data on the bus.
        MessageManager::SendMessage(MessageID::Call_UI_Push, std::string("UIWorld"));
        Steps(20);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"UIShop_01", "UIWorld"})) << "no popup of the move opened";
        EXPECT_EQ(Count(MessageID::Event_Navigation_End), 0u);
        EXPECT_EQ(Count(MessageID::Event_CharacterInfo_ValkyrieData), 0u);
        EXPECT_FALSE(engine->InputData().locked);
        // The next case starts from the lobby's own window again.
        MessageManager::SendMessage(MessageID::Call_UI_Set, std::string("UILobby_01"));
        Steps(40);
    }
}

} // namespace
