// The stage screen's row and filters, the difficulty notice and the stage window's start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_StageStart.h"
#include "stage/StageFixture.h"
#include "stage/UIStage_Background.h"
#include "stage/UIStage_Button_Filter.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_StageWindow.h"
#include "stage/UIStage_Tutorial.h"
#include "stage/UIStage_Window.h"
#include "stage/UIStageOpen.h"
#include "ui/UIChangeAction.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"

namespace
{

using M = MessageID;

// Builds the stage screen from its template and drives it with messages, while the recorder keeps
// the listed messages that pass. `screen` and `list` are null until Enter runs, so Filter needs an
// Enter before it. Each Enter replaces the screen, and pointers into the earlier one must not be
// used afterwards.
class StageScreenTest : public stage_testing::StageTest
{
protected:
    StageScreenTest()
    {
        recorder = Record({M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Event_Stage_Filter});
    }

    /// Opens the stage screen on `worldID` as the world map does.
    void Enter(int32_t worldID)
    {
        // Two screens alive together would both answer the enter message, and a test could no
        // longer tell whose popups it counts.
        if (screen)
            engine::GameObject::Destroy(screen);
        screen = engine::Templates::Instantiate("UI/UIStage", canvasObject);
        RunFrames(2);
        // As the screen loader does after building a screen.
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        auto info = std::make_shared<UIStage_List::WorldInfo>();
        info->WorldID = worldID;
        recorder->SendMessage(M::Event_StageLobby_Enter, info);
        RunFrames(2);
        // The lookup includes inactive objects, so the list is found even when its part of the
        // screen is hidden.
        list = screen->GetComponentInChildren<UIStage_List>(true);
    }
    UIStage_Button_Filter* Filter(Type_Stage type) const
    {
        // The object's name is built from the enum: Type_Stage::Expert looks for
        // "Button_Filter_Expert".
        return screen->FindInChildren("Button_Filter_" + std::string(EnumToString(type)))
            ->GetComponent<UIStage_Button_Filter>();
    }
    // Marks the stages cleared in the player model. The tests call Enter afterwards, so that the
    // screen is built from the new state.
    void Clear(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            player->SetStageState(id, 1);
    }
    static bool NoticeStored(const std::string& entry)
    {
        // An entry is the world's number and the difficulty's name run together, such as
        // "2Beginner".
        return SaveManager::ContainsStringListItem(SaveManager::Key::StageLevelOpenCheck, entry);
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* screen = nullptr;
    UIStage_List* list = nullptr;
};

// The stage window opened over the screen (by a slot, or by the return from a battle) hides
// the list half; closing it shows the list half again, so the screen is never left empty.
TEST_F(StageScreenTest, ClosingTheStageWindowShowsTheListAgain)
{
    Enter(1);
    auto* window = screen->GetComponent<UIStage_Window>();
    ASSERT_TRUE(window);
    // The record's message is sent without pushing a window: the screen switches its halves on
    // Event_Stage_Info itself.
    recorder->SendMessage(M::Event_Stage_Info, Info(1011));
    RunFrames(1);
    EXPECT_FALSE(window->ListWindow->ActiveSelf());
    recorder->SendMessageImmediate(M::Event_UI_Hide, std::string("UIStage_Ready"));
    // UIStage_Window listens for this second message, not for Event_UI_Hide, and compares the name
    // it carries with "UIStage_Ready".
    recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UIStage_Ready"));
    RunFrames(1);
    EXPECT_TRUE(window->ListWindow->ActiveSelf());
    EXPECT_FALSE(window->StageWindow->ActiveSelf());
    recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UIItemInfo"));
    EXPECT_TRUE(window->ListWindow->ActiveSelf()) << "other popups change nothing";
}

TEST_F(StageScreenTest, EnteringAWorldPicksTheDifficultyOfItsFirstUnclearedStage)
{
    struct Case
    {
        int32_t level;
        int32_t world;
        std::vector<int32_t> cleared;
        Type_Stage shown;
        const char* why;
    };
    // The third and fourth cases clear the same stages, 2011 and 2012, and differ in the level
    // alone: level 10 falls back to Beginner and level 30 gets Expert.
    const Case cases[] = {
        {10, 1, {}, Type_Stage::Beginner, "nothing cleared"},
        {30, 1, {1011, 1012, 1013, 1021}, Type_Stage::Expert, "all cleared: the highest stage's difficulty"},
        {10, 2, {2011, 2012}, Type_Stage::Beginner, "Expert while hard stages are closed"},
        {30, 2, {2011, 2012}, Type_Stage::Expert, "Expert once hard stages open"},
        {10, 100, {6001}, Type_Stage::Expert, "the event world shows Expert anyway"},
    };
    for (const Case& c : cases)
    {
        // Cleared marks stay on a player model, so each case logs in a new one. It has to be set
        // in `user` before Enter, which makes the screen read it.
        player = LoggedIn(1);
        player->SetLevel(c.level);
        for (int32_t id : c.cleared)
            player->SetStageState(id, 1);
        user->User = player;
        Enter(c.world);
        ASSERT_TRUE(list) << c.why;
        EXPECT_EQ(list->CurFilter(), c.shown) << c.why;
        // The lit filter follows the row, unless it is locked.
        EXPECT_TRUE(Filter(c.shown)->On->ActiveSelf()) << c.why;
        EXPECT_TRUE(list->GameObject().ActiveInHierarchy()) << "the row stays shown; " << c.why;
    }
}

TEST_F(StageScreenTest, TheRowZigzagsScrollsToTheProgressAndEndsWithTheBoss)
{
    // Leaves 1013, the third and last Beginner stage of world 1, as the next to play; it is also
    // the boss slot checked below.
    Clear({1011, 1012});
    Enter(1);
    ASSERT_EQ(list->CurFilter(), Type_Stage::Beginner);
    EXPECT_EQ(list->ScrolledTo(), 1) << "two cleared: the second slot";
    std::vector<UIStage_List_Item*> slots;
    // Children that are inactive or carry no record are left out, so the count below covers the
    // slots in use.
    for (size_t i = 0; i < list->ContentWindow->GameObject().ChildCount(); ++i)
        if (auto* slot = list->ContentWindow->GameObject().GetChild(i)->GetComponent<UIStage_List_Item>();
            slot && slot->GameObject().ActiveSelf() && slot->Info())
            slots.push_back(slot);
    ASSERT_EQ(slots.size(), 3u);
    // The order of the child objects is not taken for the order of the row; the record's Index
    // gives that.
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->Info()->Index < b->Info()->Index; });
    // The middle slot sits 40 lower than its neighbours. Along the row the slots start at 235 and
    // step by 220, giving 235, 455 and 675.
    const float ys[] = {-240, -280, -240};
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const auto position = slots[i]->GameObject().Transform().LocalPosition();
        EXPECT_FLOAT_EQ(position.x, 235.0f + 220.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(position.y, ys[i]) << i;
        EXPECT_EQ(slots[i]->Info()->IsBossStage, i == 2) << i;
    }
    using State = UIStage_List_Item::SlotState;
    EXPECT_EQ(slots[0]->State(), State::Cleared);
    // With the two stages before it cleared, the boss slot is open and not locked.
    EXPECT_EQ(slots[2]->State(), State::Playable);

