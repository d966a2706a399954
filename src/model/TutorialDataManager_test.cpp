/*
 * Covers the completed-id list, the step walk, the first-play progress and the test mode of the
 * tutorial manager. The manager is one object for the whole run, so fixtures and tests put back
 * the state they changed, or a later test would start from it. Small tables give the groups their
 * steps, and the saved markers are set up by key. Where outgoing messages matter, a recorder
 * listens on the message bus and a frame is run before its messages are read.
 */
#include "model/TutorialDataManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_UserTutorials.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Tutorial.h"

namespace
{

// No message bus is set up here, so these tests look only at the manager's own state.
class TutorialDataManagerTest : public ::testing::Test
{
protected:
    TutorialDataManagerTest()
    {
        // Group 4 has rows 1 and 3 with a row of group 5 between them, which shows both the filter
        // and the table order.
        tables.Set<Table_Tutorial>("id,tutorial_id\n"
                                   "1,4\n"
                                   "2,5\n"
                                   "3,4\n");
        tables.Load();
        // One mark of the first play and one content opening, so that new ids must be appended
        // behind ids of other kinds.
        TutorialDataManager::Instance().SetTutorials({1003, 5});
    }
    // The list lives in the shared manager and would otherwise stay filled for the next test.
    ~TutorialDataManagerTest() override { TutorialDataManager::Instance().SetTutorials({}); }

    model_testing::FixtureTables tables;
};

TEST_F(TutorialDataManagerTest, EnterMarksAreIdsPlusOneHundred)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_FALSE(tutorials.IsCompleteEnterTutorial(12));
    EXPECT_FALSE(tutorials.SetEnterTutorial(12)) << "newly recorded";
    EXPECT_TRUE(tutorials.SetEnterTutorial(12)) << "recorded already";
    EXPECT_TRUE(tutorials.IsCompleteEnterTutorial(12));
    // Two calls to the setter leave a single 112, at the end of the list.
    EXPECT_EQ(tutorials.CheckTutorials(), (std::vector<int32_t>{1003, 5, 112}));
    EXPECT_FALSE(tutorials.IsCompleteEnterTutorial(5)) << "5 is another kind of id than 105";
}

TEST_F(TutorialDataManagerTest, SetTakesTheGroupsStepsInTableOrder)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.Set(4);
    EXPECT_TRUE(tutorials.IsTutorialPlay);
    EXPECT_EQ(tutorials.CurrentTutorialID, 4);
    EXPECT_FALSE(tutorials.CurrentTutorial);
    ASSERT_EQ(tutorials.CurrentTutorials().size(), 2u);
    EXPECT_EQ(tutorials.CurrentTutorials()[1]->DataID, 3);

    // Cleared by hand, so that a `Set` which wrongly went on would show by turning the flag on
    // again.
    tutorials.IsTutorialPlay = false;
    tutorials.Set(0);
    EXPECT_FALSE(tutorials.IsTutorialPlay) << "ids below 1 are ignored";
    EXPECT_EQ(tutorials.CurrentTutorialID, 4);
    EXPECT_EQ(tutorials.CurrentTutorials().size(), 2u);
}

TEST_F(TutorialDataManagerTest, ContentOpeningsAreRecordedUnderTheRowIdItself)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    // The 5 from the fixture is found without an offset, unlike an entry mark, which would be 105.
    EXPECT_TRUE(tutorials.IsCompleteContentOpenTutorial(5));
    EXPECT_FALSE(tutorials.IsCompleteContentOpenTutorial(12));
    EXPECT_FALSE(tutorials.SetContentOpenTutorial(12)) << "newly recorded";
    EXPECT_TRUE(tutorials.SetContentOpenTutorial(12)) << "recorded already";
    EXPECT_TRUE(tutorials.IsCompleteContentOpenTutorial(12));
    // The opening of content 12 is not the first-entry guidance of entry row 12.
    EXPECT_FALSE(tutorials.IsCompleteEnterTutorial(12));
    EXPECT_EQ(tutorials.CheckTutorials(), (std::vector<int32_t>{1003, 5, 12}));
}

