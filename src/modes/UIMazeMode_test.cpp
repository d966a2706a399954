// The maze lobby over fixture floors and heroines: the start rule and its guard, the heart
// cost under a discount event, placement by choice and by change mode, the list's order,
// filter and counts, and the floor panel.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_SetMazeTeam.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UIMazeMode.h"
#include "modes/UIMazeMode_Buttons.h"
#include "modes/UIMazeMode_StartMaze.h"
#include "modes/UIMazeMode_CharacterList.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"
#include "modes/UIMazeMode_PlacementList.h"
#include "modes/UIMazeMode_TeamEdit_Button.h"
#include "net/Packet_DungeonStart.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Character.h"
#include "tables/Table_Stage_maze.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using ID = MessageID;
using Result = UIMazeMode::StartResult;

/// Answers the placement calls as the user-state controller does, on the player's maze.
class MazeTeamController : public MessageListener
{
public:
    // Has to be set before a placement call arrives, since OnMessage uses it without a null test.
    std::shared_ptr<Data_User> User;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == ID::Call_Info_SetValkyrieMazeTeam)
            if (auto slot = data.As<Msg_SetMazeTeam>())
                User->MazeData()->SetValkyrieTeamSlot(slot->Index, slot->ValkyrieID);
        if (msgID == ID::Call_Info_SetAutoValkyrieMazeTeam)
            User->MazeData()->SetAutoTeam();
        // Goes out after the change, so a listener that redraws on it finds the new slots already
        // in place.
        SendMessage(ID::Event_InfoUpdate_MazeData, User->MazeData());
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(ID::Call_Info_SetValkyrieMazeTeam);
        AddListener(ID::Call_Info_SetAutoValkyrieMazeTeam);
    }
};

/// `floors` maze floors of 10 hearts each.
std::string Floors(int floors)
{
    std::string rows =
        "id,need_energy,need_item,need_item_value,stage_phase,stage_level,stage_level_up,skill_level,reward_id,stage_background\n";
    // Ids run from 1 without gaps, so with eight floors, floor 8 is the last. The reward id is
    // 1800 with the floor number appended, such as 18003 for floor 3.
    for (int id = 1; id <= floors; ++id)
        rows += std::to_string(id) + ",10,9000,1,1,20.5,1.5,3,1800" + std::to_string(id) + ",bg\n";
    return rows;
}

// Prepares eight floors, five heroines, an empty team and 100 hearts. The constructor creates the
// player and the recorder but no screen. Each test that needs the screen calls Open itself, so it
// can first set up a team or dead heroines for the first drawing.
class MazeLobbyTest : public ui_testing::UIFrameworkTest
{
protected:
    MazeLobbyTest()
    {
        // With maze_stage_lv, the levels 21 and 28 read "Lv.21~28", the text compared in the floor
        // panel test.
        UseTexts({{"KO", "maze_count_tavrin\t{0}\nmaze_stage_lv\tLv.{0}~{1}\nui_pvp_guide_notice\tplace\n"}});
        RegisterModesTemplates();
        // The favourite flags are per-user settings.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // Grades: 1 and 2 are grade 3, 3 is grade 2, 4 and 5 grade 1.
        tables.Set<Table_Character>("id,grade,image_key\n1,3,a\n2,3,b\n3,2,c\n4,1,d\n5,1,e\n");
        tables.Set<Table_Stage_maze>(Floors(8));
        tables.Load();
        // Heroines 4 and 5 share both grade and level, so only a further tie-break can order them.
        // Heroines 1 and 2 share the grade but differ in level.
        for (auto [id, level] : std::vector<std::pair<int, int>>{{1, 10}, {2, 30}, {3, 50}, {4, 20}, {5, 20}})
            builder.Hero({.id = id, .level = level});
        player = builder.Build();
        // Works on player, so it can only follow Build.
        SetTeam({0, 0, 0, 0, 0, 0, 0, 0});
        player->SetHeartInfo(100, 0);
        user->User = player;
        auto* team = controllers->AddComponent<MazeTeamController>();
        team->User = player;
        // The recorder is given just these ids. A test that counts another message has to add it
        // here, and positions in Messages() refer to these messages only.
        recorder = Record({ID::Request_Net_Packet, ID::Call_Popup_ShowToast, ID::Call_Popup_ShowDialog_LackHeart,
                           ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush, ID::Call_Info_SetValkyrieMazeTeam,
                           ID::Call_UI_Push});
    }