    // A new player without cleared stages; ScrolledTo then reports -1 and not a slot.
    player = LoggedIn(1);
    user->User = player;
    Enter(1);
    EXPECT_EQ(list->ScrolledTo(), -1) << "nothing cleared: the start of the row";
}

TEST_F(StageScreenTest, TheDifficultyNoticeShowsOnceAndIsStoredWhenNotShown)
{
    struct Case
    {
        int32_t world;
        std::vector<int32_t> cleared;
        const char* entry;
        bool pushed, stored;
        const char* why;
    };
    // The order of the cases matters: the third stores "2Beginner", and the fourth relies on
    // finding it. The players are new each time, but the saved list outlives them.
    const Case cases[] = {
        {1, {}, "1Beginner", false, false, "world 1 Beginner never"},
        {100, {}, "100Beginner", false, false, "the event world never"},
        {2, {2011}, "2Beginner", false, true, "first stage cleared: stored, not shown"},
        {2, {}, "2Beginner", false, true, "stored before: not shown again"},
    };
    for (const Case& c : cases)
    {
        player = LoggedIn(1);
        for (int32_t id : c.cleared)
            player->SetStageState(id, 1);
        user->User = player;
        // Cleared right before Enter, so the count below holds the popups of this one entering.
        recorder->Clear();
        Enter(c.world);
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), c.pushed ? 1u : 0u) << c.why;
        EXPECT_EQ(NoticeStored(c.entry), c.stored) << c.why;
    }

    // A fresh difficulty with an uncleared first stage: the notice, with that stage.
    SaveManager::DeleteKey(SaveManager::Key::StageLevelOpenCheck);
    // The key deleted above still held "2Beginner" from the cases, which would have kept the
    // notice away. The recorded messages are dropped as well, because the check below reads the
    // first one.
    recorder->Clear();
    Enter(2);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIStageopen");
    EXPECT_TRUE(NoticeStored("2Beginner"));
    recorder->Clear();
    // The same player and the same uncleared first stage as before: just the stored entry now
    // holds the notice back.
    Enter(2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u) << "once per world and difficulty";
}