TEST_F(TutorialDataManagerTest, AddAppendsTheNextGroupWithoutRestarting)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.Set(5);
    // Assigned directly instead of through `NextTutorial`, so the index stays at 0; the test is
    // about what `Add` leaves alone.
    tutorials.CurrentTutorial = tutorials.CurrentTutorials()[0]; // the first step taken
    tutorials.Add(4);
    tutorials.Add(0); // ignored
    tutorials.Add(9); // a group without steps adds none
    std::vector<int32_t> steps;
    for (const auto& row : tutorials.CurrentTutorials())
        steps.push_back(row->DataID);
    // Row 2 of group 5 stays first, then rows 1 and 3 of group 4 follow in table order.
    EXPECT_EQ(steps, (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(tutorials.CurrentTutorialID, 5);
    ASSERT_TRUE(tutorials.CurrentTutorial);
    EXPECT_EQ(tutorials.CurrentTutorial->DataID, 2);
    EXPECT_TRUE(tutorials.IsTutorialPlay);
}

// The engine fixture is used here because the tests write to the saved device data.
class TutorialDeviceMarkerTest : public engine::testing::EngineTest
{
protected:
    TutorialDeviceMarkerTest() { TutorialDataManager::Instance().SetTutorials({}); }
    ~TutorialDeviceMarkerTest() override { TutorialDataManager::Instance().SetTutorials({}); }
};

TEST_F(TutorialDeviceMarkerTest, AnOpeningMarkedOnTheDeviceIsCarriedIntoTheProgress)
{
    // The markers belong to a user, so a user id is set before the first one is written.
    SaveManager::SetString(SaveManager::Key::UserID, "7001");
    SaveManager::SetInt("CheckOpenContents20", 1);
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_TRUE(tutorials.IsCompleteContentOpenTutorial(20));
    // The key for content 2 is a prefix of the key for content 20; the whole key has to match.
    EXPECT_FALSE(tutorials.IsCompleteContentOpenTutorial(2));
    // The query itself has added the id, with no setter called.
    EXPECT_EQ(tutorials.CheckTutorials(), std::vector<int32_t>{20});
}

// The title's developer panel: a group started in the test mode stays the one to play though
// the login reply says otherwise.
TEST_F(TutorialDataManagerTest, TestModeStartsTheGroupAndTheLoginDoesNotOverrideIt)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_FALSE(tutorials.IsTestMode());
    // Sets the group to play and loads its steps in one go, so both numbers below are 4.
    tutorials.SetTestMode(4);
    EXPECT_TRUE(tutorials.IsTestMode());
    EXPECT_EQ(tutorials.FirstTutorialType, 4);
    EXPECT_EQ(tutorials.CurrentTutorialID, 4);
    EXPECT_EQ(tutorials.CurrentTutorials().size(), 2u);
    // Outside the test mode 1008 would give group 8, which means that nothing is left to play.
    tutorials.SetTutorials({1008});
    // False here means that the login did not pick the start of the first play; the type is left
    // untouched.
    EXPECT_FALSE(tutorials.InitFirstTutorial(0));
    EXPECT_EQ(tutorials.FirstTutorialType, 4);
    EXPECT_TRUE(tutorials.CheckFirstTutorial());
    // The test mode lasts until it is ended, and a later test of `InitFirstTutorial` would get
    // false at once.
    tutorials.EndTestMode();
    tutorials.IsTutorialPlay = false;
    tutorials.FirstTutorialType = 0;
}

class TutorialDeviceResetTest : public engine::testing::EngineTest
{
protected:
    TutorialDeviceResetTest()
    {
        // Contents 3 and 8 have rows; the reset walks these rows to find the markers to delete.
        tables.Set<Table_Contents_open_info>("id\n3\n8\n");
        tables.Load();
        // One id of each kind: first-play progress, an entry mark for content 3 and the opening of
        // content 8.
        TutorialDataManager::Instance().SetTutorials({1004, 103, 8});
    }
    ~TutorialDeviceResetTest() override { TutorialDataManager::Instance().SetTutorials({}); }

    model_testing::FixtureTables tables;
};