    void Open()
    {
        screen = engine::Templates::Instantiate("UI/UIMazeMode_Main", canvasObject);
        // Gives the new screen a frame to set itself up before the user data is sent to it.
        RunFrames(1);
        recorder->SendMessageImmediate(ID::Event_Info_UserData, player);
        RunFrames(3);
    }
    // Writes the team straight into the maze data without any message, so a screen already open
    // has to be told with Event_InfoUpdate_MazeData. The ids need one entry per team slot, 0 for
    // an empty one. Leaving out dead revives everyone.
    void SetTeam(std::vector<int32_t> ids, std::vector<int32_t> dead = {})
    {
        Data_Maze& maze = *player->MazeData();
        maze.ResetDeadValkyrieIDs(dead);
        maze.SetMazeValyrieData();
        // All slots are emptied before the first is filled, so a heroine still standing elsewhere
        // from the last case cannot influence the new layout.
        for (int32_t i = 0; i < Data_Maze::TeamSlotCount; ++i)
            maze.SetValkyrieTeamSlot(i, 0);
        for (int32_t i = 0; i < Data_Maze::TeamSlotCount; ++i)
            if (ids[static_cast<size_t>(i)] != 0)
                maze.SetValkyrieTeamSlot(i, ids[static_cast<size_t>(i)]);
    }
    // Screen, List and Placement dereference what they find, so they may be called only after
    // Open.
    UIMazeMode& Screen() const { return *screen->GetComponent<UIMazeMode>(); }
    UIMazeMode_CharacterList& List() const { return *screen->GetComponentInChildren<UIMazeMode_CharacterList>(true); }
    UIMazeMode_PlacementList& Placement() const { return *screen->GetComponent<UIMazeMode_PlacementList>(); }
    /// The list's heroine ids in order, a dead one as its negative.
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> ids;
        // Reads the rows the list holds, not the slots on screen.
        for (const auto& row : List().Rows())
            ids.push_back(row->Dead ? -row->Valkrire->ID() : row->Valkrire->ID());
        return ids;
    }
    // Returns null when no slot holds the heroine, for example while a filter hides her; Tap
    // reports that as a failure.
    UIMazeMode_CharacterList_Slot* ListSlot(int32_t id) const
    {
        for (auto* slot : screen->GetComponentsInChildren<UIMazeMode_CharacterList_Slot>(false))
            if (slot->Info() && slot->Info()->Valkrire->ID() == id)
                return slot;
        return nullptr;
    }
    void Tap(UIButtonBase* button)
    {
        // A failed ASSERT leaves only Tap, not the calling test, which goes on with the failure
        // recorded.
        ASSERT_NE(button, nullptr);
        button->OnClick();
        // Lets the messages caused by the click arrive before the caller checks their effect.
        RunFrames(3);
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    engine::GameObject* screen = nullptr;
};

// The cases share one open screen, and the one that sends has to stay last: after it the screen
// waits for a reply and would answer Busy to any further case. That case also has exactly the 10
// hearts needed, which shows that an equal amount is enough.
TEST_F(MazeLobbyTest, StartRuleInItsOrder)
{
    struct Case
    {
        std::vector<int32_t> team;
        int32_t tickets, hearts, needed;
        Result result;
        ID message; // the one message the rule sends
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 5, 100, 10, Result::NoHeroine, ID::Call_Popup_ShowToast},
        // No ticket opens the ticket trade even when the hearts are short too.
        {{1, 0, 0, 0, 0, 0, 0, 0}, 0, 3, 10, Result::NoTicket, ID::Call_UI_Push_Popup},
        {{1, 0, 0, 0, 0, 0, 0, 0}, 1, 3, 10, Result::LackHeart, ID::Call_Popup_ShowDialog_LackHeart},
        {{0, 0, 3, 0, 0, 0, 0, 0}, 1, 10, 10, Result::Sent, ID::Request_Net_Packet},
    };
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tickets " << c.tickets << " hearts " << c.hearts);
        SetTeam(c.team);
        player->MazeData()->Ticket = c.tickets;
        player->SetHeartInfo(c.hearts, 0);
        // Drops whatever the setup caused, so the counts below belong to this one call.
        recorder->Clear();
        EXPECT_EQ(Screen().StartMaze(c.needed), c.result);
        RunFrames(1);
        // Counts all four ids and not just the expected one, so a case also fails on an extra
        // message. LackHeart, for instance, must give one heart dialog and no toast, popup or
        // packet.
        for (ID id : {ID::Call_Popup_ShowToast, ID::Call_UI_Push_Popup, ID::Call_Popup_ShowDialog_LackHeart,
                      ID::Request_Net_Packet})
            EXPECT_EQ(recorder->Count(id), id == c.message ? 1u : 0u) << static_cast<int>(id);
        // Read after the call, StartReady is true while a sent start waits for its reply.
        EXPECT_EQ(Screen().StartReady(), c.result == Result::Sent);
    }
}

