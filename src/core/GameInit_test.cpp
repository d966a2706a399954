/*
 * Runs the game-start component in a test engine and checks its effects on waking, a frame later,
 * in every frame and on the way out. The fixture installs services that only append to `calls`, so
 * a test can compare both which services ran and their order. Building the root already wakes the
 * component and makes the first reports, so tests of later steps clear `calls` after it. Services,
 * log, message bus and save storage are process-wide, which is why the fixture sets them up before
 * each test.
 */
#include "core/GameInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/testing/EngineFixture.h"
#include "platform/SecureStorage.h"

namespace
{

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// A component whose first Update meets a missing object.
class FailsOnce : public engine::Component
{
protected:
    void Update() override
    {
        if (_failed)
            return;
        // The flag is set before the throw, so later frames return early and the test can expect
        // exactly one dialog.
        _failed = true;
        throw engine::NullReferenceException("Object reference not set to an instance of an object");
    }

private:
    bool _failed = false;
};

// The first scene's persistent root with the bus runner and game start, a recorder of the
// two start messages, and stand-ins for the services of later subsystems that record their
// calls in order.
class GameInitTest : public engine::testing::EngineTest
{
protected:
    GameInitTest() : _savedDataPath(engine::Application::PersistentDataPath())
    {
        // The fixed seed gives the same two keys for each test, so a failure can be repeated.
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::string contentKey, logKey;
        for (int i = 0; i < 32; ++i)
        {
            contentKey += static_cast<char>(letter(rng));
            logKey += static_cast<char>(letter(rng));
        }
        Encrypt::Configure(contentKey, logKey);
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        _folder = fs::temp_directory_path() / ("gc-init-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        engine::Application::SetPersistentDataPath(_folder);
        // Saved values stay in memory, so a test leaves nothing in the machine's own secure
        // storage.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        MessageManager::Instance().Clear();
#ifdef GC_DEV_TOOLS
        Test_Manager::Instance().TestMode = false;
#endif
        InstallServices(false);
    }
    ~GameInitTest() override
    {
        // The installed functions capture this fixture, so they must be dropped before its members
        // are destroyed; a later call would use a dead object.
        GameInit::SetServices({});
#ifdef GC_DEV_TOOLS
        Test_Manager::Instance().TestMode = false;
#endif
        MessageManager::Instance().Clear();
        LogManager::ResetInstance();
        engine::Application::SetPersistentDataPath(_savedDataPath);
        fs::remove_all(_folder);
    }

    // Replaces the whole set of services. A test may call it again before building the root to
    // choose whether the social platform starts out ready.
    void InstallServices(bool socialReady)
    {
        _socialReady = socialReady;
        GameInit::Services s;
        s.MarkStartForLobby = [this] { calls.push_back("lobby mark"); };
        s.LoadStaticTables = [this] { calls.push_back("tables"); };
        s.LoadTexts = [this] { calls.push_back("texts"); };
        s.StartAnalytics = [this] { calls.push_back("analytics"); };
        s.IsSocialInitialized = [this] { return _socialReady; };
        // Completion is reported inside the call, so the activation entries directly follow
        // "social init". The ready flag is set first, so a later activation skips the
        // initialisation.
        s.InitSocial = [this](std::function<void()> done) {
            calls.push_back("social init");
            _socialReady = true;
            done();
        };
        s.ActivateApp = [this] { calls.push_back("activate"); };
        s.LogAppEvent = [this](std::string_view name) { calls.push_back("event " + std::string(name)); };
        GameInit::SetServices(std::move(s));
    }

    /// Builds the first scene's root as the client does.
    GameInit* BuildRoot()
    {
        // The recorder sits on an object of its own and so outlives the root when a test destroys
        // that.
        recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Event_Init_LoadedStaticData, MessageID::Call_Scene_Load});
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        return root->AddComponent<GameInit>();
    }

    // Matches part of the log text; tests include the tabs around the level to check that column
    // too.
    bool LogHas(std::string_view text) { return LogManager::Instance().GetLog().find(text) != std::string::npos; }

