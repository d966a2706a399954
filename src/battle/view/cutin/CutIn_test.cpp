// Cut-in videos: begin and end messages and their frames, one clip at a time, the battle
// speed, failures and clips that never start; the skip option and its day's seen list.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/view/cutin/BattleCelAnimationController.h"
#include "battle/view/cutin/CelAniSkipManager.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace
{

namespace fs = std::filesystem;
using ID = MessageID;
using Produce = Data_Option::Value_Produce;

/// A battle's cut-in player over a data folder of its own that holds "cut_a.mp4", which the
/// stand-in source plays for 3 seconds.
class CutInTest : public engine::testing::EngineTest
{
protected:
    // The process id in the folder name keeps test runs side by side from sharing files.
    CutInTest() : dir(fs::temp_directory_path() / ("gc_cutin_" + std::to_string(::getpid())))
    {
        // The clips are downloaded content, kept in the data folder's content folder.
        fs::create_directories(dir / "content");
        std::ofstream(dir / "content" / "cut_a.mp4") << "a clip";
        engine::Application::SetPersistentDataPath(dir);
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        LogManager::SetEcho([this](std::string_view line) { gameLog.emplace_back(line); });
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(std::vector<ID>{
            ID::Event_Battle_CelAnimation_Begin, ID::Event_Battle_CelAnimation_End,
            ID::Event_BattleSound_SkillCelAniBegin, ID::Event_BattleSound_SkillCelAniEnd});
        engine::GameObject* object = engine::GameObject::Create("BattleCelAnimation");
        // Kept inactive while the two images are assigned, so that the controller finds both when
        // it wakes and can hide them.
        object->SetActive(false);
        controller = object->AddComponent<BattleCelAnimationController>();
        controller->Back = engine::GameObject::Create("Back", object)->AddComponent<engine::ui::Image>();
        controller->CelAnimationImage =
            engine::GameObject::Create("CelAnimationImage", object)->AddComponent<engine::ui::RawImage>();
        object->SetActive(true);
    }
    ~CutInTest() override
    {
        // The echo captures this, so it is removed before the fixture and its gameLog go away.
        LogManager::SetEcho(nullptr);
        LogManager::ResetInstance();
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code error;
        fs::remove_all(dir, error);
    }

    static void Play(const std::string& name)
    {
        // Delivered at once, so the controller has already taken or dropped the request when Play
        // returns and its state can be checked on the next line.
        MessageManager::SendMessageImmediate(ID::Call_Battle_PlayCelAnimation, engine::Payload(name));
    }
    /// The frame at which each message arrived, in order: "<id>@<frame>".
    std::vector<std::string> Trace() const
    {
        std::vector<std::string> out;
        // Frames are counted from start, so a test sets start just before its request to get small
        // numbers that don't depend on the frames run earlier.
        for (const auto& m : recorder->Messages())
            out.push_back(std::string(EnumToString(m.id)) + "@" + std::to_string(m.frame - start));
        return out;
    }
    bool BackShown() const { return controller->Back->GameObject().ActiveSelf(); }
    size_t ErrorLines(std::string_view text) const
    {
        size_t n = 0;
        // The bool adds 1 for a line that has both the error level between tabs and the wanted
        // text, and 0 for any other.
        for (const std::string& line : gameLog)
            n += line.find("\tERROR\t") != std::string::npos && line.find(text) != std::string::npos;
        return n;
    }

    fs::path dir;
    std::vector<std::string> gameLog;
    BusRecorder* recorder = nullptr;
    BattleCelAnimationController* controller = nullptr;
    // The frame number that Trace subtracts; it has no effect on the controller.
    int64_t start = 0;
};

TEST_F(CutInTest, AClipBeginsAndEndsWithItsMessagesAndASecondRequestIsDropped)
{
    start = engine::Time::FrameCount();
    Play("cut_a");
    // Preparing: the backdrop already covers the battle, while the image stays hidden until the
    // player has a picture to show.
    EXPECT_EQ(controller->State(), 1);
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(controller->CelAnimationImage->GameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil(10, [this] { return controller->State() == 2; }));
    EXPECT_TRUE(controller->CelAnimationImage->GameObject().ActiveSelf());
    EXPECT_EQ(controller->CelAnimationImage->Texture(), "video:cut_a.mp4");
    EXPECT_EQ(controller->Player()->Url(), (dir / "content" / "cut_a.mp4").string());
    // The player's object is named after the first clip requested and keeps that name when later
    // clips reuse it.
    EXPECT_EQ(controller->Player()->GameObject().Name(), "cut_a");

    Play("cut_b"); // while playing: dropped
    // The clip's 3 s are 180 frames at 60 a second, so 400 leaves ample room and still stops a
    // clip that never ends.
    ASSERT_TRUE(RunUntil(400, [this] { return controller->State() == 0; }));
    // State 0 is reached in the frame that posts the end message; the extra frames let it arrive
    // before the trace is read.
    RunFrames(3);
    const std::vector<std::string> trace = Trace();
    // Two messages for the begin and two for the end: had cut_b been queued instead of dropped,
    // more would follow.
    ASSERT_EQ(trace.size(), 4u);
    // The sound's begin at once, the graph's a frame later; the same for the end.
    const auto frameOf = [&trace](size_t i) { return std::stoi(trace[i].substr(trace[i].find('@') + 1)); };
    EXPECT_EQ(trace[0].substr(0, trace[0].find('@')), "Event_BattleSound_SkillCelAniBegin");
    EXPECT_EQ(trace[1].substr(0, trace[1].find('@')), "Event_Battle_CelAnimation_Begin");
    EXPECT_EQ(frameOf(1), frameOf(0) + 1);
    EXPECT_EQ(trace[2].substr(0, trace[2].find('@')), "Event_BattleSound_SkillCelAniEnd");
    EXPECT_EQ(trace[3].substr(0, trace[3].find('@')), "Event_Battle_CelAnimation_End");
    EXPECT_EQ(frameOf(3), frameOf(2) + 1);
    // The tolerance of 0.05 s is 3 frames, so 177 to 183 frames pass.
    EXPECT_NEAR((frameOf(2) - frameOf(0)) / 60.0, 3.0, 0.05); // the clip's length
    EXPECT_EQ(*recorder->Messages()[3].data.As<std::string>(), "cut_a");
    EXPECT_FALSE(BackShown());
    EXPECT_FALSE(controller->Player()->GameObject().ActiveSelf());

    // The player is made once and reused.
    engine::video::VideoPlayer* first = controller->Player();
    Play("cut_a");
    EXPECT_EQ(controller->Player(), first);
}

TEST_F(CutInTest, AtBattleSpeedTheClipPlaysFasterOnRealTime)
{
    TimeManager::SetBaseSpeed(1.8f);
    TimeManager::Pause(); // a pause of game time does not hold a cut-in
    start = engine::Time::FrameCount();
    Play("cut_a");
    // The speed comes out as 1.8 even during the pause, so the controller gets the battle speed
    // and not a paused clock's 0.
    EXPECT_FLOAT_EQ(controller->Player()->PlaybackSpeed(), 1.8f);
    ASSERT_TRUE(RunUntil(400, [this] { return recorder->Count(ID::Event_BattleSound_SkillCelAniEnd) == 1; }));
    // The first message is the sound's begin and the last the sound's end, because the run stops
    // before the posted end arrives; their distance is therefore the playing time.
    const int64_t played = recorder->Messages().back().frame - recorder->Messages().front().frame;
    // 3.0 / 1.8 is about 1.67 s, or 100 frames instead of 180.
    EXPECT_NEAR(played / 60.0, 3.0 / 1.8, 0.05);
}

TEST_F(CutInTest, AClipThatCannotPlayEndsAfterTheErrorWait)
{
    // The missing file fails in the player, while the other five names are refused by
    // IsSafeClipName before a path is built. The same checks run for both kinds, so a listener
    // can't tell them apart.
    const struct
    {
        const char* what;
        std::string name;
    } cases[] = {
        {"missing file", "cut_missing"},
        {"a separator", "sub/cut_a"},
        {"a back slash", "sub\\cut_a"},
        {"climbing out", "../cut_a"},
        {"a control character", std::string("cut_a\n")},
        {"an empty name", ""},
    };
    TimeManager::Pause(); // the wait runs on real time
    for (const auto& c : cases)
    {
        // Each round counts its own messages and error lines, so what the previous case left must
        // go first.
        recorder->Clear();
        gameLog.clear();
        start = engine::Time::FrameCount();
        Play(c.name);
        EXPECT_EQ(controller->State(), 1) << c.what;
        // 119 frames are about 1.98 s, short of ErrorWaitSeconds; the 3 that follow make 122,
        // about 2.03 s, and leave a little room for an error that is reported a frame late.
        RunFrames(119); // just under 2 s
        EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillCelAniEnd), 0u) << c.what;
        EXPECT_TRUE(BackShown()) << c.what;
        RunFrames(3);
        EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillCelAniEnd), 1u) << c.what;
        // The sound's end is immediate, but the posted end may need one more frame to arrive.
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Event_Battle_CelAnimation_End), 1u) << c.what;
        EXPECT_EQ(recorder->Count(ID::Event_Battle_CelAnimation_Begin), 0u) << c.what;
        // Exactly one line shows that the error is handled once, not again in each frame of the
        // wait.
        EXPECT_EQ(ErrorLines("PlayStreamingClip ErrorEventHandler:"), 1u) << c.what;
        // Idle is also what the next case needs, since a request in any other state is dropped.
        EXPECT_EQ(controller->State(), 0) << c.what;
        EXPECT_FALSE(BackShown()) << c.what;
    }
}

