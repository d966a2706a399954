// The daily dungeon over a fixture stage table: the views, the selection handed to the ready
// panel with its stamina cost, the entry, key and stamina checks of a start, the start's
// failure, the empty dungeon, the icons, the reward gauge and claim, and the key popup.

#include "modes/UIAstroneDungeon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ID_Item.h"
#include "core/Msg_Popup_Reward.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "modes/ModesTemplates.h"
#include "modes/UIAstroneDungeon_BackGround.h"
#include "modes/UIAstroneDungeon_Button_Tab.h"
#include "modes/UIAstroneDungeon_List.h"
#include "modes/UIAstroneDungeon_List_Item.h"
#include "modes/UIAstroneDungeon_Popup.h"
#include "net/Packet_AstronReward.h"
#include "net/Packet_ItemUse.h"
#include "net/Packet_StageStart.h"
#include "stage/StageFixture.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Stage.h"

namespace
{

using M = MessageID;

// Opens the real window template over a small stage table and drives it by messages, as the game
// would. Tests set the player's state, call Open and Enter, then act through Start, Send or a
// click, and read the outcome from the screen or from the recorded messages.
class AstroneDungeonTest : public stage_testing::StageTest
{
protected:
    AstroneDungeonTest()
    {
        UseTexts({{"KO", "ui_battleable_count\t{0}/{1}\nui_astron_cantenter\tno entries\nui_astrone_token\tkeys {0}\n"
                         "ui_astron_chargecomplete\trefilled\nui_dailydungeon_location\tfloor {0}\n"
                         "ui_stage_start\tStart\n"}});
        // Mine: 20001 to 20003 and its last, 30000 (type 6), with 20000 below the range and
        // 20004 of another type; Treasure 30001; Health has none.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy,stage_degree\n"
                                "20000,0,6,10,1\n20001,0,6,10,1\n20002,0,6,10,2\n20003,0,6,10,3\n20004,0,2,10,1\n"
                                "30000,0,6,10,3\n30001,0,6,12,1\n");
        tables.Load();
        // The same player object is handed to the window later, so a test may change it before or
        // after Open. Three entries are what the "3/3" of the gauge test shows, and team index 2
        // is the third and last team, from which the next-team button wraps to 0.
        player = LoggedIn(3);
        player->SetAstronTicket(3);
        player->SetLastPlayedTeamIndex(2);
        user->User = player;
        RegisterModesTemplates();
        // Count, Posted and Strings read from this recorder, so a message a test wants to count
        // has to be in this list.
        recorder = Record({M::Call_UI_Push_Popup, M::Call_Popup_ShowToast, M::Request_Net_Packet, M::Call_InputEvent_Lock,
                           M::Call_InputEvent_Unlock, M::Call_Popup_ShowDialog_LackHeart,
                           M::Call_Popup_ShowDialog_Reward, M::Call_UI_Pop, M::Event_AstroneDungeon_SelectStage});
    }

