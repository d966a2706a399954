// The tutorial controller: how groups start, step, end and change scenes, and what a step's
// keys make it do.

#include "lobby/TutorialController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "net/TeamInfo.h"
#include "net/UserInfo.h"
#include "platform/AppEvents.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Tutorial.h"

namespace
{

using M = MessageID;

// Drives a TutorialController through the message bus and judges it by what comes back on the bus,
// in TutorialDataManager and in the recorded app events. The constructor loads a small tutorial
// table and puts the bus, the recorder and the controller on one object. A test then sends a start
// message, runs frames so the controller can react, and reads the record through the helpers. No
// scene is really loaded here, so the tests send the scene and screen events themselves. Tests
// clear the recorder between phases, so an expectation covers only what came since the last clear.
class TutorialControllerTest : public engine::testing::EngineTest
{
protected:
    // Rows sharing tutorial_type and tutorial_id form one group, played in id order: 11 then 12
    // are first-play group 1, and 91 to 93 are normal group 9. Groups 3, 4 and 7 are of the
    // first-play type too. First-play group 2 has no rows, so the test that runs into it can check
    // its start but no steps.
    TutorialControllerTest()
    {
        // id, tutorial_type, tutorial_id, guide_type, guide_stringkey, guide_ui, start, touch, story
        tables.Set<Table_Tutorial>("id,tutorial_type,tutorial_id,guide_type,guide_ui,start_event_key,"
                                   "touch_event_key,story\n"
                                   "11,1,1,1,Guide_Next,stage1_start,card_touch,\n"
                                   "12,1,1,0,,stage1_wait,,\n"
                                   "31,1,3,1,Guide_Next,lobby_first,,\n"
                                   "32,1,3,1,Guide_Next,lobby_second,,\n"
                                   "41,1,4,1,Guide_Next,,,\n"
                                   "71,1,7,1,Guide_Next,,,\n"
                                   "91,2,9,1,Guide_Next,,story,story_a\n"
                                   "92,2,9,1,Guide_Next,story,,\n"
                                   "93,2,9,0,,content_wait,button_touch,\n");
        tables.Set<Table_Formation_Info>("id\n1\n");
        tables.Load();
        // The tutorial records are process-wide: a screen test run earlier in the same process
        // may have marked one.
        TutorialDataManager::Instance().SetTutorials({});
        root = engine::GameObject::Create("MainScene");
        root->AddComponent<MessageController>();
        // Only the ids listed here reach the record. A message missing from the list would count
        // as zero whether it was sent or not, so a test that looks at a new message must add its
        // id here first.
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            M::Call_Scene_Load, M::Call_Scene_MesssageAfterLoad, M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock,
            M::Call_UI_Set, M::Call_UI_Push_Tutorial, M::Call_UI_Pop_Tutorial, M::Call_UI_Push_Popup,
            M::Call_UI_MessageAfterPush, M::Call_Tutorial_EnableBlack, M::Call_Tutorial_Next,
            M::Call_Tutorial_FirstTutorialStart, M::Call_Tutorial_FirstTutorialStart_Manual,
            M::Event_Tutorial_CurrentInfo, M::Event_Tutorial_StartEvent, M::Event_Tutorial_TouchEvent,
            M::Event_Tutorial_CompleteFirstTutorial, M::Request_Net_Packet});
        controller = root->AddComponent<TutorialController>();
        auto events = std::make_unique<platform::RecordingAppEvents>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // lets tests read the events while AppEvents holds the recorder, and it is good only until
        // the destructor sets another current one.
        appEvents = events.get();
        platform::AppEvents::SetCurrent(std::move(events));
        // Completion events go out only with this value at 1, so the fixture starts with it set;
        // the test of the terms changes it itself.
        SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
        RunFrames(1);
    }
    // Undoes the process-wide state, which would otherwise leak into the next test. Several tests
    // stop in the middle of a group, so the play flag, the current tutorial and the group number
    // can all still be set here.
    ~TutorialControllerTest() override
    {
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        tutorials.EndTestMode();
        tutorials.IsTutorialPlay = false;
        tutorials.CurrentTutorial = nullptr;
        tutorials.FirstTutorialType = 0;
        tutorials.SetTutorials({});
        platform::AppEvents::SetCurrent(nullptr);
        SaveManager::DeleteKey(SaveManager::Key::ZRAgree);
    }

    // Delivers at once, with no sender. The test of the completion event reads its result without
    // running a frame, so it depends on handlers having run by the time this returns.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    // Starts first-play group `group` as the title does (message 221), or in test mode.
    void StartFirstPlay(int32_t group, bool testMode = false)
    {
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        if (testMode)
        {
            tutorials.SetTestMode(group);
            Send(M::Call_Tutorial_FirstTutorialStart_Manual);
        }
        else
        {
            // Only the normal start sets the group number directly; in test mode the group goes in
            // through SetTestMode. Whichever way is used, it must be set before the start message
            // is sent.
            tutorials.FirstTutorialType = group;
            Send(M::Call_Tutorial_FirstTutorialStart);
        }
        RunFrames(2);
        // Plays the part of the scene loader, after two frames in which the controller asks for
        // the scene. The name is fixed, so this helper suits only groups that play in the tutorial
        // battle scene; the lobby groups send their own events.
        Send(M::Event_SceneChange_End, std::string("BattleTutorialScene"));
        RunFrames(2);
    }

    // The step ids announced, in order.
    std::vector<int32_t> Announced() const
    {
        // A message that carries no table row is left out, so the list can be shorter than the
        // count of Event_Tutorial_CurrentInfo.
        std::vector<int32_t> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_Tutorial_CurrentInfo)
                if (auto row = m.data.As<const Table_Tutorial>())
                    out.push_back(row->id);
        return out;
    }

    std::vector<std::string> Texts(MessageID id) const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out.push_back(m.data.ValueOr<std::string>("<none>"));
        return out;
    }

    // The last input lock or unlock sent.
    MessageID LastInputSwitch() const
    {
        // Stays None when neither message was recorded since the last clear, which matches neither
        // expected value and so fails the check.
        MessageID last = M::None;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_InputEvent_Lock || m.id == M::Call_InputEvent_Unlock)
                last = m.id;
        return last;
    }

    std::vector<SceneName> ScenesLoaded() const
    {
        // A load without a scene name in its payload still gives an entry, SceneName::None, so an
        // unexpected load cannot go unnoticed.
        std::vector<SceneName> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Scene_Load)
                out.push_back(m.data.ValueOr(SceneName::None));
        return out;
    }

    model_testing::FixtureTables tables;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    TutorialController* controller = nullptr;
    platform::RecordingAppEvents* appEvents = nullptr;
};