// The difficulty notice closes by its button: a tap at the button's centre reaches it and
// asks the window stack to close the top window.
TEST_F(StageScreenTest, TheDifficultyNoticeClosesByItsButton)
{
    // The fixture's recorder does not listen for Call_UI_Pop, so this test records it separately.
    auto pops = Record({M::Call_UI_Pop});
    engine::GameObject* notice = engine::Templates::Instantiate("UI/UIStageopen", canvasObject);
    ASSERT_NE(notice, nullptr);
    RunFrames(2);
    auto stage = std::make_shared<Data_Stage>();
    stage->WorldID = 2;
    // The notice was built directly and not pushed by the screen, so the test hands it the stage
    // itself. The world's number is the one field it fills in.
    recorder->SendMessageImmediate(M::Event_StageOpen_Info, engine::Payload(stage));
    RunFrames(2);
    engine::GameObject* close = notice->Find("Window/Body/Button_Close");
    ASSERT_NE(close, nullptr);
    const engine::Rect rect = engine::ui::RectTransform::Of(*close).ScreenRect();
    const engine::GameObject* hit = engine::Input::Raycast(rect.Center());
    // The topmost object at the centre may be the button or something drawn inside it; a hit on
    // either counts as reaching the button.
    EXPECT_TRUE(hit == close || (hit != nullptr && hit->IsChildOf(close))) << (hit ? hit->Name() : "nothing");
    // The raycast above has shown that a tap arrives; the click itself is invoked directly.
    close->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(pops->Count(M::Call_UI_Pop), 1u);
}