    // Leaves the window on its lobby with the user data drawn. One frame passes between building
    // the window and sending the player, and another before the screen is used. Stage states that
    // decide a floor or a selection are best set before this call.
    void Open()
    {
        window = engine::Templates::Instantiate("UI/UIAstrone_Dungeon", canvasObject);
        RunFrames(1);
        Send(M::Event_Info_UserData, player);
        RunFrames(1);
        screen = window->GetComponent<UIAstroneDungeon>();
    }
    // Enters a dungeon through the immediate form of the tab message. Stages are listed and one is
    // selected by the time the two frames have run.
    void Enter(TapAstrone tab)
    {
        Send(M::Event_AstroneDungeon_ChangedTap_Immedi, tab);
        RunFrames(2);
    }
    // Clears the recorder first, so what Count, Posted and Strings report afterwards belongs to
    // this start alone. Messages needed from before it have to be read before the call.
    void Start()
    {
        recorder->Clear();
        Send(M::Event_ReadyBattle_StartBattle);
        RunFrames(1);
    }
    static void Send(M id, engine::Payload data = {}) { MessageManager::Instance().SendImmediate(id, nullptr, data); }
    size_t Count(M id) const
    {
        size_t n = 0;
        for (const auto& m : recorder->Messages())
            n += m.id == id;
        return n;
    }
    // Returns the first recorded request whose packet is a P, or null if there is none, so the
    // same helper proves both that a packet went out and that it did not.
    template <class P> std::shared_ptr<P> Posted() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<P>())
                    return packet;
        return nullptr;
    }
    // Collects text payloads only. A message with the right id but another payload type is passed
    // over, so the result can be shorter than Count for the same id.
    std::vector<std::string> Strings(M id) const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const auto* text = m.data.As<std::string>())
                    out.push_back(*text);
        return out;
    }
    UIAstroneDungeon_List* List() const { return window->GetComponentInChildren<UIAstroneDungeon_List>(true); }
    // Looks through the pooled items for the one drawing the stage. Pool entries without an Info
    // are skipped, and a stage that is not listed gives null; the tests use the result directly,
    // so they ask only for stages of the dungeon they entered.
    UIAstroneDungeon_List_Item* Item(int32_t id) const
    {
        for (const auto& ref : List()->Pool())
            if (auto* item = dynamic_cast<UIAstroneDungeon_List_Item*>(ref.Get()))
                if (item->ItemInfo() && item->ItemInfo()->TableStage->id == id)
                    return item;
        return nullptr;
    }

    // window and screen are filled by Open and are stale once the window is destroyed; a test that
    // destroys it calls Open again before using them.
    BusRecorder* recorder = nullptr;
    engine::GameObject* window = nullptr;
    UIAstroneDungeon* screen = nullptr;
};

// Walks three states of the mine. With nothing cleared the first stage is selected; with 20001 and
// 20002 cleared it is 20003; with all four cleared there is no next stage and the last, 30000, is
// selected.
TEST_F(AstroneDungeonTest, ADungeonListsItsAstronStagesAndSelectsTheNextToPlay)
{
    // Columns: stages cleared before entering, the stage selected.
    const struct
    {
        std::vector<int32_t> cleared;
        int32_t selected;
    } cases[] = {{{}, 20001}, {{20001, 20002}, 20003}, {{20001, 20002, 20003, 30000}, 30000}};
    for (const auto& c : cases)
    {
        // The player outlives each case's window, so the four stages are set back to uncleared
        // before the case's own clears are applied. Both happen before Open, which makes the
        // window read the finished state.
        for (int32_t id : {20001, 20002, 20003, 30000})
            player->SetStageState(id, 0);
        for (int32_t id : c.cleared)
            player->SetStageState(id, 1);
        Open();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(window->Find("Lobby")->ActiveSelf());
        EXPECT_FALSE(window->Find("Stage")->ActiveSelf());
        Enter(TapAstrone::Mine);
        EXPECT_FALSE(window->Find("Lobby")->ActiveSelf());
        EXPECT_TRUE(window->Find("Stage")->ActiveSelf());
        // Inside a dungeon the way out is the button to the lobby; the back button returns only
        // with the lobby itself, which the next test checks.
        EXPECT_TRUE(window->Find("ButtonToLobby")->ActiveSelf());
        EXPECT_FALSE(window->Find("ButtonToBack")->ActiveSelf());
        std::vector<int32_t> listed;
        for (const auto& info : List()->ListInfo())
            listed.push_back(info->TableStage->id);
        EXPECT_EQ(listed, (std::vector<int32_t>{20001, 20002, 20003, 30000})) << "20000 and the type-2 stage left out";
        ASSERT_TRUE(screen->Info());
        EXPECT_EQ(screen->Info()->id, c.selected);
        ASSERT_TRUE(screen->ReadyBattle->CurStageData());
        EXPECT_EQ(screen->ReadyBattle->CurStageData()->StageID, c.selected) << "the panel shows the selection";
        EXPECT_EQ(screen->CurTeamIndex(), 2) << "the last played team";
        EXPECT_EQ(Item(c.selected)->Selected->ActiveSelf(), true);
        // The window goes away, with a frame to finish, before the next case opens its own, so
        // that one window at a time answers the messages.
        window->Destroy();
        RunFrames(1);
    }
}