TEST_F(MazeLobbyTest, StartSendsEightIdsOnceAndLeavesTheMazeAlone)
{
    Open();
    SetTeam({0, 2, 0, 4, 0, 0, 0, 0});
    player->MazeData()->Ticket = 1;
    recorder->Clear();
    EXPECT_EQ(Screen().StartMaze(10), Result::Sent);
    // No reply has come in between, so the second call is refused and only one packet is recorded.
    EXPECT_EQ(Screen().StartMaze(10), Result::Busy);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Request_Net_Packet), 1u);
    // The count asserted above guarantees a last message. The cast gives null for a packet of
    // another type, which the next assertion catches.
    auto packet = std::dynamic_pointer_cast<Network::Packet_DungeonStart>(
        recorder->Messages().back().data.As<Network::Packet_Base>());
    ASSERT_TRUE(packet);
    // Empty slots are sent as zeros, so the position of an id tells its slot.
    EXPECT_EQ(packet->RequestData()->hero_ids, (std::vector<int32_t>{0, 2, 0, 4, 0, 0, 0, 0}));
    EXPECT_EQ(player->MazeData()->TeamValkyrieIDs, (std::vector<int32_t>{0, 2, 0, 4, 0, 0, 0, 0}));
    // Sending only asks for a start; the ticket is not taken from the local data.
    EXPECT_EQ(player->MazeData()->Ticket, 1);
    // A failed start lets the player try again.
    recorder->SendMessageImmediate(ID::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(packet));
    EXPECT_FALSE(Screen().StartReady());
    EXPECT_EQ(Screen().StartMaze(10), Result::Sent);
}

// What is left after the discount is rounded up: 7 hearts at 50 percent leave 3.5 and cost 4. A
// value of 100 makes the start free, and 0 leaves the base as it is.
TEST_F(MazeLobbyTest, HeartsNeededUnderADiscountEvent)
{
    struct Case
    {
        int32_t base, value, needed;
    };
    for (const Case& c : {Case{10, 30, 7}, Case{10, 100, 0}, Case{10, 0, 10}, Case{7, 50, 4}})
    {
        UIMazeMode_StartMaze::Game_events event;
        event.type = 1;
        event.value = c.value;
        // The wide span keeps the event running whenever the test is executed.
        event.from = "2000-01-01T00:00:00Z";
        event.until = "2099-12-31T00:00:00Z";
        EXPECT_EQ(UIMazeMode_StartMaze::HeartsNeeded(c.base, &event), c.needed) << c.base << " " << c.value;
    }
    EXPECT_EQ(UIMazeMode_StartMaze::HeartsNeeded(10, nullptr), 10);
}