// Plays group 1 to its end, once normally and once in test mode. Both move on to group 2 with the
// start message of their own mode, but only the normal run records the group and announces its
// completion. The recorded id is 1000 plus the number of the next group: ending group 1 gives
// 1002.
TEST_F(TutorialControllerTest, TheEndOfAFirstPlayGroupRecordsItAndStartsTheNext)
{
    struct Case
    {
        const char* name;
        bool testMode;
        std::vector<MessageID> restart; // the start message of the next group
        std::vector<int32_t> recorded;  // the completed list afterwards
        size_t completions;             // Event_Tutorial_CompleteFirstTutorial
    };
    const Case cases[] = {
        {"played", false, {M::Call_Tutorial_FirstTutorialStart}, {1002}, 1},
        {"test mode", true, {M::Call_Tutorial_FirstTutorialStart_Manual}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the 1002 recorded by the first case would still be listed when test mode
        // expects an empty list.
        TutorialDataManager::Instance().SetTutorials({});
        StartFirstPlay(1, c.testMode);
        EXPECT_EQ(ScenesLoaded(), std::vector<SceneName>{SceneName::BattleTutorialScene});
        EXPECT_EQ(Announced(), std::vector<int32_t>{11});
        recorder->Clear();
        // The first request moves from step 11 to 12. The second finds no step after 12 and ends
        // the group, with more frames allowed because the end also starts group 2.
        Send(M::Call_Tutorial_Next);
        RunFrames(2);
        Send(M::Call_Tutorial_Next);
        RunFrames(6);
        EXPECT_EQ(Announced(), std::vector<int32_t>{12});
        EXPECT_EQ(recorder->Count(M::Event_Tutorial_CompleteFirstTutorial), c.completions);
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_Tutorial_CompleteFirstTutorial)
                EXPECT_EQ(m.data.ValueOr(0), 2) << "the group that comes next";
        EXPECT_EQ(TutorialDataManager::Instance().CheckTutorials(), c.recorded);
        EXPECT_EQ(TutorialDataManager::Instance().FirstTutorialType, 2);
        EXPECT_EQ(TutorialDataManager::Instance().IsTestMode(), c.testMode);
        EXPECT_EQ(recorder->Count(c.restart.front()), 1u);
        // Group 2 plays in the tutorial battle scene again.
        EXPECT_EQ(ScenesLoaded(), std::vector<SceneName>{SceneName::BattleTutorialScene});
        // Test mode outlasts the group, as the check above shows, so it is switched off before
        // anything else is played.
        TutorialDataManager::Instance().EndTestMode();
        recorder->Clear();
    }
}