TEST_F(AstroneDungeonTest, TheTabsShowTheirFloorsAndTheSameDungeonAgainOnlyScrolls)
{
    // With 20001 cleared the first uncleared stage is 20002, second in the mine's list, hence
    // "floor 2". Treasure has nothing cleared and stays on its first floor.
    player->SetStageState(20001, 1);
    Open();
    const auto floor = [this](const char* tab) {
        return window->Find(std::string("Lobby/") + tab)->GetComponent<UIAstroneDungeon_Button_Tab>()->CurrentFloor->GetText();
    };
    EXPECT_EQ(floor("Button_Tab_Mine"), "floor 2") << "the first uncleared stage of the mine";
    EXPECT_EQ(floor("Button_Tab_Treasure"), "floor 1");
    Enter(TapAstrone::Mine);
    auto* background = window->GetComponentInChildren<UIAstroneDungeon_BackGround>(true);
    EXPECT_EQ(background->Image()->Sprite(), "StoryImages/Backgrounds/mine");
    screen->OnClickToLobby();
    RunFrames(1);
    EXPECT_TRUE(window->Find("Lobby")->ActiveSelf());
    EXPECT_TRUE(window->Find("ButtonToBack")->ActiveSelf());
    EXPECT_EQ(background->Image()->Sprite(), "UIResource/stage_lobby_bg_world_02") << "entry 0, the lobby's";
    // Drops the selection sent by the first entry, so the count below covers only the return to
    // the same dungeon.
    recorder->Clear();
    Send(M::Event_AstroneDungeon_ChangedTap, TapAstrone::Mine);
    RunFrames(2);
    EXPECT_EQ(Count(M::Event_AstroneDungeon_SelectStage), 0u) << "no new selection for the same dungeon";
    EXPECT_TRUE(window->Find("Stage")->ActiveSelf());
    Send(M::Event_TextManager_ChangedLanguage);
    RunFrames(1);
    EXPECT_EQ(Count(M::Event_AstroneDungeon_SelectStage), 1u) << "a language change rebuilds and selects again";
    // The payload is a plain int here, where Enter sends a TapAstrone. Both forms have to switch
    // the dungeon, and 2 has to land on Treasure's stage 30001.
    Send(M::Event_AstroneDungeon_ChangedTap, 2); // the tutorial names the tab by its number
    RunFrames(2);
    EXPECT_EQ(screen->Info()->id, 30001);
    EXPECT_EQ(background->Image()->Sprite(), "StoryImages/Backgrounds/gold_room");
}

TEST_F(AstroneDungeonTest, IconsGoByTheDungeonAndALockedItemCannotBeChosen)
{
    // The stage before 20001 is 20000, which the mine does not list but the table holds. Clearing
    // it opens 20001, while 20002 stays locked because neither it nor 20001 is cleared.
    player->SetStageState(20000, 1);
    Open();
    Enter(TapAstrone::Mine);
    // Entry 0 is the locked icon and entry 1 the mine's, so the comparisons below hold whatever
    // sprites the template assigns.
    const auto& icons = Item(20001)->Sprites_Icon;
    EXPECT_EQ(Item(20001)->Image_Icon->Sprite(), icons[1]);
    EXPECT_EQ(Item(30000)->Image_Icon->Sprite(), icons[1]) << "the mine's last stage keeps the mine's icon";
    EXPECT_TRUE(Item(20002)->IsLocked()) << "20001 and 20002 both uncleared";
    EXPECT_EQ(Item(20002)->Image_Icon->Sprite(), icons[0]);
    EXPECT_FALSE(Item(20002)->Button->IsInteractable());
    // The lock looks at the preceding id, not at the preceding row of the list. 20003 is
    // uncleared, yet 30000 is open because there is no row 29999 to hold it back.
    EXPECT_FALSE(Item(30000)->IsLocked()) << "29999 has no stage data";
}

// The mine is entered first so that the list, the selection and the panel all hold something.
// Passing on to Health then proves that they are emptied, not merely that they start out empty.
TEST_F(AstroneDungeonTest, ADungeonWithoutStagesShowsAnEmptyListAndNothingToStart)
{
    Open();
    Enter(TapAstrone::Mine);
    Enter(TapAstrone::Health);
    EXPECT_TRUE(List()->ListInfo().empty());
    EXPECT_FALSE(screen->Info());
    EXPECT_FALSE(screen->ReadyBattle->CurStageData()) << "the panel was cleared";
    EXPECT_FALSE(screen->ReadyBattle->ButtonStartBattle->IsInteractable());
    Start();
    EXPECT_FALSE(Posted<Network::Packet_StageStart>());
}

