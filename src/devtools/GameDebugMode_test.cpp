// The developer overlay: its sizes on a wide screen, the frame-time label, the UI switch and
// what it switches, the shortcut and language buttons and the log view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogManager.h"
#include "core/SceneName.h"
#include "game/Data_Option.h"
#include "devtools/GameDebugMode.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::testing::RecordingBackend;

/// A rectangle in fractions of the screen, from the top left, as the overlay lays it out.
struct Spot
{
    float x, y, w, h;
};

// These fractions repeat the ones passed to ScreenRect and CenterRect in the overlay's menus, so a
// button moved there has to be moved here.
constexpr Spot LogButton{0, 0.95f, 0.1f, 0.05f};
constexpr Spot UISwitch{0.7f, 0.95f, 0.1f, 0.05f};
// The corner works out as 0 + 0.5 - 0.15 = 0.35 across and 0.42 + 0.5 - 0.05 = 0.87 down.
constexpr Spot CloseLogButton{0.35f, 0.87f, 0.3f, 0.1f}; // centred (0, 0.42, 0.3, 0.1)
constexpr Spot KoreanButton{0, 0.6f, 0.1f, 0.1f};
constexpr Spot EnglishButton{0, 0.7f, 0.1f, 0.1f};

class GameDebugModeTest : public ui_testing::UIFrameworkTest
{
protected:
    void UseScreen(Vector2 size)
    {
        auto backend = std::make_unique<RecordingBackend>(size);
        // The pointer is taken before the move hands the backend to the engine. It does not own
        // the backend, and each call replaces the one kept from the previous screen.
        recorder = backend.get();
        engine->SetRenderBackend(std::move(backend));
    }

    // Shows the overlay and runs one frame, so its controls have been laid out and drawn before a
    // test presses or looks for them.
    GameDebugMode* Open()
    {
        overlay = GameObject::Create("Debug")->AddComponent<GameDebugMode>();
        overlay->Show();
        RunFrames(1);
        return overlay;
    }

    Vector2 Centre(Spot s) const
    {
        const Vector2 screen = recorder->ScreenSize();
        // Flips y, since pointer positions are measured from the bottom: the Log button on a
        // 1280x720 screen has its centre at x 64, y (1 - 0.975) × 720 = 18.
        return {(s.x + s.w * 0.5f) * screen.x, (1.0f - (s.y + s.h * 0.5f)) * screen.y};
    }

    // One frame is enough: Update takes the click in its input pass, and the draw pass that
    // follows already shows the menu the click led to.
    void Press(Spot s)
    {
        engine::Input::PushClick(Centre(s));
        RunFrames(1);
    }

    /// The text calls of the last frame that drew exactly `text`.
    std::vector<RecordingBackend::Call> Drawn(std::string_view text) const
    {
        std::vector<RecordingBackend::Call> out;
        for (const auto& call : recorder->calls)
            if (call.kind == "text" && call.what == text)
                out.push_back(call);
        return out;
    }

    /// The text of the frame-rate label of the last frame.
    std::string FrameRateLabel() const
    {
        for (const auto& call : recorder->calls)
            if (call.kind == "text" && call.what.find(" ms (") != std::string::npos)
                return call.what;
        return {};
    }

    void LoadScene(SceneName scene)
    {
        // Sent at once, so the overlay has handled the scene change before the frame that redraws
        // it.
        MessageManager::Instance().SendImmediate(MessageID::Call_Scene_Load, nullptr, engine::Payload(scene));
        RunFrames(1);
    }

    GameDebugMode* overlay = nullptr;
};