TEST_F(TutorialDeviceResetTest, ResetForgetsEveryTutorialOnTheDeviceAndTheServer)
{
    SaveManager::SetString(SaveManager::Key::UserID, "7001");
    // Two markers that belong to rows, one whose id 9 has no row, and one under the other marker
    // key, which must survive.
    for (const char* key : {"CheckOpenContents_ResultPopup3", "CheckOpenContents_ResultPopup8",
                            "CheckOpenContents_ResultPopup9", "CheckOpenContents3"})
        SaveManager::SetInt(key, 1);
    // Listens for requests only, so the count below is the number of requests posted.
    auto* listener = engine::GameObject::Create("Server")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Request_Net_Packet});
    engine::GameObject::Create("Root")->AddComponent<MessageController>();
    // Gives the new components a frame before the reset posts its request.
    RunFrames(1);
    TutorialDataManager::Instance().Reset();
    RunFrames(1);
    EXPECT_TRUE(TutorialDataManager::Instance().CheckTutorials().empty());
    // One request covers the whole reset, however many ids were in the list.
    ASSERT_EQ(listener->Messages().size(), 1u);
    const auto packet = listener->Messages()[0].data.As<Network::Packet_UserTutorials>();
    ASSERT_TRUE(packet);
    // An empty list is still sent; without it the server would keep the old ids.
    EXPECT_TRUE(packet->RequestData()->tutorials.empty());
    EXPECT_EQ(SaveManager::GetInt("CheckOpenContents_ResultPopup3", 0), 0);
    EXPECT_EQ(SaveManager::GetInt("CheckOpenContents_ResultPopup8", 0), 0);
    // Only the rows of the table are forgotten, and only their result-popup markers.
    EXPECT_EQ(SaveManager::GetInt("CheckOpenContents_ResultPopup9", 0), 1);
    EXPECT_EQ(SaveManager::GetInt("CheckOpenContents3", 0), 1);
}

} // namespace

// Each case runs the choice of the group from a fresh list. The group is the larger of the highest
// mark minus 1000 and the id asked for, and group 1 if that is below 1: {1002} with 4 gives max(2,
// 4) = 4.
TEST(TutorialDataManagerFirstTutorial, TheHighestFirstPlayMarkPicksTheNextGroup)
{
    struct Case
    {
        std::vector<int32_t> completed;
        int32_t checkId;
        int32_t group;      // FirstTutorialType
        // The return value of `InitFirstTutorial`; it is true only when neither the marks nor the
        // id asked for named a group.
        bool fromStart;     // the first-play tutorial starts from its beginning
        bool due;           // CheckFirstTutorial
    };
    const Case cases[] = {
        {{}, 0, 1, true, true},                  // a new player
        {{5, 105, 1000}, 0, 1, true, true},      // no mark above 1000
        {{1003, 1001}, 0, 3, false, true},       // the highest mark wins
        {{1002}, 4, 4, false, true},             // at least the id asked for
        {{1007}, 0, 7, false, true},             // the last group still to play
        {{1008, 1003}, 0, 8, false, false},      // the first play is over
    };
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    for (const Case& c : cases)
    {
        // Names the failing case by its expected group.
        SCOPED_TRACE(c.group);
        tutorials.SetTutorials(c.completed);
        EXPECT_EQ(tutorials.InitFirstTutorial(c.checkId), c.fromStart);
        EXPECT_EQ(tutorials.FirstTutorialType, c.group);
        // Groups 1 to 7 are due; 8 is the end value and no group to play.
        EXPECT_EQ(tutorials.CheckFirstTutorial(), c.due);
    }
    tutorials.SetTutorials({});
    // 0 lies below the first group, so the check is false although no group has been completed.
    tutorials.FirstTutorialType = 0;
    EXPECT_FALSE(tutorials.CheckFirstTutorial()) << "nothing is due before login";
}

namespace
{

// The step walk, the first-play progress and the shared completed list, with the bus.
class TutorialProgressTest : public engine::testing::EngineTest
{
protected:
    TutorialProgressTest()
    {
        // Group 7 has rows 1 and 3, and group 4 only row 2, so a walk through group 4 ends at the
        // second call.
        tables.Set<Table_Tutorial>("id,tutorial_id\n"
                                   "1,7\n"
                                   "2,4\n"
                                   "3,7\n");
        tables.Load();
        SaveManager::SetString(SaveManager::Key::UserID, "7001");
        engine::GameObject::Create("Root")->AddComponent<MessageController>();
        // Records both kinds of message in one list, so that the tests can check their order too.
        recorder = engine::GameObject::Create("Server")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Request_Net_Packet, MessageID::Event_Tutorial_CompleteFirstTutorial});
        RunFrames(1);
    }
    ~TutorialProgressTest() override
    {
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        tutorials.SetTutorials({});
        // Left on, the test mode would stop later tests from picking or recording first-play
        // progress.
        tutorials.EndTestMode();
        tutorials.IsTutorialPlay = false;
        tutorials.FirstTutorialType = 0;
        tutorials.CurrentTutorial = nullptr;
    }

    // Runs a frame, then turns the recorded messages into texts: a request becomes its JSON and an
    // announcement "complete" with its number. The list goes back to the start of the test or the
    // last `Clear`, so a second call returns the earlier messages again.
    std::vector<std::string> Sent()
    {
        RunFrames(1);
        std::vector<std::string> sent;
        for (const auto& m : recorder->Messages())
            if (auto packet = m.data.As<Network::Packet_UserTutorials>())
                sent.push_back(packet->RequestJsonText());
            else if (const auto* value = m.data.As<int32_t>())
                sent.push_back("complete " + std::to_string(*value));
        return sent;
    }

    model_testing::FixtureTables tables;
    BusRecorder* recorder = nullptr;
};

