// The options controller: the first-run record, the apply steps, the render size and the UI
// reference size, saving and rebroadcasting, and the power-saving screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/OptionController.h"
#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/ProduceSkipHook.h"
#include "game/TextManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/testing/EngineFixture.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

using LowHigh = Data_Option::Value_LowHigh;

// Prepares a 1920x1080 headless screen, a user, an operating system without an API marker and a
// recorder, but no controller. Tests can therefore change the screen, the system text or the
// stored options first, as the controller reads them when it awakes and starts.
class OptionControllerTest : public engine::testing::EngineTest
{
protected:
    OptionControllerTest()
    {
        auto backend = std::make_unique<engine::HeadlessBackend>(engine::Vector2{1920, 1080});
        // The raw pointer is taken before ownership moves to the engine; it lets tests resize the
        // screen and read back what was applied.
        screen = backend.get();
        engine->SetRenderBackend(std::move(backend));
        SaveManager::SetString(SaveManager::Key::UserID, "7001"); // the options are stored per user
        engine::Application::SetOperatingSystem("Linux 6.1.0");
        // Collects what the controller hands over, so a test can check both the value and how
        // often it came.
        ProduceSkipHook::Install([this](Data_Option::Value_Produce skip) { handedSkips.push_back(skip); });
        // Cleared so that sizes left by an earlier test cannot pass for results of this one.
        GameDefine::Instance().CurrentUIScreenWidth = 0;
        GameDefine::Instance().CurrentUIScreenHeight = 0;
        // The recorder exists before any controller, so it also catches the broadcast sent on
        // starting.
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Event_Option_Data});
    }

    // The first scene's root with the bus runner and the controller; it starts in the next frame.
    OptionController* Start()
    {
        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        auto* controller = root->AddComponent<OptionController>();
        // One frame starts the controller; the second leaves room for its deferred broadcast to be
        // delivered.
        RunFrames(2);
        return controller;
    }
    // Sends through the bus as a screen would, then runs frames until the request and the
    // controller's deferred answer have both been delivered.
    void Post(MessageID id, engine::Payload data = {})
    {
        MessageManager::SendMessage(id, std::move(data));
        RunFrames(2);
    }
    engine::Vector2 Size() const { return screen->ScreenSize(); }

    engine::HeadlessBackend* screen = nullptr;
    BusRecorder* recorder = nullptr;
    std::vector<Data_Option::Value_Produce> handedSkips;
};

// Calls the static function directly, so neither a controller nor frames are needed. The cases sit
// on both edges of the range: 27 against 28, and 1 against 0.
TEST_F(OptionControllerTest, FirstRunRecordFollowsTheApiLevel)
{
    struct Case
    {
        const char* os;
        LowHigh resolution;
    };
    const Case cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR1)", LowHigh::Middle},
        {"Android OS 8.1 / API-27", LowHigh::Middle},
        {"Android OS 9 / API-28 (PPR1)", LowHigh::High},
        {"Android OS 4 / API-1", LowHigh::Middle},   // one digit, then the end of the text
        {"Android OS / API-xy", LowHigh::High},      // unreadable
        {"Android OS / API-00", LowHigh::High},      // below 1
        {"Linux 6.1.0", LowHigh::High},              // no marker: a desktop
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.os);
        const Data_Option option = OptionController::FirstRunOption(c.os);
        EXPECT_EQ(option.ResoulutionQuality, c.resolution);
        EXPECT_EQ(option.PlaySpeed, LowHigh::High);
        EXPECT_EQ(option.AI, Data_Option::Value_AI::Attack);
        EXPECT_EQ(option.Language, TextManager::Language::EN);
        EXPECT_EQ(option.Notice, Data_Option::Value_OnOff::Off);
        for (Data_Option::Value_OnOff on : {option.ValkyrieRecruit, option.MovePower, option.FinishRepeat,
                                            option.SearchComplete, option.RandomShop, option.SystemAlarm})
            EXPECT_EQ(on, Data_Option::Value_OnOff::On);
    }
}

TEST_F(OptionControllerTest, FirstRunAppliesAndBroadcastsWithoutSaving)
{
    engine::Application::SetOperatingSystem("Android OS 8.0.0 / API-26");
    // Has to come before Start, because the native size is read when the controller awakes. The
    // expected width follows from it: 720 * 1600 / 900 = 1280.
    screen->SetScreenSize({1600, 900}); // 900 lines: Middle wants 720
    OptionController* controller = Start();

    ASSERT_NE(controller->Option(), nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60.0f);
    EXPECT_EQ(Size(), engine::Vector2(1280, 720));
    EXPECT_TRUE(screen->KeepAwake());
    EXPECT_TRUE(screen->FullScreen());
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::InGame_AI, -1), 0) << "Attack is stored as 0";
    EXPECT_EQ(TextManager::Instance().CurrentLanguage(), TextManager::Language::EN);
    // Comparing with a list of one element also proves that the options were applied exactly once.
    EXPECT_EQ(handedSkips, std::vector<Data_Option::Value_Produce>{Data_Option::Value_Produce::Off});
    EXPECT_FALSE(SaveManager::HasKey(SaveManager::Key::Option_v3)) << "saved at the next save only";
    ASSERT_EQ(recorder->Count(MessageID::Event_Option_Data), 1u);
    // Compares shared pointers, so it checks for the same object and not merely for equal
    // contents.
    EXPECT_EQ(recorder->Messages().front().data.As<Data_Option>(), controller->Option());
}