// Plays group 9 twice, because the first touch of step 91 behaves differently from the second. The
// repeat shows that this memory of an opened story is reset with each play and does not survive
// into the next.
TEST_F(TutorialControllerTest, ANormalGroupStepsThroughItsKeysAndRemovesTheOverlayAtItsEnd)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    for (int play = 1; play <= 2; ++play)
    {
        SCOPED_TRACE(play == 1 ? "first play" : "played again in the same run");
        recorder->Clear();
        tutorials.Set(9);
        Send(M::Call_Tutorial_TutorialStart);
        RunFrames(2);
        // A guided step unlocks the input.
        EXPECT_EQ(Announced(), std::vector<int32_t>{91});
        EXPECT_EQ(LastInputSwitch(), M::Call_InputEvent_Unlock);

        // The story touch opens the viewer and waits for the scenario's end.
        recorder->Clear();
        Send(M::Event_Tutorial_OnClick_Touch);
        RunFrames(2);
        EXPECT_EQ(Texts(M::Call_UI_Push_Popup), std::vector<std::string>{"UIStoryViewer"});
        // An assertion that stops the test, since the loop below would check nothing if no message
        // had been recorded. The loop breaks after the first of the four, the one that must hand
        // the story to the viewer.
        ASSERT_EQ(recorder->Count(M::Call_UI_MessageAfterPush), 4u);
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
            {
                const auto first = m.data.As<Msg_DeliveryData>();
                ASSERT_TRUE(first);
                EXPECT_EQ(first->SendMessageID, M::Call_StoryViewer);
                EXPECT_EQ(first->SendMessageData.ValueOr<std::string>(""), "story_a");
                break;
            }
        // Opening the viewer must not advance the step: no request for the next step, no touch
        // event and no new step yet.
        EXPECT_EQ(recorder->Count(M::Call_Tutorial_Next), 0u);
        EXPECT_EQ(recorder->Count(M::Event_Tutorial_TouchEvent), 0u);
        EXPECT_TRUE(Announced().empty());

        // A second touch of that step advances at once, without opening the viewer again.
        recorder->Clear();
        Send(M::Event_Tutorial_OnClick_Touch);
        RunFrames(6);
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
        EXPECT_EQ(Texts(M::Event_Tutorial_TouchEvent), std::vector<std::string>{""});
        // Step 92's "story" start key has no file: skipped without a start event; step 93 waits.
        EXPECT_EQ(Announced(), (std::vector<int32_t>{92, 93}));
        EXPECT_EQ(Texts(M::Event_Tutorial_StartEvent), std::vector<std::string>{"content_wait"});
        EXPECT_EQ(LastInputSwitch(), M::Call_InputEvent_Lock) << "a waiting step locks the input";

        recorder->Clear();
        Send(M::Event_Tutorial_OnClick_Touch);
        RunFrames(6);
        EXPECT_EQ(Texts(M::Event_Tutorial_TouchEvent), std::vector<std::string>{"button_touch"});
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop_Tutorial), 1u);
        EXPECT_FALSE(tutorials.IsTutorialPlay);
        EXPECT_TRUE(Announced().empty());
        EXPECT_TRUE(tutorials.CheckTutorials().empty()) << "a normal group records nothing by itself";
    }
}

// Group 4 rearranges the team in the local user data only. The login gives heroes 1001, 1002, 1003
// and 0 with leader 1001; afterwards the slots read 3, 1, 0, 2 with leader 1 and formation 1, and
// no network packet has been requested.
TEST_F(TutorialControllerTest, GroupFourArrangesTeamZeroWithoutARequest)
{
    Network::UserInfo login;
    login.formations.push_back(Network::FormationInfo{});
    login.formations.back().formation_id = 1;
    Network::TeamInfo team;
    team.hero_ids = {1001, 1002, 1003, 0};
    team.leader_hero_id = 1001;
    login.teams.push_back(team);
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(login);
    Send(M::Event_InfoUpdate_UserData, user);

    TutorialDataManager::Instance().FirstTutorialType = 4;
    // The test asks for the lobby itself, then clears the record, so the empty scene list at the
    // end shows that the controller did not load it a second time.
    Send(M::Call_Scene_Load, SceneName::LobbyScene);
    recorder->Clear();
    Send(M::Call_Tutorial_FirstTutorialStart);
    RunFrames(2);
    const auto arranged = user->GetTeamByIndex(0);
    EXPECT_EQ(arranged->ValkyrieIDs(), (std::vector<int32_t>{3, 1, 0, 2}));
    EXPECT_EQ(arranged->LeaderID(), 1);
    EXPECT_EQ(arranged->Formation, user->GetFormationByID(1));
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
    // The lobby is loaded already: the screen is set, the overlay pushed and blackened.
    EXPECT_EQ(Texts(M::Call_UI_Set), std::vector<std::string>{"UILobby_01"});
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Tutorial), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Tutorial_EnableBlack), 1u);
    EXPECT_TRUE(ScenesLoaded().empty());
}