// The notice comes while the stage screen's curtain is still lifting, when a tap reaches
// nothing: it waits unseen until taps reach the screen again (input unlocked, no curtain
// over everything), so that the first tap it shows for lands on its button; a block that
// never ends holds it back for a few seconds at most.
TEST_F(StageScreenTest, TheDifficultyNoticeShowsOnceItsButtonCanTakeATap)
{
    // Builds a curtain by hand: a UIChangeAction whose ScreenFx1 graphic covers the screen while
    // it is active. It starts inactive, and each case switches it as needed.
    engine::GameObject* curtainObject = engine::GameObject::Create("UIChangeAction", canvasObject);
    auto* curtainGraphic =
        engine::GameObject::Create("ScreenFx", curtainObject)->AddComponent<engine::skeleton::SkeletonGraphic>();
    curtainObject->AddComponent<UIChangeAction>()->ScreenFx1 = curtainGraphic;
    curtainGraphic->GameObject().SetActive(false);
    struct Case
    {
        const char* name;
        bool locked, curtain;
        bool ends; // the block ends after a second
    };
    for (const Case& c : {Case{"nothing in the way", false, false, true}, Case{"input locked", true, false, true},
                          Case{"the curtain lifting", false, true, true},
                          Case{"a block that never ends", true, true, false}})
    {
        SCOPED_TRACE(c.name);
        engine::GameObject* notice = engine::Templates::Instantiate("UI/UIStageopen", canvasObject);
        ASSERT_NE(notice, nullptr);
        RunFrames(2);
        // Both blocks are set before the stage message goes out, so the notice meets them from its
        // first moment.
        engine::Input::SetLocked(c.locked);
        curtainGraphic->GameObject().SetActive(c.curtain);
        auto stage = std::make_shared<Data_Stage>();
        stage->WorldID = 2;
        recorder->SendMessageImmediate(M::Event_StageOpen_Info, engine::Payload(stage));
        RunFrames(2);
        engine::GameObject* window = notice->Find("Window");
        engine::GameObject* close = notice->Find("Window/Body/Button_Close");
        ASSERT_NE(close, nullptr);
        const bool blocked = c.locked || c.curtain;
        // Without a block the window is already up after these two frames; with one it must still
        // be hidden.
        EXPECT_EQ(window->ActiveInHierarchy(), !blocked);
        if (blocked)
        {
            // The test counts 60 frames as a second, as in the conversion of MaxWaitSeconds below.
            RunFrames(60);
            EXPECT_FALSE(window->ActiveInHierarchy()) << "a second later";
            if (c.ends)
            {
                engine::Input::SetLocked(false);
                curtainGraphic->GameObject().SetActive(false);
                RunFrames(1);
            }
            else
                RunFrames(static_cast<int>(UIStageOpen::MaxWaitSeconds * 60.0f));
            // When the block ends, one frame is enough to show the window. In the endless case 62
            // frames had passed before the full MaxWaitSeconds were run, so the limit is over by
            // now.
            EXPECT_TRUE(window->ActiveInHierarchy());
        }
        // The endless case still has both blocks on, and the raycast below needs a free screen.
        // The lock is also global to the input, so it would carry over into the next case.
        engine::Input::SetLocked(false);
        curtainGraphic->GameObject().SetActive(false);
        const engine::Rect rect = engine::ui::RectTransform::Of(*close).ScreenRect();
        const engine::GameObject* hit = engine::Input::Raycast(rect.Center());
        EXPECT_TRUE(hit == close || (hit != nullptr && hit->IsChildOf(close))) << (hit ? hit->Name() : "nothing");
        // Removed so that the next case's stage message and raycast meet one notice and not two.
        engine::GameObject::Destroy(notice);
        RunFrames(1);
    }
}

TEST_F(StageScreenTest, ExpertStaysLockedUntilTheLastBeginnerStageAndIgnoresClicks)
{
    // Level 30 opens the hard stages, as the difficulty cases above show, so the lock seen here
    // comes from 1013 and not from the level.
    player->SetLevel(30);
    Clear({1011, 1012}); // 1013, the last Beginner row, is not cleared
    Enter(1);
    UIStage_Button_Filter* expert = Filter(Type_Stage::Expert);
    // The button shows one of three states: while Lock is active, neither On nor Off may be.
    EXPECT_TRUE(expert->Lock->ActiveSelf());
    EXPECT_FALSE(expert->On->ActiveSelf());
    EXPECT_FALSE(expert->Off->ActiveSelf());
    // Drops whatever entering the screen recorded, so the count below belongs to the click.
    recorder->Clear();
    expert->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_Stage_Filter), 0u) << "a locked filter ignores clicks";
    EXPECT_EQ(list->CurFilter(), Type_Stage::Beginner);

    Clear({1013});
    Enter(1);
    // Fetched again because the earlier button was destroyed together with its screen.
    expert = Filter(Type_Stage::Expert);
    EXPECT_FALSE(expert->Lock->ActiveSelf());
    expert->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_Stage_Filter), 1u);
    EXPECT_EQ(list->CurFilter(), Type_Stage::Expert);
    EXPECT_TRUE(expert->On->ActiveSelf());
    EXPECT_TRUE(Filter(Type_Stage::Beginner)->Off->ActiveSelf());
}