TEST_F(TutorialProgressTest, TheLastGroupsEndRecordsTheEndOfTheFirstPlay)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.SetTutorials({1007});
    // The mark 1007 makes group 7 the one to play, the last before the end value 8.
    tutorials.InitFirstTutorial(0);
    tutorials.Set(7);
    std::vector<int32_t> steps;
    // Two calls take rows 1 and 3; the third finds no step, moves the type from 7 to 8 and records
    // 1008.
    while (tutorials.NextFirstTutorial())
        steps.push_back(tutorials.CurrentTutorial->DataID);
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(tutorials.IsTutorialPlay);
    EXPECT_EQ(tutorials.CurrentTutorial->DataID, 3) << "the last step stays current";
    EXPECT_EQ(tutorials.FirstTutorialType, 8);
    EXPECT_FALSE(tutorials.CheckFirstTutorial());
    // The announcement comes first because it is sent before the id is recorded.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"complete 8", R"({"tutorials":[1007,1008]})"}));

    // A group finished once the first play is over keeps 8, and 1008 is not sent again.
    tutorials.Set(4);
    // The loop needs no body: only the call that finds no step left matters.
    while (tutorials.NextFirstTutorial())
    {
    }
    EXPECT_EQ(tutorials.FirstTutorialType, 8);
    // Two messages from the first group and one new announcement; a second request would make it
    // four.
    EXPECT_EQ(Sent().size(), 3u) << "only the announcement";
}

TEST_F(TutorialProgressTest, TheTestModeRecordsNothing)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.SetTestMode(4);
    // Takes the only step of group 4, so the next call is already the end of the group.
    ASSERT_TRUE(tutorials.NextFirstTutorial());
    EXPECT_FALSE(tutorials.NextFirstTutorial());
    // The type moves from 4 to 5 before the test mode is looked at; only the recording is skipped.
    EXPECT_EQ(tutorials.FirstTutorialType, 5) << "the group still moves on";
    // The tutorial battle's record of the third battle is dropped as well.
    tutorials.CheckFirstTutorialCheck(6);
    // Not even the announcement goes out, as it is sent by the method that records.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(tutorials.CheckTutorials().empty());
}

TEST_F(TutorialProgressTest, EnterGuidanceIsRecordedOnceAndTheDeviceMarkerCarriesOver)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_FALSE(tutorials.SetEnterTutorial(12));
    EXPECT_TRUE(tutorials.SetEnterTutorial(12));
    // Two calls, one request: the second call finds 112 in the list and posts nothing.
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"tutorials":[112]})"});

    // An older client's marker "CheckOpenContents12" on this device stands for 112.
    tutorials.SetTutorials({});
    // Drops the request of the first half, so that the last check sees only what the marker
    // caused.
    recorder->Clear();
    SaveManager::SetInt("CheckOpenContents12", 1);
    // Asking is enough to record: the marker is found, 112 is added and the list is posted before
    // the answer is given.
    EXPECT_TRUE(tutorials.IsCompleteEnterTutorial(12));
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"tutorials":[112]})"});
}

TEST_F(TutorialProgressTest, AQueuedRequestSendsTheListAsItIsWhenSent)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.SetTutorials({1003});
    tutorials.SetContentOpenTutorial(5); // posted with [1003, 5]
    tutorials.SetEnterTutorial(2);       // a later change before the first is sent
    // The first frame after both changes, so neither request was handled in between.
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // 102 was added after this request was posted; it appears because the request holds the shared
    // list and not a copy.
    EXPECT_EQ(sent[0], R"({"tutorials":[1003,5,102]})");
    EXPECT_EQ(sent[1], sent[0]);
}

TEST(TutorialDataManagerFirstTutorial, TheIdAskedForCountsWithoutAnyMark)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    // Neither id is above 1000, so there is no first-play mark and the id asked for decides:
    // max(0, 3) = 3.
    tutorials.SetTutorials({112, 5});
    // False although no mark exists, because group 3 was asked for and the first play does not
    // start from its beginning.
    EXPECT_FALSE(tutorials.InitFirstTutorial(3));
    EXPECT_EQ(tutorials.FirstTutorialType, 3);
    tutorials.SetTutorials({});
    tutorials.FirstTutorialType = 0;
}

} // namespace