TEST_F(CutInTest, AClipThatNeitherStartsNorFailsEndsAfterTheTimeout)
{
    // The second value shows that the limit is read from the controller's own StartTimeout and not
    // from the default.
    for (const float timeout : {BattleCelAnimationController::DefaultStartTimeout, 1.0f})
    {
        recorder->Clear();
        controller->StartTimeout = timeout;
        Play("cut_a");
        // Comes after Play, because the first request is what creates the player. Disabled, it
        // neither plays nor reports an error, so the time-out alone can end the clip.
        controller->Player()->SetEnabled(false); // a decoder that never answers
        const int frames = static_cast<int>(timeout * 60.0f);
        // For 5 s this stops at frame 298 of 300 and the next run ends at 302; for 1 s the two
        // points are 58 and 62. The limit is thus bracketed by 2 frames on each side.
        RunFrames(frames - 2);
        EXPECT_EQ(controller->State(), 1) << timeout;
        EXPECT_TRUE(BackShown()) << timeout;
        RunFrames(4);
        EXPECT_EQ(controller->State(), 0) << timeout;
        RunFrames(1);
        // Comparing the whole list also proves that no begin message was sent for a clip that
        // never played.
        EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_BattleSound_SkillCelAniEnd,
                                                    ID::Event_Battle_CelAnimation_End}))
            << timeout;
        // The next round uses the same player, which has to be enabled again first.
        controller->Player()->SetEnabled(true);
    }
    // The client's setting reaches the controllers made after it.
    BattleCelAnimationController::SetStartTimeoutSetting(8.0f);
    // StartTimeout copies the setting while the controller is constructed, so the setting must be
    // changed before this line.
    auto* configured = engine::GameObject::Create("Configured")->AddComponent<BattleCelAnimationController>();
    // The setting is static and outlives the test, so it goes back to the default for controllers
    // made later in the same run. The check below also shows that this leaves the existing
    // controller at 8 s.
    BattleCelAnimationController::SetStartTimeoutSetting(BattleCelAnimationController::DefaultStartTimeout);
    EXPECT_EQ(configured->StartTimeout, 8.0f);
}