// Expected sizes are 18 and 22 times width ÷ 1280: at 1920 that is 27 and 33, at 640 it is 9 and
// 11.
TEST_F(GameDebugModeTest, FontSizesFollowTheScreenWidth)
{
    const struct
    {
        float width;
        int label;  // labels and buttons of the main menu
        int close;  // the log view's close button
    } cases[] = {
        {1920, 27, 33},
        {1280, 18, 22},
        {640, 9, 11},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        UseScreen({c.width, c.width * 9 / 16});
        Open();
        for (const char* label : {"Log", "Win", "Korean", GameDebugMode::VersionText})
        {
            const auto drawn = Drawn(label);
            // Exactly one match also shows that the input pass adds no drawing of its own.
            ASSERT_EQ(drawn.size(), 1u) << label;
            EXPECT_EQ(drawn[0].size, c.label) << label;
        }
        Press(LogButton);
        ASSERT_EQ(overlay->Menu(), GameDebugMode::MenuType::Show_LogView);
        const auto close = Drawn("닫기");
        ASSERT_EQ(close.size(), 1u);
        EXPECT_EQ(close[0].size, c.close);
        EXPECT_EQ(Drawn("로그").size(), 1u);
        Press(CloseLogButton);
        EXPECT_EQ(overlay->Menu(), GameDebugMode::MenuType::Show_Main);
        // The overlay of this case has to go before the next one opens, or two overlays would draw
        // the same labels and the counts of one would fail.
        overlay->GameObject().Destroy();
        RunFrames(1);
    }
}

TEST_F(GameDebugModeTest, TheFrameTimeSettlesAtTheFrameRate)
{
    Open();
    RunFrames(4);
    const float early = overlay->SmoothedDeltaTime();
    EXPECT_LT(early, 0.5f / 60.0f) << "the label follows the frame time slowly";
    RunFrames(55);
    EXPECT_NEAR(overlay->SmoothedDeltaTime(), 1.0f / 60.0f, 0.0002f);
    const std::string label = FrameRateLabel();
    EXPECT_TRUE(label == "1280/720 16.6 ms (60 fps)" || label == "1280/720 16.7 ms (60 fps)") << label;

    // The main menu alone keeps the average: the log view holds it still.
    Press(LogButton);
    const float held = overlay->SmoothedDeltaTime();
    RunFrames(10, 0.1);
    // Exact equality is right here, because nothing writes the average while the log view is open.
    EXPECT_EQ(overlay->SmoothedDeltaTime(), held);
}

TEST_F(GameDebugModeTest, BattleScenesShowTheUISwitch)
{
    Open();
    const struct
    {
        SceneName scene;
        bool shown;
    } steps[] = {
        {SceneName::BattlePvPScene, true},
        {SceneName::LobbyScene, false},
        {SceneName::BattleStageScene, true},
        {SceneName::BattleMazeScene, false},
        {SceneName::BattleTutorialScene, false},
    };
    EXPECT_TRUE(Drawn("UI off").empty()) << "hidden until a battle scene loads";
    for (const auto& step : steps)
    {
        SCOPED_TRACE(EnumToString(step.scene));
        LoadScene(step.scene);
        EXPECT_EQ(overlay->UIOnOffButtonShown(), step.shown);
        EXPECT_EQ(Drawn("UI off").size(), step.shown ? 1u : 0u);
    }
    // A scene named by its text counts the same.
    MessageManager::Instance().SendImmediate(MessageID::Call_Scene_Load, nullptr,
                                             engine::Payload(std::string("BattlePvPScene")));
    // Checked on the state alone, without a frame, since SendImmediate has already delivered the
    // message.
    EXPECT_TRUE(overlay->UIOnOffButtonShown());
}