// Each case taps a heroine in the list and then a slot, and compares the whole team, so a change
// in a slot that was not meant shows up too.
TEST_F(MazeLobbyTest, PlacementByChoiceSwapsOrReplaces)
{
    struct Case
    {
        std::vector<int32_t> before;
        int32_t chosen, slot;
        std::vector<int32_t> after;
    };
    // The third case puts her into the empty last slot, which must leave slot 0 alone.
    const Case cases[] = {
        // She stood in slot 2: she and the occupant of slot 0 swap.
        {{1, 0, 2, 0, 0, 0, 0, 0}, 2, 0, {2, 0, 1, 0, 0, 0, 0, 0}},
        // She stood nowhere: the occupant leaves the team.
        {{1, 0, 2, 0, 0, 0, 0, 0}, 3, 0, {3, 0, 2, 0, 0, 0, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 0, 0}, 4, 7, {1, 0, 0, 0, 0, 0, 0, 4}},
    };
    Open();
    for (const Case& c : cases)
    {
        SetTeam(c.before);
        // SetTeam changed the data silently, so the open screen must hear of it before the tap.
        recorder->SendMessageImmediate(ID::Event_InfoUpdate_MazeData, player->MazeData());
        RunFrames(2);
        Tap(ListSlot(c.chosen));
        EXPECT_EQ(Screen().SelectionValkyrie()->ID(), c.chosen);
        Placement().Items[static_cast<size_t>(c.slot)]->OnClickSelection();
        // The slot click does not change the maze directly; the frames let the request reach
        // MazeTeamController and its update come back.
        RunFrames(3);
        EXPECT_EQ(player->MazeData()->TeamValkyrieIDs, c.after);
        // Placing her ends the selection, so the next case starts with none.
        EXPECT_FALSE(Screen().SelectionValkyrie());
    }
}

// Follows one team through two menus: {1, 2} becomes {2, 1} when slot 0 is changed with slot 1,
// and releasing slot 1 then leaves {2, 0}.
TEST_F(MazeLobbyTest, ChangeModeMovesAndReleaseEmpties)
{
    Open();
    SetTeam({1, 2, 0, 0, 0, 0, 0, 0});
    recorder->SendMessageImmediate(ID::Event_InfoUpdate_MazeData, player->MazeData());
    RunFrames(2);
    auto menu = [&](UIMazeMode_TeamEdit_Button::Kind kind) {
        for (auto* b : screen->GetComponentsInChildren<UIMazeMode_TeamEdit_Button>(true))
            if (b->Type == kind)
                return b;
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<UIMazeMode_TeamEdit_Button*>(nullptr);
    };
    Placement().Items[0]->OnClickEdit();
    RunFrames(2);
    EXPECT_TRUE(Placement().EditMenu->ActiveSelf());
    Tap(menu(UIMazeMode_TeamEdit_Button::Kind::Change));
    // In change mode this click names the target of the move, so the edited slot and this one
    // trade their heroines.
    Placement().Items[1]->OnClickSelection();
    RunFrames(3);
    EXPECT_EQ(player->MazeData()->TeamValkyrieIDs, (std::vector<int32_t>{2, 1, 0, 0, 0, 0, 0, 0}));
    // Slot 1 now holds heroine 1, so she is the one the release takes out.
    Placement().Items[1]->OnClickEdit();
    RunFrames(2);
    Tap(menu(UIMazeMode_TeamEdit_Button::Kind::Release));
    EXPECT_EQ(player->MazeData()->TeamValkyrieIDs, (std::vector<int32_t>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Placement().EditMenu->ActiveSelf());
}

TEST_F(MazeLobbyTest, ListOrderSortCycleFilterAndDead)
{
    // Set before Open, so the first drawing already has the placed and the dead heroine and needs
    // no update message.
    SetTeam({4, 0, 0, 0, 0, 0, 0, 0}, {2});
    Open();
    // Placed first, then the living by grade (level breaks ties), the dead last.
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 1, 3, 5, -2}));
    // The placed heroine counts as alive: 4, 1, 3 and 5 make four.
    EXPECT_EQ(List().TMP_AliveCount->GetText(), "4");
    EXPECT_EQ(List().TMP_DeadCount->GetText(), "1");
    std::vector<std::vector<int32_t>> bySort;
    // Four clicks go once round the sort types, so the last order has to equal the one shown at
    // the start.
    for (int i = 0; i < 4; ++i)
    {
        recorder->SendMessageImmediate(ID::Event_Team_Click_SortType);
        bySort.push_back(Order());
    }
    EXPECT_EQ(List().SortType(), UIMazeMode_CharacterList::Type_Sort::Grade);
    // Level: 3 (50), then 5 and ... ties fall back to grade, then id.
    EXPECT_EQ(bySort[0], (std::vector<int32_t>{4, 3, 5, 1, -2}));
    EXPECT_EQ(bySort[3], (std::vector<int32_t>{4, 1, 3, 5, -2}));
    // The dead heroine shows dimmed and unnumbered; the placed one numbered.
    EXPECT_TRUE(ListSlot(2)->Dim->ActiveSelf());
    EXPECT_FALSE(ListSlot(2)->TeamNumber->ActiveSelf());
    // Numbers count from one, so team slot 0 reads "1".
    EXPECT_EQ(ListSlot(4)->TeamNumberText->GetText(), "1");

    // Nobody is a favourite yet, so the filter empties the list and both counts. The filter
    // touches only what is shown: heroine 4 keeps her team slot.
    recorder->SendMessageImmediate(ID::Event_Team_Click_Favorite);
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(List().TMP_AliveCount->GetText(), "0");
    EXPECT_EQ(List().TMP_DeadCount->GetText(), "0");
    EXPECT_EQ(player->MazeData()->TeamValkyrieIDs[0], 4);
    // One living and one dead favourite show that the filter applies to both and that the dead
    // still come last. The list picks the flags up on the update message below.
    for (int id : {2, 5})
        SaveManager::SetInt(heroine_view::FavoriteKey(id), 1);
    recorder->SendMessageImmediate(ID::Event_Maze_UpdateValyrieSlots);
    EXPECT_EQ(Order(), (std::vector<int32_t>{5, -2}));
}