TEST_F(StageScreenTest, TheTutorialStageShowsAloneAndOpensItsWindow)
{
    // The sound message is not on the fixture's list, and the cases below count it.
    recorder->Listen(M::Call_Audio_PlayFX);
    screen = engine::Templates::Instantiate("UI/UIStage", canvasObject);
    RunFrames(2);
    // Enter is not used here: it would send a world's record, while the tutorial is started by its
    // own message further down.
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    auto* tutorial = screen->GetComponentInChildren<UIStage_Tutorial>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->GameObject().ActiveInHierarchy());
    // The message carries the table's row of stage 1012; the record checked below must hold the
    // player's own model of that stage.
    recorder->SendMessage(M::Event_Stage_Tutorial, Table_Manager::Instance().GetData<Table_Stage>(1012));
    RunFrames(2);
    list = screen->GetComponentInChildren<UIStage_List>(true);
    EXPECT_TRUE(tutorial->GameObject().ActiveInHierarchy());
    EXPECT_EQ(list->TMP_WorldName->GetText(), "STAGE1 Forest");
    const auto record = tutorial->StageRecord();
    ASSERT_NE(record, nullptr);
    // Both comparisons are between pointers: an equal copy of the stage or of the player would
    // fail.
    EXPECT_EQ(record->DataStage, player->GetStageData(1012));
    EXPECT_EQ(record->DataUser, player);
    EXPECT_EQ(record->Index, 0) << "the stage window then names it 1 - 0";
    EXPECT_EQ(record->DataPreStage, nullptr);

    // The tutorial's request opens the window without a sound; a click with one.
    struct Case
    {
        bool click;
        size_t sounds;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}})
    {
        recorder->Clear();
        if (c.click)
            tutorial->OnClickEnter();
        else
            recorder->SendMessage(M::Event_Stage_Tutorial_Info);
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_Audio_PlayFX), c.sounds);
        ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
        // A click records its sound before the popup, so the popup is searched by its id and not
        // taken from the first place.
        const auto pushed = [&] {
            for (const auto& message : recorder->Messages())
                if (message.id == M::Call_UI_Push_Popup)
                    return *message.data.As<std::string>();
            return std::string();
        }();
        EXPECT_EQ(pushed, "UIStage_Ready");
        ASSERT_EQ(recorder->Count(M::Call_UI_MessageAfterPush), 1u);
        for (const auto& message : recorder->Messages())
            if (message.id == M::Call_UI_MessageAfterPush)
            {
                // The stage's record travels inside a delivery message, to be passed on once the
                // window has been pushed. It must be the very object the panel holds, not a copy.
                const auto delivery = message.data.As<Msg_DeliveryData>();
                EXPECT_EQ(delivery->SendMessageID, M::Event_Stage_Info);
                EXPECT_EQ(delivery->SendMessageData.As<UIStage_List_Item::StageInfo>(), record);
            }
    }
}

// World 3 is padded to 03 and 12 stays as it is, while the event world 100 takes the picture that
// ends in 09.
TEST(StageBackgroundTest, TheScreenAndTheNoticeNameTheWorldInTwoDigits)
{
    // The difficulty notice takes the stage screen's picture: "stage_lobby_bg_world_0" + 12
    // would name no picture.
    for (const auto& [world, name] : {std::pair<int32_t, const char*>{3, "stage_lobby_bg_world_03"},
                                      {12, "stage_lobby_bg_world_12"},
                                      {100, "stage_lobby_bg_world_09"}})
        EXPECT_EQ(UIStage_Background::BackgroundName(world), name);
}

// The stage window's start ------------------------------------------------------------------

class StageStartTest : public stage_testing::StageTest
{
protected:
    StageStartTest()
    {
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_LackHeart,
                           M::Call_InputEvent_Lock, M::Request_GameEvent_List});
        // Stands in for the keeper of the game events and answers with a copy of `events`. The
        // answer is immediate because the window computes its cost right after asking; a test
        // therefore fills `events` before it calls Open.
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& message) {
            if (message.id == M::Request_GameEvent_List)
                self.SendMessageImmediate(M::Response_GameEvent_List,
                                          std::make_shared<std::vector<EventController::GameEventInfo>>(events));
        });
        // The server clock reads the device clock.
        GameDefine& define = GameDefine::Instance();
        define.ServerSettingUpdateTime = engine::Time::LocalNow();
        define.ServerDateTime_LastSync = now;
        // The window requests the game contents when it starts. Open clears the recorder
        // afterwards, so that request is not mistaken for one a test caused.
        window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
        RunFrames(2);
    }

    void Open(std::shared_ptr<UIStage_List_Item::StageInfo> info)
    {
        recorder->SendMessage(M::Event_Stage_Info, info);
        RunFrames(1);
        // Opening makes the window ask for the game events; that is dropped, and the tests count
        // from an empty record.
        recorder->Clear();
    }
    /// The game-contents reply with the event world open until `until`.
    void ContentsReply(const std::string& until)
    {
        // The reply's limit_count does not act as the daily cap: the last test receives the same
        // 3, stores no cap and still starts after 30 plays.
        auto packet = std::make_shared<Network::Packet_GameContens>();
        ASSERT_TRUE(packet->SetResponseJsonText(R"({"event_stage":{"until":")" + until + R"(","limit_count":3}})"));
        recorder->SendMessage(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
        RunFrames(1);
    }
    // Request_Net_Packet carries packets of different types, so the cast keeps the stage starts
    // alone.
    std::vector<std::shared_ptr<Network::Packet_StageStart>> Starts() const
    {
        std::vector<std::shared_ptr<Network::Packet_StageStart>> starts;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto base = m.data.As<Network::Packet_Base>())
                    if (auto start = std::dynamic_pointer_cast<Network::Packet_StageStart>(base))
                        starts.push_back(start);
        return starts;
    }
    void Start()
    {
        // Each start is judged by its own messages. The frame after the click lets the queued
        // toast or request arrive.
        recorder->Clear();
        window->OnClickStart();
        RunFrames(1);
    }

    std::vector<EventController::GameEventInfo> events;
    BusRecorder* recorder = nullptr;
    UIStage_StageWindow* window = nullptr;
};