// ---- The skip option -------------------------------------------------------------------

class CelAniSkipTest : public engine::testing::EngineTest
{
protected:
    CelAniSkipTest()
    {
        // Comes before any other setting is touched, since the seen list and its day are stored
        // for this user.
        SaveManager::SetString(SaveManager::Key::UserID, "u1"); // the settings are the player's
        SetDate(2026, 3, 5);
    }
    // The replaced clock is shared by the whole process and would otherwise give later tests a
    // fixed date.
    ~CelAniSkipTest() override { engine::Time::ResetWallClocks(); }

    static void SetDate(int year, unsigned month, unsigned day)
    {
        using namespace std::chrono;
        const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
        engine::Time::SetLocalOffset(seconds(0));
        // Noon with a zero offset puts the local date well away from midnight, so it equals the
        // date asked for. The date is captured by value because the clock is called after this
        // function has returned.
        engine::Time::SetUtcClock([date] { return system_clock::time_point(date) + hours(12); });
    }
    // An instance of its own, not Instance(), so that no mode or list carries over from another
    // test.
    CelAniSkipManager skip;
};

TEST_F(CelAniSkipTest, EachModeSkipsAndRecordsAsItSays)
{
    const struct
    {
        Produce mode;
        bool skipsUnseen, skipsSeen, records;
    } cases[] = {
        {Produce::Off, false, false, false},
        {Produce::On, true, true, false},
        {Produce::Once, false, true, true},
    };
    for (const auto& c : cases)
    {
        // Written anew each round, because the Once mode changes the stored text.
        SaveManager::SetString(SaveManager::Key::CellSkip, R"({"IDs":[40]})");
        // Set loads the list in every mode, but only Once looks at it: Off plays heroine 40
        // although she is listed.
        skip.Set(c.mode);
        EXPECT_EQ(skip.IsSkip(12), c.skipsUnseen) << EnumToString(c.mode);
        EXPECT_EQ(skip.IsSkip(40), c.skipsSeen) << EnumToString(c.mode);
        skip.CheckSkip(12);
        // The second call finds 12 already listed, so the expected text holds it once, after 40.
        skip.CheckSkip(12);
        EXPECT_EQ(SaveManager::GetString(SaveManager::Key::CellSkip), c.records ? R"({"IDs":[40,12]})" : R"({"IDs":[40]})")
            << EnumToString(c.mode);
    }
}