TEST_F(AstroneDungeonTest, TheCostTakesTheLastRunningStaminaEvent)
{
    Open();
    Enter(TapAstrone::Mine);
    // The selected stage is 20001, whose need_energy is 10.
    EXPECT_EQ(UIAstroneDungeon::StaminaCost(*screen->Info(), screen->EventInfo()), 10) << "no event";
    auto other = StaminaEvent(50);
    // This event has the largest value and stands last in the list. Choosing by position alone
    // would take it, so the expected 15 shows that the type is checked too.
    other.EventInfo.type = 3;
    Send(M::Response_GameEvent_List, std::make_shared<std::vector<EventController::GameEventInfo>>(
                                         std::vector<EventController::GameEventInfo>{StaminaEvent(30), StaminaEvent(15), other}));
    ASSERT_TRUE(screen->EventInfo());
    EXPECT_EQ(screen->EventInfo()->value, 15) << "the last running type-1 event";
    // Fifteen percent of 10 is 1.5, and the remaining 8.5 is rounded up to 9. The first event,
    // with 30, would have given 7.
    EXPECT_EQ(UIAstroneDungeon::StaminaCost(*screen->Info(), screen->EventInfo()), 9) << "ceil(10 - 1.5)";
    Send(M::Response_GameEvent_List, std::make_shared<std::vector<EventController::GameEventInfo>>(
                                         std::vector<EventController::GameEventInfo>{other}));
    EXPECT_EQ(screen->EventInfo()->value, 15) << "a list without one keeps it";
}

// The steps build on one another: each changes the player just enough to pass the check that
// stopped the step before, so their order follows the order of the checks in a start.
TEST_F(AstroneDungeonTest, AStartChecksEntriesKeysAndStaminaThenLocksAndSends)
{
    player->SetStageState(20000, 1); // 20001 open: the stage before it is cleared
    Open();
    Enter(TapAstrone::Mine);
    // Columns: entries, keys, stamina; then what the start does.
    player->SetAstronTicket(0);
    player->SetItem(ID_Item::Astron_TicketCharge, 0);
    Start();
    EXPECT_EQ(Strings(M::Call_Popup_ShowToast), (std::vector<std::string>{"no entries"}));
    EXPECT_FALSE(Posted<Network::Packet_StageStart>());
    EXPECT_EQ(Count(M::Call_UI_Push_Popup), 0u);

    // Still no entries, but now there are keys, so the key popup is offered in place of the toast.
    player->SetItem(ID_Item::Astron_TicketCharge, 2);
    Start();
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), (std::vector<std::string>{"UIAstrone_Dungeon_PopUp"}));
    EXPECT_FALSE(Posted<Network::Packet_StageStart>());

    player->SetAstronTicket(1);
    // The stage costs 10, so 9 is one short and brings up the stamina dialog.
    player->SetHeartInfo(9, 0);
    Start();
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_LackHeart), 1u);
    EXPECT_FALSE(Posted<Network::Packet_StageStart>());

    // Exactly the cost is enough. The boundary is tested from both sides: 9 is refused and 10
    // starts.
    player->SetHeartInfo(10, 0);
    // Moves the team from the last played 2 to 1, so the index in the packet can only have come
    // from this message.
    Send(M::Event_Change_Team_Index, 1);
    Start();
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 1u);
    const auto start = Posted<Network::Packet_StageStart>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->StageId, 20001);
    EXPECT_EQ(start->RequestData()->team_index, 1);
    // Sending the packet does not end the start; the screen counts as starting while the reply is
    // outstanding.
    EXPECT_TRUE(screen->IsStarting());
}