TEST_F(MazeLobbyTest, FloorPanelAndAllClear)
{
    struct Case
    {
        int32_t cleared;
        std::string floor;
        bool allClear;
    };
    Open();
    auto* start = screen->GetComponentInChildren<UIMazeMode_StartMaze>(true);
    // The panel names the floor after the last one cleared, so 6 gives "07" and 0 gives "01".
    // Clearing 8 of 8 is all clear. The largest int32 must count as all clear too, although adding
    // one to it would overflow.
    for (const Case& c : {Case{6, "07", false}, Case{0, "01", false}, Case{8, "", true},
                         Case{std::numeric_limits<int32_t>::max(), "", true}})
    {
        player->MazeData()->SetClearLevel(c.cleared);
        // SetClearLevel changes the data only; the broadcast brings it to the screen.
        user->BroadcastUpdate();
        RunFrames(2);
        EXPECT_EQ(Screen().AllClear->ActiveSelf(), c.allClear);
        EXPECT_EQ(Screen().FloorPanel->ActiveSelf(), !c.allClear);
        // The start button dims itself in its own Redraw, so this also shows that the update
        // reached it.
        EXPECT_EQ(start->Dim->ActiveSelf(), c.allClear);
        // With everything cleared there is no next floor, so the panel's texts are not compared.
        if (!c.allClear)
        {
            EXPECT_EQ(Screen().TMP_Floor->GetText(), c.floor);
            // The fixture floors share the same level columns, so floors 1 and 7 show the same
            // text.
            EXPECT_EQ(Screen().TMP_MonsterLevel->GetText(), "Lv.21~28");
        }
    }
}

TEST_F(MazeLobbyTest, DetailOpensTheHeroineInfoAndADeadTapOffersRevival)
{
    SetTeam({1, 0, 0, 0, 0, 0, 0, 0}, {2});
    player->SetItem(3001, 0);
    Open();
    Tap(ListSlot(3));
    List().OnClickInfo();
    RunFrames(2);
    // Makes the push the first recorded message, as the indices below expect.
    recorder->Clear();
    // The info screen is pushed only when this event arrives, so the test sends it by hand.
    recorder->SendMessageImmediate(ID::Event_ChangeAction_Showed);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_UI_Push), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UICharacterInfo_01");
    // The heroine follows the push as a separate delivery, so the new screen is opened before its
    // data is sent.
    const auto info = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SendMessageID, ID::Event_CharacterInfo_ValkyrieData);
    EXPECT_EQ(info->SendMessageData.As<Data_Character_Valkyrie>()->ID(), 3);
    // A later curtain opens nothing more.
    recorder->SendMessageImmediate(ID::Event_ChangeAction_Showed);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_UI_Push), 1u);

    // The dead heroine is not chosen: without a potion her tap opens the potion trade.
    recorder->SendMessageImmediate(ID::Event_Maze_UnselectionCharacter);
    RunFrames(20);
    recorder->Clear();
    Tap(ListSlot(2));
    // Heroine 3 was unselected above, so a selection found here could only come from this tap.
    EXPECT_FALSE(Screen().SelectionValkyrie());
    ASSERT_EQ(recorder->Count(ID::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UICurrencyTrade");
}

} // namespace