// Follows three kinds of canvas through the switch: on before the press, off before the press, and
// created while the UI is off. Only the first kind may be changed by the pair of presses.
TEST_F(GameDebugModeTest, UIOffTwiceRestoresExactlyWhatItSwitchedOff)
{
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<engine::ui::Canvas>();
    GameObject* hidden = GameObject::Create("HiddenCanvas");
    hidden->AddComponent<engine::ui::Canvas>();
    // Off before the overlay looks, so it must not be remembered; otherwise the second press would
    // turn on something the game had hidden.
    hidden->SetActive(false);
    Open();
    LoadScene(SceneName::BattleStageScene);

    Press(UISwitch);
    EXPECT_FALSE(overlay->UIShown());
    EXPECT_FALSE(hud->ActiveSelf());
    // The fixture's own canvas is switched off along with the rest.
    EXPECT_FALSE(canvasObject->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(Drawn("UI on").size(), 1u) << "the overlay itself stays on";

    // A canvas that appears while the UI is off is not the switch's to turn on or off.
    GameObject* later = GameObject::Create("LaterCanvas");
    later->AddComponent<engine::ui::Canvas>();
    GameObject* gone = GameObject::Create("Gone");
    gone->AddComponent<engine::ui::Canvas>();
    RunFrames(1);

    Press(UISwitch);
    EXPECT_TRUE(overlay->UIShown());
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_TRUE(canvasObject->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf()) << "it was off before";
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_EQ(Drawn("UI off").size(), 1u);

    // The next press takes what is on now, the later canvas too; one destroyed meanwhile is
    // passed by when they come back.
    Press(UISwitch);
    EXPECT_FALSE(later->ActiveSelf());
    EXPECT_FALSE(gone->ActiveSelf());
    // Destroyed while remembered: the overlay's list still has its Ref, which must read as null
    // when the canvases are switched on.
    gone->Destroy();
    RunFrames(1);
    Press(UISwitch);
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());
}

// The switch is never pressed a second time here: the scene load alone has to restore the
// canvases, as the lobby offers no button to do it.
TEST_F(GameDebugModeTest, LeavingTheBattleSwitchesTheUIBackOn)
{
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<engine::ui::Canvas>();
    Open();
    LoadScene(SceneName::BattlePvPScene);
    Press(UISwitch);
    ASSERT_FALSE(hud->ActiveSelf());

    LoadScene(SceneName::LobbyScene);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_TRUE(canvasObject->ActiveSelf());
    EXPECT_TRUE(overlay->UIShown());
    LoadScene(SceneName::BattleStageScene);
    // The label proves the flag was reset as well; a stale one would read "UI on" with everything
    // visible.
    EXPECT_EQ(Drawn("UI off").size(), 1u);
}

TEST_F(GameDebugModeTest, ButtonsPostTheirShortcuts)
{
    const struct
    {
        Spot spot;
        MessageID posted;
    } cases[] = {
        {{0, 0.2f, 0.1f, 0.1f}, MessageID::Event_Battle_GameResult_Success},
        {{0, 0.3f, 0.1f, 0.1f}, MessageID::Call_Battle_Maze_AllRemoveValkyrie},
        {{0, 0.4f, 0.1f, 0.1f}, MessageID::Call_Battle_Maze_AllRemoveMonster},
        {{0.1f, 0.95f, 0.1f, 0.05f}, MessageID::Call_Share_Log},
        {{0.8f, 0.95f, 0.1f, 0.05f}, MessageID::Call_Debug_ShowCharacterStats},
    };
    std::vector<MessageID> ids;
    for (const auto& c : cases)
        ids.push_back(c.posted);
    // Listened for throughout the loop too, so a shortcut that also unlocked the input would fail
    // its case.
    ids.push_back(MessageID::Call_InputEvent_Unlock);
    BusRecorder* bus = Record(ids);
    Open();
    // The buttons answer while the game's input is locked.
    engine::Input::SetLocked(true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.posted));
        Press(c.spot);
        // The extra frame gives a posted message time to arrive and would reveal a click that is
        // answered twice.
        RunFrames(1);
        ASSERT_FALSE(bus->Messages().empty());
        // Compares the whole list, so an additional or repeated message fails as surely as a
        // missing one.
        EXPECT_EQ(bus->Ids(), std::vector<MessageID>{c.posted});
        bus->Clear();
    }
    engine::Input::SetLocked(false);

    Press({0.9f, 0.95f, 0.1f, 0.05f});
    RunFrames(1);
    EXPECT_EQ(bus->Ids(), std::vector<MessageID>{MessageID::Call_InputEvent_Unlock});
    EXPECT_EQ(overlay->Menu(), GameDebugMode::MenuType::Hide);
    // The menu closes in the input pass, so the frames drawn since then have none of its labels.
    EXPECT_TRUE(Drawn("Log").empty());
    bus->Clear();
    // Presses where the Win button was, to show that its place is dead once the overlay is hidden.
    Press(cases[0].spot);
    EXPECT_TRUE(bus->Messages().empty()) << "a hidden overlay has no buttons";
}