    fs::path _savedDataPath;
    fs::path _folder;
    bool _socialReady = false;
    Calls calls;
    // Null until BuildRoot runs, as is `root`.
    BusRecorder* recorder = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(GameInitTest, CreationStartsTheLogAnalyticsAndTheSocialPlatform)
{
    BuildRoot();
    EXPECT_TRUE(LogHas("\tINFO\tVer:1.23.0 kqm SERVER:61"));
    EXPECT_EQ(calls, (Calls{"analytics", "social init", "activate", "event fb_mobile_activate_app"}));
}

#ifdef GC_DEV_TOOLS
TEST_F(GameInitTest, TestModeLeavesAnalyticsOffAndAReadySocialPlatformIsOnlyReported)
{
    // The mode is read once, while the component wakes, so it has to be set before the root is
    // built.
    Test_Manager::Instance().TestMode = true;
    InstallServices(true);
    BuildRoot();
    EXPECT_EQ(calls, (Calls{"activate", "event fb_mobile_activate_app"}));
}
#endif

// Frame 1 starts the component; frame 2 runs the sequence; frame 3 delivers its two deferred
// messages, the static data first.
TEST_F(GameInitTest, StartSequenceRunsOneFrameAfterTheSceneStarts)
{
    SaveManager::SetString(SaveManager::Key::UserID, "7");
    // A value other than empty is stored first, so that the clearing done by the sequence can be
    // seen.
    SaveManager::SetString(SaveManager::Key::ValkyrieProductMat, "3#4");
    BuildRoot();
    calls.clear();

    RunFrames(1);
    // Start only launches the routine, which waits for the next frame before it calls a service.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(LogHas("Version:1.23.0"));

    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"lobby mark", "tables", "texts"}));
    EXPECT_TRUE(LogHas("\tLOG\tVersion:1.23.0 kqm / " + std::to_string(engine::Application::ScreenWidth()) + "_" +
                       std::to_string(engine::Application::ScreenHeight()) + "\n"));
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::ValkyrieProductMat), "");
    // Both messages have been sent by now, but they are deferred and still wait in the queue.
    EXPECT_TRUE(recorder->Messages().empty());

    RunFrames(1);
    ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Event_Init_LoadedStaticData, MessageID::Call_Scene_Load}));
    EXPECT_TRUE(recorder->Messages()[0].data.IsEmpty());
    // The payload is checked before the next line dereferences it.
    ASSERT_TRUE(recorder->Messages()[1].data.As<SceneName>());
    EXPECT_EQ(*recorder->Messages()[1].data.As<SceneName>(), SceneName::LogoScene);

    // Further frames bring no more messages, so the sequence ran once.
    RunFrames(3);
    EXPECT_EQ(recorder->Messages().size(), 2u);
}

TEST_F(GameInitTest, GameStartMessageRunsTheSequenceAtOnce)
{
    BuildRoot();
    calls.clear();
    // The immediate send calls the listener before it returns, so the services have run without a
    // single frame.
    MessageManager::SendMessageImmediate(MessageID::Call_VeltraTavrin_GameStart);
    EXPECT_EQ(calls, (Calls{"lobby mark", "tables", "texts"}));
}

TEST_F(GameInitTest, EveryFrameMovesCapturedEngineLinesIntoTheLog)
{
    BuildRoot();
    engine::Log::Error("engine error on some thread");
    // The line is held back until the component's Update moves it into the log.
    EXPECT_FALSE(LogHas("engine error on some thread"));
    RunFrames(1);
    EXPECT_TRUE(LogHas("\tERROR\tengine error on some thread"));
}

TEST_F(GameInitTest, TheLogIsSavedOnPauseQuitAndDestroy)
{
    const fs::path file = _folder / "LOG0.log";
    // The order of the cases matters: "return" ends the pause made by the case before it, and
    // "destroy" comes last because the others need the root.
    const struct
    {
        const char* when;
        std::function<void()> act;
        // Only "return" reports, and without "social init", since waking has already initialised
        // the platform.
        Calls reported; // social reports made by the act
    } cases[] = {
        {"pause", [this] { engine->SetApplicationPaused(true); }, {}},
        {"return", [this] { engine->SetApplicationPaused(false); }, {"activate", "event fb_mobile_activate_app"}},
        {"quit", [this] { engine->NotifyQuit(); }, {}},
        {"destroy", [this] { engine::GameObject::Destroy(root); RunFrames(1); }, {}},
    };
    BuildRoot();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.when);
        // The file is removed before each act, so finding it afterwards proves that this act saved
        // it.
        fs::remove(file);
        LogManager::Log(std::string("line before ") + c.when);
        calls.clear();
        c.act();
        const bool saves = std::string(c.when) != "return";
        EXPECT_EQ(fs::exists(file), saves);
        EXPECT_EQ(calls, c.reported);
    }
}

// The engine reports a null reference met in a frame; the next frame's pump writes it and the
// game stops with its dialog.
TEST_F(GameInitTest, ANullReferenceInAFrameStopsTheGame)
{
    BuildRoot();
    recorder->Listen(MessageID::Call_Popup_ShowDialog_YesNo);
    engine::GameObject::Create("Broken")->AddComponent<FailsOnce>();
    // The first frame throws and the second writes the captured exception.
    RunFrames(2);
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 1u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(LogHas("\tEXCEPTION\tNullReferenceException: Object reference not set to an instance of an object"
                       "\tStacktrace:at Update"));
}

} // namespace