// Covers a screen that shows too early. The showing of UILobby_01 before the scene change ends
// announces nothing, yet it is not lost: once the change ends, step 31 is announced and then 32
// without another showing. A showing after that must not advance the group again.
TEST_F(TutorialControllerTest, TheLobbyShownBeforeTheSceneChangeEndsMovesOnOnlyAfterTheFirstStep)
{
    TutorialDataManager::Instance().FirstTutorialType = 3;
    Send(M::Call_Tutorial_FirstTutorialStart);
    RunFrames(2);
    EXPECT_EQ(ScenesLoaded(), std::vector<SceneName>{SceneName::LobbyScene});
    EXPECT_EQ(recorder->Count(M::Call_Scene_MesssageAfterLoad), 1u);
    // The lobby scene sets its screen before the change has ended.
    Send(M::Event_UI_Show, std::string("UILobby_01"));
    RunFrames(2);
    EXPECT_TRUE(Announced().empty());
    Send(M::Event_SceneChange_End, std::string("LobbyScene"));
    RunFrames(6);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{31, 32}));
    // Later showings change nothing.
    Send(M::Event_UI_Show, std::string("UILobby_01"));
    RunFrames(2);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{31, 32}));
}

// Group 7 has the single step 71, so one request ends it. The number still goes up to 8 and 1008
// is recorded, but no start message follows.
TEST_F(TutorialControllerTest, AfterTheLastFirstPlayGroupNothingFollows)
{
    TutorialDataManager::Instance().FirstTutorialType = 7;
    Send(M::Call_Scene_Load, SceneName::LobbyScene);
    Send(M::Call_Tutorial_FirstTutorialStart);
    RunFrames(6);
    recorder->Clear();
    Send(M::Call_Tutorial_Next);
    RunFrames(6);
    EXPECT_EQ(TutorialDataManager::Instance().FirstTutorialType, 8);
    EXPECT_EQ(TutorialDataManager::Instance().CheckTutorials(), std::vector<int32_t>{1008});
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop_Tutorial), 1u) << "the overlay goes with the tutorial";
    EXPECT_EQ(recorder->Count(M::Call_Tutorial_FirstTutorialStart), 0u);
    recorder->Clear();
    Send(M::Call_Tutorial_Next);
    RunFrames(6);
    // The record holds just the request the test sent, so a late request causes no recorded
    // reaction once the tutorial is over.
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_Tutorial_Next}) << "nothing answers the request";
}

TEST_F(TutorialControllerTest, TheCompletionEventGoesOutOnlyWithTheTermsAccepted)
{
    struct Case
    {
        int32_t agreed;
        size_t events;
    };
    // The refused case comes first. Each round clears the events, so the accepted one must be last
    // to leave its event for the checks after the loop.
    for (const Case c : {Case{0, 0}, Case{1, 1}})
    {
        SCOPED_TRACE(c.agreed);
        appEvents->Clear();
        SaveManager::SetInt(SaveManager::Key::ZRAgree, c.agreed);
        Send(M::Event_Tutorial_CompleteFirstTutorial, int32_t{3});
        // Stops the test on a wrong count, because front() below needs at least one event.
        ASSERT_EQ(appEvents->Events().size(), c.events);
    }
    const platform::AppEvent& event = appEvents->Events().front();
    EXPECT_EQ(event.name, "fb_mobile_tutorial_completion");
    using P = std::pair<std::string, platform::AppEvent::Value>;
    // The group number 3 arrives as an integer and leaves as the string "3", while the success
    // flag stays a 64-bit integer. The JSON line shows the same difference in its quotes, and the
    // unset value to sum is written as null.
    EXPECT_EQ(event.parameters, (std::vector<P>{{"fb_content_type", std::string("Tutorial")},
                                                 {"fb_content_id", std::string("3")},
                                                 {"fb_success", int64_t{1}}}));
    EXPECT_FALSE(event.valueToSum);
    EXPECT_EQ(event.ToJsonLine(), R"({"event":"fb_mobile_tutorial_completion","parameters":{"fb_content_type":)"
                                  R"("Tutorial","fb_content_id":"3","fb_success":1},"value":null})");
}

} // namespace