// Each case stores a record, starts a new controller on its own native size and checks the whole
// chain from the setting to the UI size. At 1024x600, Middle keeps 600 lines, so the UI width is
// 1024 * 720 / 600 = 1228.8 and the height 600 * 1280 / 1024 = 750.
TEST_F(OptionControllerTest, ResolutionFrameRateAndUiReferenceSize)
{
    struct Case
    {
        const char* name;
        engine::Vector2 native;
        LowHigh playSpeed;
        LowHigh resolution;
        float fps;
        engine::Vector2 render;
        float uiWidth, uiHeight;
    };
    const Case cases[] = {
        // 1080 lines at Low: 480 lines, the width scaled the same; 853 wide, so the UI height grows.
        {"low", {1920, 1080}, LowHigh::Low, LowHigh::Low, 24.0f, {853, 480}, 853.0f * 720.0f / 480.0f,
         480.0f * 1280.0f / 853.0f},
        {"middle", {1920, 1080}, LowHigh::Middle, LowHigh::Middle, 30.0f, {1280, 720}, 1280.0f, 720.0f},
        {"high keeps native", {1920, 1080}, LowHigh::High, LowHigh::High, 60.0f, {1920, 1080}, 1280.0f, 720.0f},
        {"fewer lines than middle wants", {1024, 600}, LowHigh::High, LowHigh::Middle, 60.0f, {1024, 600},
         1228.8f, 750.0f},
        {"4:3 at middle", {1024, 768}, LowHigh::High, LowHigh::Middle, 60.0f, {960, 720}, 960.0f,
         720.0f * 1280.0f / 960.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        screen->SetScreenSize(c.native);
        Data_Option stored = OptionController::FirstRunOption("");
        stored.PlaySpeed = c.playSpeed;
        stored.ResoulutionQuality = c.resolution;
        SaveManager::SetString(SaveManager::Key::Option_v3, stored.ToJson());
        // Built by hand instead of through Start, since the root is needed again to destroy it at
        // the end of the case.
        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        root->AddComponent<OptionController>();
        RunFrames(2);
        EXPECT_EQ(engine::Application::TargetFrameRate(), c.fps);
        EXPECT_EQ(Size(), c.render);
        EXPECT_FLOAT_EQ(GameDefine::Instance().CurrentUIScreenWidth, c.uiWidth);
        EXPECT_FLOAT_EQ(GameDefine::Instance().CurrentUIScreenHeight, c.uiHeight);
        // Removes this case's controller and runs a frame to finish the removal, so that the next
        // case works with its own controller alone.
        engine::GameObject::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(OptionControllerTest, SetSavesTheWholeRecordAndRebroadcastsTheSameObject)
{
    OptionController* controller = Start();
    const std::shared_ptr<Data_Option> shared = controller->Option();
    // Drops the broadcast from starting, so the count of one below belongs to the set request.
    recorder->Clear();

    // These writes already change the controller's live record, because both hold the same object.
    // The message is what gets them saved and applied.
    shared->Volume_BGM = 0.25f;
    shared->AI = Data_Option::Value_AI::Balance;
    Post(MessageID::Call_Option_Set, shared);

    ASSERT_EQ(recorder->Count(MessageID::Event_Option_Data), 1u);
    EXPECT_EQ(recorder->Messages().front().data.As<Data_Option>(), shared) << "the same instance travels";
    auto stored = Data_Option::FromJson(SaveManager::GetString(SaveManager::Key::Option_v3));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, *shared);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::InGame_AI, -1), 2) << "Balance is stored as 2";

    // The stored text lists every member in declaration order, enumerations by name.
    const std::string json = SaveManager::GetString(SaveManager::Key::Option_v3);
    const char* order[] = {"PlaySpeed", "ResoulutionQuality", "SavingPower", "ProduceSkip", "AI", "Volume_BGM",
                           "Mute_BGM", "Volume_EffectSE", "Mute_EffectSE", "Volume_Voice", "Mute_Voice",
                           "IsDownloadVoice", "IsConnectGoogle", "IsConnectFaceBook", "Notice", "ValkyrieRecruit",
                           "MovePower", "FinishRepeat", "SearchComplete", "RandomShop", "SystemAlarm",
                           "AssetQuality", "Language"};
    // Each search begins at the previous hit, so a member that is present but too early is not
    // found and the test fails. The quotes and the colon in the search text keep a short name such
    // as AI from matching inside a longer one.
    size_t at = 0;
    for (const char* member : order)
    {
        const size_t found = json.find('"' + std::string(member) + "\":", at);
        ASSERT_NE(found, std::string::npos) << member << " in order in " << json;
        at = found;
    }
    EXPECT_NE(json.find("\"AI\":\"Balance\""), std::string::npos);
}