TEST_F(GameDebugModeTest, OnlyItsControlsTakeThePointer)
{
    Open();
    RunFrames(1);
    const GameObject* winSpot = engine::Input::Raycast(Centre({0, 0.2f, 0.1f, 0.1f}));
    ASSERT_NE(winSpot, nullptr);
    EXPECT_EQ(winSpot->Name(), "GameDebugMode_Canvas");
    // The middle of the screen holds no control of the main menu, so the full-screen surface must
    // let the ray pass.
    EXPECT_EQ(engine::Input::Raycast(Centre({0.45f, 0.45f, 0.1f, 0.1f})), nullptr) << "the screen below keeps the rest";
}

TEST_F(GameDebugModeTest, LanguageButtonsWaitForTheOptionsRecord)
{
    BusRecorder* bus = Record({MessageID::Call_Option_Set});
    Open();
    Press(KoreanButton);
    RunFrames(1);
    // No record has reached the overlay yet, so the press must neither post nor fail.
    EXPECT_TRUE(bus->Messages().empty());

    // Starts from Korean so that the English button makes a visible change.
    options->Option->Language = TextManager::Language::KO;
    MessageManager::Instance().SendImmediate(MessageID::Call_Option_Get, nullptr, {});
    // Leaves time for the answer to the request to bring the overlay its record.
    RunFrames(2);
    Press(EnglishButton);
    RunFrames(1);
    ASSERT_EQ(bus->Ids(), std::vector<MessageID>{MessageID::Call_Option_Set});
    // Compares pointers: the message carries the very record the options hold, already changed,
    // and not a copy.
    EXPECT_EQ(bus->Messages()[0].data.As<Data_Option>(), options->Option);
    EXPECT_EQ(options->Option->Language, TextManager::Language::EN);
}

TEST_F(GameDebugModeTest, TheLogViewShowsTheRedactedGameLog)
{
    ui_testing::GameLogRecorder gameLog;
    LogManager::Log("first line");
    LogManager::Log(R"({"user_id":12,"lobby_server_token":"abc.def"})");
    Open();
    Press(LogButton);
    const std::string log = LogManager::Instance().GetLog();
    // Makes sure the log really holds a masked value, so the check that nothing secret is drawn
    // has something to test.
    ASSERT_NE(log.find("***"), std::string::npos);
    std::vector<std::string> drawn;
    bool secret = false;
    for (const auto& call : recorder->calls)
        if (call.kind == "text")
        {
            drawn.push_back(call.what);
            secret = secret || call.what.find("abc.def") != std::string::npos;
        }
    EXPECT_FALSE(secret);
    for (const char* line : {"first line", R"("lobby_server_token":"***")"})
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [&](const std::string& text) { return text.find(line) != std::string::npos; }))
            << line;

    // Opened again, the view takes the log as it is then, line count included.
    Press(CloseLogButton);
    // Forty lines of 18 × 1.4 = 25.2 come to 1008, taller than the view's 0.8 × 720 = 576, so the
    // last line starts out of sight.
    for (int i = 0; i < 40; ++i)
        LogManager::Log("more " + std::to_string(i));
    Press(LogButton);
    // Dragging the content up brings the last line into view.
    const Vector2 from = Centre({0.45f, 0.5f, 0.1f, 0.1f});
    engine::Input::PushPointerDown(from);
    RunFrames(1);
    for (int i = 1; i <= 40; ++i)
    {
        // Pointer y grows upwards, so each step drags the content up by 100. The total of 4000 is
        // far past the end of the log, and the last line must still be drawn then.
        engine::Input::PushPointerMove({from.x, from.y + 100.0f * static_cast<float>(i)});
        RunFrames(1);
    }
    // Released where the last move ended; as the press has become a drag, it does not count as a
    // click.
    engine::Input::PushPointerUp({from.x, from.y + 4000.0f});
    RunFrames(2);
    bool last = false;
    for (const auto& call : recorder->calls)
        last = last || (call.kind == "text" && call.what.find("more 39") != std::string::npos);
    EXPECT_TRUE(last);
}

} // namespace