TEST_F(AstroneDungeonTest, AStartRefusesAFloorTheListShowsLocked)
{
    // Treasure's only floor 30001 follows the mine's last, 30000: with neither cleared the list
    // selects it though it shows it locked, and the start sends nothing; once 30000 is cleared
    // it starts.
    Open();
    Enter(TapAstrone::Treasure);
    ASSERT_TRUE(screen->Info());
    ASSERT_EQ(screen->Info()->id, 30001);
    ASSERT_TRUE(Item(30001)->IsLocked());
    EXPECT_FALSE(screen->ReadyBattle->ButtonStartBattle->IsInteractable()) << "Start is drawn disabled";
    // The helper sends the start message itself and so goes around the disabled button. The
    // screen's own lock check has to stop it.
    Start();
    EXPECT_FALSE(Posted<Network::Packet_StageStart>());
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 0u);
    EXPECT_FALSE(screen->IsStarting());

    // Clearing 30000 takes a battle, after which the screen is opened anew.
    player->SetStageState(30000, 1);
    engine::GameObject::Destroy(window);
    RunFrames(1);
    Open();
    Enter(TapAstrone::Treasure);
    ASSERT_EQ(screen->Info()->id, 30001);
    EXPECT_TRUE(screen->ReadyBattle->ButtonStartBattle->IsInteractable()) << "an open floor's Start is pressable";
    Start();
    const auto start = Posted<Network::Packet_StageStart>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->StageId, 30001);
}

TEST_F(AstroneDungeonTest, AFailedStartUnlocksTheInputAndOnlyItsOwn)
{
    // Without this clear 20001 would be locked and no packet would go out to fail.
    player->SetStageState(20000, 1); // 20001 open: the stage before it is cleared
    Open();
    Enter(TapAstrone::Mine);
    player->SetHeartInfo(20, 0);
    Start();
    const auto start = Posted<Network::Packet_StageStart>();
    ASSERT_TRUE(start);
    recorder->Clear();
    // This packet has the type and the stage id of the one sent but is a different object. A match
    // by stage id would unlock the input here, so the screen has to recognise its own packet.
    Send(M::Response_Net_Error, std::make_shared<Network::Packet_StageStart>(20001));
    EXPECT_EQ(Count(M::Call_InputEvent_Unlock), 0u) << "another screen's start";
    Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(start)));
    EXPECT_EQ(Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(screen->IsStarting());
    // Start clears the recorder, so the packet found below is a second request and not the one
    // that failed.
    Start();
    EXPECT_TRUE(Posted<Network::Packet_StageStart>()) << "the player may try again";
}

// Progress counts in hundredths of a percent and is cut, not rounded: 9999 reads 99%. The gauge is
// claimable from 10000 and is not capped, so 15000 reads 150%. The case of 0 comes after the
// claimable ones on purpose: it shows that a running swing stops and the icon returns to angle 0.
TEST_F(AstroneDungeonTest, TheGaugeShowsProgressAndTheFullGaugeRocksUntilClaimed)
{
    // Columns: progress, percent shown, reward button enabled, icon rocking.
    const struct
    {
        int32_t progress;
        const char* percent;
        bool claimable;
    } cases[] = {{9999, "99%", false}, {10000, "100%", true}, {15000, "150%", true}, {0, "0%", false}};
    Open();
    for (const auto& c : cases)
    {
        player->SetAstronProgress(c.progress);
        Send(M::Event_InfoUpdate_UserData, player);
        RunFrames(1);
        EXPECT_EQ(screen->TMP_RewardPercent->GetText(), c.percent) << c.progress;
        EXPECT_EQ(screen->Button_Reward->IsInteractable(), c.claimable) << c.progress;
        EXPECT_EQ(screen->Button_Reward_Dim->ActiveSelf(), !c.claimable) << "drawn as it acts: " << c.progress;
        EXPECT_EQ(screen->IsRocking(), c.claimable) << c.progress;
        if (!c.claimable)
            EXPECT_EQ(screen->Image_Reward->Transform().LocalRotation(), 0.0f) << c.progress;
    }
    EXPECT_EQ(screen->TMP_BattleableCount->GetText(), "3/3");
    // A full gauge swings one way and back, and a second refresh starts no second swing.
    player->SetAstronProgress(10000);
    Send(M::Event_InfoUpdate_UserData, player);
    const auto angle = [this] { return screen->Image_Reward->Transform().LocalRotation(); };
    // Waits for the swing to reach one end before refreshing again, so that the second refresh
    // arrives while the icon is away from rest. The 0.01 allows for rounding in the angle.
    EXPECT_TRUE(RunUntil(120, [&] { return angle() > UIAstroneDungeon::Ani_Degree - 0.01f; }));
    Send(M::Event_InfoUpdate_UserData, player);
    EXPECT_TRUE(RunUntil(120, [&] { return angle() < -UIAstroneDungeon::Ani_Degree + 0.01f; }))
        << "the swing goes back the other way";
    EXPECT_GE(angle(), -UIAstroneDungeon::Ani_Degree - 0.01f) << "one swing at a time, never past its angle";

    // 500 diamonds before the claim and 600 in the reply make the 100 the reward popup has to
    // show. The old amount must therefore still be known when the reply is handled.
    player->SetDiamond(500);
    recorder->Clear();
    screen->OnClickReward();
    RunFrames(1);
    ASSERT_TRUE(Posted<Network::Packet_AstronReward>());
    // The reply is a packet of its own, not the one posted, so the reward handling goes by the
    // packet's type and not by the object.
    auto reply = std::make_shared<Network::Packet_AstronReward>();
    ASSERT_TRUE(reply->SetResponseJsonText("{\"astron_progress\":0,\"cash\":600}"));
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(reply)));
    RunFrames(1);
    std::shared_ptr<Msg_Popup_Reward> shown;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            shown = m.data.As<Msg_Popup_Reward>();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->Rewards.size(), 1u);
    EXPECT_EQ(shown->Rewards[0].Currency, 1);
    EXPECT_EQ(shown->Rewards[0].Count, 100) << "the reply's diamonds less those before the claim";
    // The reply puts the progress back to 0, which has to end the swing and straighten the icon
    // without another user data message.
    EXPECT_FALSE(screen->IsRocking());
    EXPECT_EQ(screen->Image_Reward->Transform().LocalRotation(), 0.0f);
}