TEST_F(StageStartTest, ChecksInOrderThenOneStartWithTheChosenTeam)
{
    // A stage the player model does not know: nothing at all.
    auto unknown = Info(1011);
    // The record is otherwise complete, so the silence below comes from the failed lookup of 7777
    // in the player model.
    unknown->DataStage = std::make_shared<Data_Stage>(7777, "", 0);
    Open(unknown);
    Start();
    EXPECT_TRUE(recorder->Messages().empty());

    // The event world: closed, then open with today's plays used up.
    Open(Info(6001));
    ContentsReply("2026-05-31T00:00:00Z");
    Start();
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    // rfind at position 0 tests the beginning of the text. The date after it is left unchecked.
    EXPECT_EQ(recorder->Messages()[0].data.As<std::string>()->rfind("closed ", 0), 0u);
    EXPECT_TRUE(Starts().empty());

    ContentsReply("2026-06-30T00:00:00Z");
    SetEventCap(3);
    // Three plays against a cap of 3 is the first count that is refused. The close time now lies
    // ahead, so the start gets as far as this check.
    player->SetDailyPlayEventStage(3);
    Start();
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "no more today");
    EXPECT_TRUE(Starts().empty());

    // Stamina: 12 under a 20 event costs 10; 9 is short, 10 starts.
    events = {StaminaEvent(20)};
    // Set before Open, like `events` above: the arriving record makes the window take over the
    // last played team and fetch the events.
    player->SetLastPlayedTeamIndex(0);
    Open(Info(1011));
    recorder->SendMessage(M::Event_ReadyBattle_NextTeam_Click);
    RunFrames(2);
    // The last played team stays 0 while the window has moved to 1, so the team_index checked at
    // the end can tell the two apart.
    ASSERT_EQ(window->CurTeamIndex(), 1);
    player->SetHeartInfo(9, 0);
    Start();
    // Compares the whole list of messages: a refusal may send the dialog, but neither the input
    // lock nor a request.
    EXPECT_EQ(recorder->Ids(), (std::vector<M>{M::Call_Popup_ShowDialog_LackHeart}));
    player->SetHeartInfo(10, 0);
    Start();
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->RequestData()->team_index, 1) << "the team chosen on the panel";
}

TEST_F(StageStartTest, TheEventWorldWaitsForItsCloseTimeAndAMissingCapIsNoLimit)
{
    // No game-contents reply is sent yet, so the window has no close time to judge by.
    Open(Info(6001));
    {
        engine::testing::LogRecorder log;
        Start();
        EXPECT_TRUE(recorder->Messages().empty()) << "no toast with an unset date, no request";
        EXPECT_EQ(log.Count("UIStage_StageWindow: the event world's close time has not arrived; start ignored",
                            engine::LogType::Log),
                  1u);
    }
    // The reply alone makes the start possible; the window is not opened a second time.
    ContentsReply("2026-06-30T00:00:00Z");
    player->SetDailyPlayEventStage(30); // no cap stored
    Start();
    EXPECT_EQ(Starts().size(), 1u);
}

} // namespace