TEST_F(CelAniSkipTest, OnceClearsTheSeenListOnAnyOtherDate)
{
    // The third and fourth dates share the day 5 with the first, and the fourth its month too, so
    // they pass only if the whole date is compared: 20260305 differs from 20260405 and from
    // 20270305.
    const struct
    {
        const char* what;
        int year;
        unsigned month, day;
        bool stillSeen;
    } cases[] = {
        {"later the same day", 2026, 3, 5, true},
        {"the next day", 2026, 3, 6, false},
        {"the same day of the next month", 2026, 4, 5, false},
        {"the same date a year later", 2027, 3, 5, false},
    };
    for (const auto& c : cases)
    {
        SetDate(2026, 3, 5);
        // Blanks the stored text, and the Set that follows reloads from it, so heroine 30 is
        // unseen again in each round.
        skip.ResetOnceCheck();
        skip.Set(Produce::Once);
        EXPECT_FALSE(skip.IsSkip(30)) << c.what; // the first cut-in of the day plays
        skip.CheckSkip(30);
        EXPECT_TRUE(skip.IsSkip(30)) << c.what; // the next one that day is skipped
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::CellSkipDay, 0), 20260305) << c.what;
        SetDate(c.year, c.month, c.day);
        // No Set runs after the date change, so IsSkip itself has to notice the new day.
        EXPECT_EQ(skip.IsSkip(30), c.stillSeen) << c.what;
        // A cleared list is stored as empty text, a kept one as {"IDs":[30]}.
        EXPECT_EQ(SaveManager::GetString(SaveManager::Key::CellSkip).empty(), !c.stillSeen) << c.what;
    }
}

TEST_F(CelAniSkipTest, StoredDaysAndListsAreReadDefensively)
{
    // A day stored as the day of the month reads as another date: the list starts over once.
    SaveManager::SetInt(SaveManager::Key::CellSkipDay, 5);
    SaveManager::SetString(SaveManager::Key::CellSkip, R"({"IDs":[30]})");
    skip.Set(Produce::Once);
    EXPECT_FALSE(skip.IsSkip(30));
    // The check also rewrites the day in the full form, which is why the list is cleared once and
    // not on each start.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::CellSkipDay, 0), 20260305);

    // No stored day counts as today: the list is kept.
    SaveManager::DeleteKey(SaveManager::Key::CellSkipDay);
    SaveManager::SetString(SaveManager::Key::CellSkip, R"({"IDs":[30]})");
    skip.Set(Produce::Once);
    EXPECT_TRUE(skip.IsSkip(30));

    engine::testing::LogRecorder log;
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    std::vector<std::string> gameLog;
    // The echo refers to a local vector and has to be removed before the test returns.
    LogManager::SetEcho([&gameLog](std::string_view line) { gameLog.emplace_back(line); });
    // The bad texts fail at different steps: parsing, the object test, the lookup of "IDs" (its
    // case matters), the array test, and the check of each member. The last is a valid integer,
    // but larger than an int32_t can hold.
    const struct
    {
        const char* text;
        std::vector<int32_t> ids;
        bool error;
    } cases[] = {
        {"", {}, false},
        {R"({"IDs":[12,40]})", {12, 40}, false},
        {R"({"IDs":[]})", {}, false},
        {"not json", {}, true},
        {R"([12,40])", {}, true},
        {R"({"ids":[12]})", {}, true},
        {R"({"IDs":"12"})", {}, true},
        {R"({"IDs":[12,"40"]})", {}, true},
        {R"({"IDs":[12,4.5]})", {}, true},
        {R"({"IDs":[99999999999]})", {}, true},
    };
    for (const auto& c : cases)
    {
        gameLog.clear();
        // For [12,"40"] and [12,4.5] the expected list is empty, so the valid 12 in front must be
        // dropped as well.
        EXPECT_EQ(CelAniSkipManager::ParseOnceInfo(c.text).IDs, c.ids) << c.text;
        EXPECT_EQ(gameLog.size(), c.error ? 1u : 0u) << c.text;
    }
    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
    // The text matches the second case above, so a written list reads back with the same ids in
    // the same order.
    EXPECT_EQ(CelAniSkipManager::ToJson({{12, 40}}), R"({"IDs":[12,40]})");
}

} // namespace