TEST_F(AstroneDungeonTest, TheKeyPopupShowsTheKeysAndSpendsOne)
{
    player->SetItem(ID_Item::Astron_TicketCharge, 2);
    auto* popupWindow = engine::Templates::Instantiate("UI/UIAstrone_Dungeon_PopUp", canvasObject);
    RunFrames(1);
    Send(M::Event_Info_UserData, player);
    RunFrames(1);
    auto* popup = popupWindow->GetComponent<UIAstroneDungeon_Popup>();
    EXPECT_EQ(popup->TMP_Amount->GetText(), "keys 2");
    recorder->Clear();
    // Both clicks come before a frame has run, so the second has to be turned away by the popup's
    // own flag and not by a later redraw of the button.
    popup->OnClickOK();
    popup->OnClickOK();
    RunFrames(1);
    const auto use = Posted<Network::Packet_ItemUse>();
    ASSERT_TRUE(use);
    // Written as a number so that a change to the id constant shows up here.
    EXPECT_EQ(use->ItemId, 2000);
    EXPECT_EQ(use->RequestData()->quantity, 1);
    EXPECT_EQ(Count(M::Request_Net_Packet), 1u) << "one request for two taps";
    EXPECT_FALSE(popup->ButtonOK->IsInteractable());
    // The sent packet itself serves as the reply. It carries the item id the popup compares, and
    // the popup is still waiting, so it closes and shows its toast.
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(use)));
    RunFrames(1);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Strings(M::Call_Popup_ShowToast), (std::vector<std::string>{"refilled"}));
}

TEST_F(AstroneDungeonTest, AnotherStageStartsWithTheTeamThePanelShows)
{
    player->SetHeartInfo(20, 0);
    Open();
    Enter(TapAstrone::Mine);
    EXPECT_EQ(screen->CurTeamIndex(), 2) << "the last played team at first";
    // The click goes to the ready panel's own button, so the team changes there first and the
    // screen has to follow the panel.
    window->Find("Stage/ReadyBattle/Body/Button_NextTeam")->GetComponent<UIButtonBase>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(screen->ReadyBattle->CurTeamIndex(), 0) << "past the third team, the first";
    // 30000 is open with nothing cleared, as no stage 29999 exists, whereas 20001 is locked here
    // because 20000 is uncleared. Choosing it gives a floor that can start, and changes the stage
    // after the team was changed.
    Item(30000)->OnClick();
    RunFrames(2);
    ASSERT_EQ(screen->Info()->id, 30000);
    Start();
    const auto start = Posted<Network::Packet_StageStart>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->RequestData()->team_index, 0) << "the team on screen, not the last played one";
}

} // namespace