// In every case the JSON holds the opposite of the expected result, so a pass can come only from
// the separate setting. Just the value 1 means High; 0, 2 and a missing key all give Low.
TEST_F(OptionControllerTest, AssetQualityMirrorsTheStoredSetting)
{
    struct Case
    {
        int setting;      // SaveManager AssetQuality, -1 for none
        LowHigh inJson;
        LowHigh applied;
    };
    const Case cases[] = {{1, LowHigh::Low, LowHigh::High}, {0, LowHigh::High, LowHigh::Low},
                          {-1, LowHigh::High, LowHigh::Low}, {2, LowHigh::High, LowHigh::Low}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.setting);
        // A negative setting stands for a missing key, which has to be deleted because the
        // previous case may have left one.
        if (c.setting < 0)
            SaveManager::DeleteKey(SaveManager::Key::AssetQuality);
        else
            SaveManager::SetInt(SaveManager::Key::AssetQuality, c.setting);
        Data_Option stored;
        stored.AssetQuality = c.inJson;
        SaveManager::SetString(SaveManager::Key::Option_v3, stored.ToJson());
        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        auto* controller = root->AddComponent<OptionController>();
        RunFrames(2);
        EXPECT_EQ(controller->Option()->AssetQuality, c.applied);
        engine::GameObject::Destroy(root);
        RunFrames(1);
    }
}

// Uses Middle for both settings so that the restored values, 30 frames and 1280x720, differ from
// the sleep values and from the first-run ones.
TEST_F(OptionControllerTest, PowerSavingOnThenOffRestoresTheRecord)
{
    Data_Option stored = OptionController::FirstRunOption("");
    stored.PlaySpeed = LowHigh::Middle;
    stored.ResoulutionQuality = LowHigh::Middle;
    SaveManager::SetString(SaveManager::Key::Option_v3, stored.ToJson());
    Start();
    // Asserts the starting point, as the later checks would prove little if the record had not
    // been applied.
    ASSERT_EQ(Size(), engine::Vector2(1280, 720));
    ASSERT_EQ(engine::Application::TargetFrameRate(), 30.0f);

    Post(MessageID::Call_Option_OnSleepMode);
    EXPECT_EQ(Size(), engine::Vector2(853, 480));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 24.0f);

    Post(MessageID::Call_Option_OffSleepMode);
    // The exact width matters here: scaling back from 853x480 would give 720 * 853 / 480 = 1279.
    EXPECT_EQ(Size(), engine::Vector2(1280, 720));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30.0f);
}

// Covers broken JSON, then valid JSON of two wrong shapes, an array and a string. The last case
// has no text at all, which counts as a first run and logs nothing.
TEST_F(OptionControllerTest, StoredTextThatIsNoRecordGivesTheFirstRunRecordWithOneErrorLine)
{
    struct Case
    {
        const char* text;
        size_t errors;
    };
    const Case cases[] = {{"{not json", 1}, {"[1,2]", 1}, {"\"High\"", 1}, {"", 0}};
    ui_testing::GameLogRecorder gameLog;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // One log recorder serves all cases, so each case compares the count with its own starting
        // value.
        const size_t before = gameLog.Count("stored options are not an options record");
        SaveManager::SetString(SaveManager::Key::Option_v3, c.text);
        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        auto* controller = root->AddComponent<OptionController>();
        RunFrames(2);
        ASSERT_NE(controller->Option(), nullptr);
        // The system text is the one set in the fixture's constructor, so both sides build the
        // record from the same input.
        Data_Option expected = OptionController::FirstRunOption("Linux 6.1.0");
        // FirstRunOption leaves this member alone and applying the options fills it in, so it is
        // copied over to keep it out of the comparison.
        expected.AssetQuality = controller->Option()->AssetQuality;
        EXPECT_EQ(*controller->Option(), expected);
        EXPECT_EQ(gameLog.Count("stored options are not an options record") - before, c.errors);
        engine::GameObject::Destroy(root);
        RunFrames(1);
    }
}

// No frame has run when the request arrives, so Start has not happened and the record is still
// null.
TEST_F(OptionControllerTest, GetBeforeTheStartIsAnsweredWithoutARecord)
{
    auto* root = engine::GameObject::Create("GameRoot");
    root->AddComponent<MessageController>();
    engine->BeginBuild();
    auto* controller = root->AddComponent<OptionController>();
    engine->EndBuild();
    // Called directly instead of through the bus, because posting would need a frame, and a frame
    // could start the controller first.
    controller->OnMessage(MessageID::Call_Option_Get, nullptr, {});
    RunFrames(1);
    // The frame that delivers the answer may also start the controller, whose own broadcast would
    // be recorded too. Hence at least one message is required, and the first one is examined.
    ASSERT_GE(recorder->Count(MessageID::Event_Option_Data), 1u);
    EXPECT_FALSE(recorder->Messages().front().data) << "no record before the start";
}

} // namespace
