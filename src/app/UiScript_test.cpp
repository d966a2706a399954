#include "app/UiScript.h"

// The screen script is a tool of development builds.
#ifdef GC_DEV_TOOLS

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RouteSupport.h"
#include "StandinServer.h"
#include "app/BattleSeeds.h"
#include "app/StandinControl.h"
#include "core/LogManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/UIButtonBase.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// Counts the clicks that get through its click path (the 0.3 s repeat guard included), and
// runs `check` on each.
class CountingButton : public UIButtonBase
{
public:
    int actions = 0;
    std::function<void()> check;

protected:
    void OnClickImpl() override
    {
        ++actions;
        if (check)
            check();
    }
};

class UiScriptTest : public ui_testing::UIFrameworkTest
{
protected:
    UiScriptTest()
    {
        output = std::filesystem::path(::testing::TempDir()) / ("ui-script-" + std::to_string(::getpid()));
        std::filesystem::remove_all(output);
        std::filesystem::create_directories(output);
    }
    ~UiScriptTest() override { std::filesystem::remove_all(output); }

    CountingButton* AddButton(const char* name, engine::Rect rect)
    {
        engine::GameObject* o = Box(name, nullptr, rect);
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::ui::Button>();
        return o->AddComponent<CountingButton>();
    }
    engine::ui::InputField* AddField(const char* name, engine::Rect rect)
    {
        engine::GameObject* o = Box(name, nullptr, rect);
        o->AddComponent<engine::ui::Image>();
        auto* field = o->AddComponent<engine::ui::InputField>();
        field->SetTextComponent(Box("Text", o, rect)->AddComponent<engine::ui::Text>());
        return field;
    }

    // Plays `text` to its end or failure, a frame at a time as the client's loop does.
    // A frame of `frameMs` wall-clock milliseconds at least, for steps that wait on a server
    // (the client paces its frames at 60 a second).
    UiScript::Status Play(const std::string& text, int maxFrames = 5000, int frameMs = 0)
    {
        std::string error;
        std::optional<UiScript> parsed = UiScript::Parse(text, error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed)
            return UiScript::Status::Failed;
        script = std::move(*parsed);
        script.SetOutputFolder(output);
        UiScript::Status status = UiScript::Status::Running;
        for (int frame = 0; frame < maxFrames && status == UiScript::Status::Running; ++frame)
        {
            RunFrames(1);
            if (frameMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
            status = script.AfterFrame(*engine);
        }
        return status;
    }

    std::filesystem::path output;
    UiScript script;
};

TEST_F(UiScriptTest, ParsesEveryStepAndNamesTheLineOfABadOne)
{
    std::string error;
    const std::optional<UiScript> good = UiScript::Parse("# a comment\n\npress Canvas/Ok\nhold Canvas/Ok 1.5\n"
                                                         "type Canvas/Name Jane Doe\nwait Canvas/Win* 1200\n"
                                                         "expect Canvas/Label Hello there\nframes 3\ndump a.txt\n"
                                                         "shot a.png\nstandin clock {\"offset_seconds\": 86400}\n"
                                                         "hold Canvas/Ok 2 held.png\n",
                                                         error);
    ASSERT_TRUE(good) << error;
    ASSERT_EQ(good->Steps().size(), 10u);
    EXPECT_EQ(good->Steps()[0].line, 3);
    EXPECT_EQ(good->Steps()[1].seconds, 1.5);
    EXPECT_EQ(good->Steps()[2].text, "Jane Doe");
    EXPECT_EQ(good->Steps()[3].cap, 1200);
    EXPECT_EQ(good->Steps()[4].text, "Hello there");
    EXPECT_EQ(good->Steps()[2].cap, UiScript::DefaultCap);
    EXPECT_EQ(good->Steps()[8].path, "clock");
    EXPECT_TRUE(good->TakesShots());
    EXPECT_EQ(good->Steps()[1].text, "") << "a hold takes no picture unless it names one";
    EXPECT_EQ(good->Steps()[9].text, "held.png");
    // A hold's picture is a picture the run has to be able to take.
    for (const auto& [text, shots] : {std::pair{"hold Canvas/Ok 2 held.png\n", true}, std::pair{"hold Canvas/Ok 2\n", false}})
    {
        const std::optional<UiScript> one = UiScript::Parse(text, error);
        ASSERT_TRUE(one) << error;
        EXPECT_EQ(one->TakesShots(), shots) << text;
    }

    for (const std::string bad : {"tap Canvas/Ok", "press", "press a b", "hold Canvas/Ok", "hold Canvas/Ok soon",
                                  "hold Canvas/Ok 1 a.png b.png",
                                  "wait Canvas/Ok 0", "wait Canvas/Ok many", "type Canvas/Name", "frames -1",
                                  "standin clock {not json", "drag Canvas/Ok", "drag Canvas/Ok 1",
                                  "drag Canvas/Ok 1 far", "drag Canvas/Ok 1 2 3"})
    {
        error.clear();
        EXPECT_FALSE(UiScript::Parse("frames 1\n" + bad + "\n", error)) << bad;
        EXPECT_TRUE(error.starts_with("line 2: ")) << error;
    }
}

// A press goes through the pointer input at the object's centre: it clicks once; locked input
// and the button's repeat guard swallow it, as they would a finger's; and a press hits
// what lies on top at that point.
TEST_F(UiScriptTest, APressIsSwallowedByLockedInputAndTheClickGuard)
{
    CountingButton* ok = AddButton("Ok", {100, 100, 200, 80});
    EXPECT_EQ(Play("press Canvas/Ok\n"), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 1);

    engine::Input::SetLocked(true);
    EXPECT_EQ(Play("press Canvas/Ok\n"), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 1) << "a press on locked input does nothing";
    engine::Input::SetLocked(false);

    RunFrames(30); // past the guard of the first click
    EXPECT_EQ(Play("press Canvas/Ok\npress Canvas/Ok\n"), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 2) << "the second press came inside the 0.3 s guard";

    RunFrames(30);
    CountingButton* cover = AddButton("Cover", {0, 0, 400, 400});
    EXPECT_EQ(Play("press Canvas/Ok\n"), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 2);
    EXPECT_EQ(cover->actions, 1) << "the raycast finds the object on top";
}

// A lint step checks the screen: a finding the allow-list does not keep fails the script once
// its steps are done, naming what and where, and the report beside the log lists it.
TEST_F(UiScriptTest, ALintStepFailsTheScriptOnAFinding)
{
    AddButton("Ok", {100, 100, 200, 80})->GameObject().GetComponent<engine::ui::Image>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    EXPECT_EQ(Play("lint\n"), UiScript::Status::Done) << script.Failure();

    // A clear layer over it takes its taps.
    AddButton("Cover", {0, 0, 400, 400})->GameObject().GetComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
    EXPECT_EQ(Play("lint\nframes 1\n"), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("1 screens checked, 1 findings (1 not on the allow-list)"), std::string::npos)
        << script.Failure();
    EXPECT_NE(script.Failure().find("dead-control Canvas/Ok (100,100 200x80): a tap at its centre reaches Canvas/Cover"),
              std::string::npos)
        << script.Failure();
    std::ifstream report(output / "ui-lint.txt");
    std::stringstream text;
    text << report.rdbuf();
    EXPECT_NE(text.str().find("screen 1 line 1 lint\nfinding dead-control Canvas/Ok"), std::string::npos) << text.str();

    std::string error;
    EXPECT_FALSE(UiScript::Parse("lint now\n", error));
}

// A checked screen waits while the network wait's input lock takes every tap, as a player
// waits for a reply; a lock that stays past the bound is reported as the layer over the
// controls.
TEST_F(UiScriptTest, ACheckWaitsForTheNetworkWaitsInputLockToLift)
{
    AddButton("Ok", {100, 100, 200, 80})->GameObject().GetComponent<engine::ui::Image>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    engine::GameObject* wait = Box("UINetLoding", Box("UIRoot", nullptr, {0, 0, 1280, 720}), {0, 0, 1280, 720});
    engine::GameObject* lock = Box("InputLock", wait, {0, 0, 1280, 720});
    lock->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});

    std::string error;
    std::optional<UiScript> parsed = UiScript::Parse("lint\n", error);
    ASSERT_TRUE(parsed) << error;
    script = std::move(*parsed);
    script.SetOutputFolder(output);
    for (int frame = 0; frame < 30; ++frame)
    {
        RunFrames(1);
        ASSERT_EQ(script.AfterFrame(*engine), UiScript::Status::Running);
    }
    lock->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(script.AfterFrame(*engine), UiScript::Status::Done) << script.Failure();

    lock->SetActive(true);
    EXPECT_EQ(Play("lint\n"), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("a tap at its centre reaches Canvas/UIRoot/UINetLoding/InputLock"), std::string::npos)
        << script.Failure();
}

TEST_F(UiScriptTest, AHoldKeepsThePointerDownForItsSeconds)
{
    engine::GameObject* pad = Box("Pad", nullptr, {100, 100, 200, 80});
    pad->AddComponent<engine::ui::Image>();
    std::vector<double> heldFor;
    struct Probe : engine::Component
    {
        std::vector<double>* heldFor = nullptr;
        double since = -1.0;
        void Update() override
        {
            if (engine::Input::PointerHeld() && since < 0.0)
                since = engine::Time::UnscaledTime();
            else if (!engine::Input::PointerHeld() && since >= 0.0)
            {
                heldFor->push_back(engine::Time::UnscaledTime() - since);
                since = -1.0;
            }
        }
    };
    pad->AddComponent<Probe>()->heldFor = &heldFor;
    EXPECT_EQ(Play("hold Canvas/Pad 1\nframes 2\n"), UiScript::Status::Done);
    ASSERT_EQ(heldFor.size(), 1u);
    EXPECT_NEAR(heldFor[0], 1.0, 3.0 / 60.0);
}

TEST_F(UiScriptTest, AHeldDragWaitsItsSecondsThenMovesAndStaysDownAFrameBeforeTheRelease)
{
    engine::GameObject* pad = Box("Pad", nullptr, {100, 100, 200, 80});
    pad->AddComponent<engine::ui::Image>();
    struct Probe : engine::Component
    {
        double downAt = -1.0, firstMoveAt = -1.0;
        engine::Vector2 start, last;
        int stillFrames = 0;
        bool released = false;
        void Update() override
        {
            if (released || !engine::Input::PointerHeld())
            {
                released = released || downAt >= 0.0;
                return;
            }
            const engine::Vector2 at = engine::Input::PointerPosition();
            if (downAt < 0.0)
            {
                downAt = engine::Time::UnscaledTime();
                start = last = at;
                return;
            }
            if (firstMoveAt < 0.0 && at.y != start.y)
                firstMoveAt = engine::Time::UnscaledTime();
            stillFrames = at.y == last.y && firstMoveAt >= 0.0 ? stillFrames + 1 : 0;
            last = at;
        }
    };
    auto* probe = pad->AddComponent<Probe>();
    EXPECT_EQ(Play("holddrag Canvas/Pad 0.2 0 40\nframes 2\n"), UiScript::Status::Done);
    ASSERT_TRUE(probe->released);
    EXPECT_NEAR(probe->firstMoveAt - probe->downAt, 0.2, 3.0 / 60.0);
    EXPECT_FLOAT_EQ(probe->last.y - probe->start.y, 40.0f);
    EXPECT_GE(probe->stillFrames, 1) << "held a frame at the end before the release";

    std::string error;
    for (const std::string bad : {"holddrag Canvas/Pad", "holddrag Canvas/Pad 0 1 2", "holddrag Canvas/Pad soon 1 2",
                                  "holddrag Canvas/Pad 0.2 1"})
        EXPECT_FALSE(UiScript::Parse(bad + "\n", error)) << bad;
}

// A pinch puts two fingers down side by side at the object's centre and moves them apart by
// its distance (together for a negative one), the first finger driving the pointer as on a
// phone, then lifts both after a still frame.
TEST_F(UiScriptTest, APinchMovesTwoFingersApartByItsDistanceThenLiftsBoth)
{
    engine::GameObject* pad = Box("Pad", nullptr, {100, 100, 400, 200});
    pad->AddComponent<engine::ui::Image>();
    // As the picture viewer that reads two fingers turns multi-touch on.
    engine::Input::SetMultiTouchEnabled(true);
    struct Probe : engine::Component
    {
        std::vector<float> gaps;
        int pointerFrames = 0, pointerOnFirst = 0, stillFrames = 0;
        bool lifted = false;
        void Update() override
        {
            if (engine::Input::TouchCount() < 2)
            {
                lifted = lifted || !gaps.empty();
                return;
            }
            const engine::Touch first = engine::Input::GetTouch(0);
            const engine::Touch second = engine::Input::GetTouch(1);
            if (first.phase == engine::TouchPhase::Stationary && second.phase == engine::TouchPhase::Stationary)
                ++stillFrames;
            gaps.push_back(second.position.x - first.position.x);
            EXPECT_FLOAT_EQ(first.position.y, 200.0f);
            EXPECT_FLOAT_EQ(second.position.y, 200.0f);
            EXPECT_FLOAT_EQ((first.position.x + second.position.x) / 2.0f, 300.0f);
            if (engine::Input::PointerHeld())
            {
                ++pointerFrames;
                pointerOnFirst += engine::Input::PointerPosition() == first.position ? 1 : 0;
            }
        }
    };
    struct Case
    {
        const char* script;
        float lastGap;
    };
    for (const Case& c : {Case{"pinch Canvas/Pad 200\nframes 2\n", 280.0f}, Case{"pinch Canvas/Pad -40\nframes 2\n", 40.0f}})
    {
        SCOPED_TRACE(c.script);
        auto* probe = pad->AddComponent<Probe>();
        EXPECT_EQ(Play(c.script), UiScript::Status::Done);
        ASSERT_FALSE(probe->gaps.empty());
        EXPECT_FLOAT_EQ(probe->gaps.front(), UiScript::PinchStartGap);
        EXPECT_FLOAT_EQ(probe->gaps.back(), c.lastGap);
        EXPECT_GE(probe->stillFrames, 1) << "held a frame at the end before the release";
        EXPECT_TRUE(probe->lifted);
        EXPECT_GT(probe->pointerFrames, 0);
        EXPECT_EQ(probe->pointerOnFirst, probe->pointerFrames) << "the pointer does not follow the first finger";
        engine::Component::Destroy(probe);
        RunFrames(1);
    }

    std::string error;
    for (const std::string bad :
         {"pinch Canvas/Pad", "pinch Canvas/Pad 0", "pinch Canvas/Pad -80", "pinch Canvas/Pad wide", "pinch Canvas/Pad 10 20"})
        EXPECT_FALSE(UiScript::Parse(bad + "\n", error)) << bad;
    engine::Input::SetMultiTouchEnabled(false);
}

TEST_F(UiScriptTest, TypeReachesTheFieldItFocusesOnly)
{
    engine::ui::InputField* first = AddField("First", {100, 400, 300, 40});
    engine::ui::InputField* second = AddField("Second", {100, 200, 300, 40});
    std::string submitted;
    second->OnSubmit().AddListener([&submitted](const std::string& text) { submitted = text; });
    EXPECT_EQ(Play("type Canvas/Second Jane Doe\n"), UiScript::Status::Done);
    EXPECT_EQ(second->GetText(), "Jane Doe");
    EXPECT_EQ(submitted, "Jane Doe");
    EXPECT_EQ(first->GetText(), "");

    // A tap the locked screen swallows focuses nothing: the text reaches no field.
    engine::Input::SetLocked(true);
    EXPECT_EQ(Play("type Canvas/First Joe\n"), UiScript::Status::Done);
    engine::Input::SetLocked(false);
    EXPECT_EQ(first->GetText(), "");
    EXPECT_EQ(second->GetText(), "Jane Doe");
}

TEST_F(UiScriptTest, ChooseOpensTheDropdownAndTapsTheRowThatReadsTheText)
{
    engine::GameObject* o = Box("Kinds", nullptr, {100, 600, 300, 40});
    o->AddComponent<engine::ui::Image>();
    auto* drop = o->AddComponent<engine::ui::Dropdown>();
    drop->SetCaptionText(Box("Label", o, {0, 0, 300, 40})->AddComponent<engine::ui::Text>());
    drop->AddOptions(std::vector<std::string>{"None", "Color", "Text Box"});
    std::vector<int> picked;
    drop->OnValueChanged().AddListener([&picked](int value) { picked.push_back(value); });
    EXPECT_EQ(Play("choose Canvas/Kinds Text Box\nchoose Canvas/Kinds Color\n"), UiScript::Status::Done);
    EXPECT_EQ(picked, (std::vector<int>{2, 1}));
    EXPECT_FALSE(drop->IsExpanded());
    // No row of that text: the step waits, and fails at its cap.
    EXPECT_EQ(Play("choose Canvas/Kinds Delay\n", 700), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("no row reading \"Delay\""), std::string::npos) << script.Failure();
    EXPECT_EQ(Play("choose Canvas/Kinds/Label Color\n"), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("the object is no dropdown"), std::string::npos) << script.Failure();
}

TEST_F(UiScriptTest, ExpectComparesTheShownTextAndWaitsForIt)
{
    engine::GameObject* label = Box("Label", nullptr, {0, 0, 300, 40});
    auto* text = Box("Text", label, {0, 0, 300, 40})->AddComponent<engine::ui::Text>();
    text->SetRichText(true);
    text->SetText("<b>Hello</b>");
    EXPECT_EQ(Play("expect Canvas/Label Hello\n"), UiScript::Status::Done);
    EXPECT_EQ(Play("expect Canvas/Lab* Bye\n"), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("line 1 (expect Canvas/Lab* Bye)"), std::string::npos) << script.Failure();
    EXPECT_NE(script.Failure().find("it shows \"Hello\""), std::string::npos) << script.Failure();
    // A '*' in the text stands for a changing part of the label, and only for that.
    text->SetText("Standard quality(14MB)");
    EXPECT_EQ(Play("expect Canvas/Label Standard quality(*MB)\n"), UiScript::Status::Done);
    EXPECT_EQ(Play("expect Canvas/Label High quality(*MB)\n"), UiScript::Status::Failed);
    EXPECT_EQ(Play("expect Canvas/Label Standard quality\n"), UiScript::Status::Failed);
}

// A wait past its cap fails with the line of the step, and the scene trees are written
// beside the log; a later object of the same name that is active is the one a path finds.
TEST_F(UiScriptTest, AWaitPastItsCapFailsWithItsLineNumberAndADump)
{
    Box("Window", nullptr, {0, 0, 10, 10})->SetActive(false);
    EXPECT_EQ(Play("frames 2\n# the window never shows\nwait Canvas/Window 30\npress Canvas/Window\n", 100),
              UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("line 3 (wait Canvas/Window 30): not done after 30 frames"), std::string::npos)
        << script.Failure();
    std::ifstream dump(output / UiScript::FailureDumpName);
    std::stringstream trees;
    trees << dump.rdbuf();
    EXPECT_NE(trees.str().find("Window (inactive)"), std::string::npos) << trees.str();

    engine::GameObject* shown = Box("Window", nullptr, {0, 0, 10, 10});
    EXPECT_EQ(UiScript::Find(*engine, "Canvas/Window"), shown);
    EXPECT_EQ(UiScript::Find(*engine, "Canvas/Win*"), shown);
    EXPECT_EQ(UiScript::Find(*engine, "Canvas/Door"), nullptr);
    EXPECT_EQ(Play("wait Canvas/Window\n"), UiScript::Status::Done);
}

// "@N" picks the N-th of the siblings a name matches, hidden ones counted, so the rows of a
// list that share one name can each be reached; past the last there is none.
TEST_F(UiScriptTest, AnIndexedNamePicksThatSiblingOfTheName)
{
    engine::GameObject* list = Box("List", nullptr, {0, 0, 300, 300});
    engine::GameObject* first = Box("Row", list, {0, 0, 300, 40});
    Box("Gap", list, {0, 40, 300, 40});
    engine::GameObject* second = Box("Row", list, {0, 80, 300, 40});
    engine::GameObject* third = Box("Row", list, {0, 120, 300, 40});
    first->SetActive(false);
    Box("Label", second, {0, 80, 300, 40});
    const struct
    {
        const char* path;
        engine::GameObject* found;
    } cases[] = {
        {"Canvas/List/Row", second}, // the first active one
        {"Canvas/List/Row@1", first},
        {"Canvas/List/Row@2", second},
        {"Canvas/List/Ro*@3", third},
        {"Canvas/List/Row@4", nullptr},
        {"Canvas/List/Row@2/Label", second->GetChild(0)},
        {"Canvas/List/Row@3/Label", nullptr},
        {"Canvas@1/List/Row@3", third},
        {"Canvas/List/Row@0", nullptr}, // no index: a name as written, which no object has
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiScript::Find(*engine, c.path), c.found) << c.path;
}

// waitoff waits until nothing at its path shows (none there, or every one hidden) and fails
// past its cap; pressif taps an object that shows and passes over one that does not.
TEST_F(UiScriptTest, WaitOffWaitsForTheObjectToGoAndPressIfTapsOnlyWhatShows)
{
    CountingButton* ok = AddButton("Ok", {100, 100, 200, 80});
    EXPECT_EQ(Play("waitoff Canvas/Gone\n"), UiScript::Status::Done) << "nothing there";
    EXPECT_EQ(Play("waitoff Canvas/Ok 20\n", 100), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("the object is still shown"), std::string::npos) << script.Failure();

    // Hidden after 10 frames: the wait ends then, and the press after it is not made.
    engine::Ref<engine::GameObject> button(&ok->GameObject());
    int frames = 0;
    std::string error;
    std::optional<UiScript> parsed = UiScript::Parse("waitoff Canvas/O*\npressif Canvas/Ok\n", error);
    ASSERT_TRUE(parsed) << error;
    UiScript hiding = std::move(*parsed);
    UiScript::Status status = UiScript::Status::Running;
    for (; frames < 100 && status == UiScript::Status::Running; ++frames)
    {
        if (frames == 10)
            button->SetActive(false);
        RunFrames(1);
        status = hiding.AfterFrame(*engine);
    }
    EXPECT_EQ(status, UiScript::Status::Done);
    EXPECT_GE(frames, 10);
    EXPECT_EQ(ok->actions, 0) << "pressif tapped a hidden button";

    button->SetActive(true);
    RunFrames(30);
    EXPECT_EQ(Play("pressif Canvas/Ok\npressif Canvas/Missing\n"), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 1);
    for (const std::string bad : {"waitoff", "waitoff Canvas/Ok 0", "pressif", "pressif a b"})
    {
        error.clear();
        EXPECT_FALSE(UiScript::Parse(bad + "\n", error)) << bad;
    }
}

// The pace steps say, frame by frame, whether the run keeps to the wall clock.
TEST_F(UiScriptTest, PaceStepsTurnTheWallClockOffAndOn)
{
    std::string error;
    std::optional<UiScript> parsed = UiScript::Parse("pace off\nframes 3\npace on\nframes 2\n", error);
    ASSERT_TRUE(parsed) << error;
    UiScript script = std::move(*parsed);
    EXPECT_TRUE(script.Paced()) << "a script starts paced";
    std::vector<bool> paced;
    for (int frame = 0; frame < 8 && script.AfterFrame(*engine) == UiScript::Status::Running; ++frame)
    {
        paced.push_back(script.Paced());
        RunFrames(1);
    }
    ASSERT_GE(paced.size(), 4u);
    EXPECT_FALSE(paced.front());
    EXPECT_TRUE(paced.back());
    for (const std::string bad : {"pace", "pace fast", "pace off now"})
    {
        error.clear();
        EXPECT_FALSE(UiScript::Parse(bad + "\n", error)) << bad;
    }
}

// The device's clock moves by the step's seconds from the wall clock, forward or back.
TEST_F(UiScriptTest, AClockStepSetsTheDevicesClockFromTheWallClock)
{
    using namespace std::chrono;
    for (const int64_t offset : {int64_t{86400}, int64_t{-3600}})
    {
        const auto before = system_clock::now();
        EXPECT_EQ(Play("clock " + std::to_string(offset) + "\nframes 1\n"), UiScript::Status::Done);
        const auto shown = engine::Time::UtcNow() - seconds(offset);
        EXPECT_GE(shown, before - seconds(1)) << offset;
        EXPECT_LE(shown, system_clock::now() + seconds(1)) << offset;
    }
    engine::Time::ResetWallClocks();
    std::string error;
    for (const std::string bad : {"clock", "clock soon", "clock 5 6"})
    {
        error.clear();
        EXPECT_FALSE(UiScript::Parse(bad + "\n", error)) << bad;
    }
}

// The next step runs once the stand-in has answered: the press after the clock step finds
// the stand-in's clock already moved.
TEST_F(UiScriptTest, AStandinStepIsAnsweredBeforeTheNextStep)
{
    const std::filesystem::path state = output / "standin";
    std::string error;
    // The server runs until the test program ends.
    static standin::StandinServer* server =
        standin::StandinServer::Start({state, 0, "testpacketkey-0123456789abcdefgh", "testiv0123456789"}, error)
            .release();
    ASSERT_NE(server, nullptr) << error;
    static std::once_flag started;
    std::call_once(started, [] { std::thread([] { server->Run(); }).detach(); });
    StandinControl::Configure("https://127.0.0.1:" + std::to_string(server->Port()) + "/api", server->CaFile());

    CountingButton* ok = AddButton("Ok", {100, 100, 200, 80});
    int64_t seen = -1;
    ok->check = [&seen] { seen = standin::ClockOffset(); };
    EXPECT_EQ(Play("standin clock {\"offset_seconds\": 86400}\npress Canvas/Ok\n", 5000, 16), UiScript::Status::Done);
    EXPECT_EQ(ok->actions, 1);
    EXPECT_EQ(seen, 86400);

    EXPECT_EQ(Play("standin no-such-control {}\n", 5000, 16), UiScript::Status::Failed);
    EXPECT_NE(script.Failure().find("answered HTTP 404"), std::string::npos) << script.Failure();
    standin::SetClockOffset(0);
    StandinControl::Configure({}, {});
}

// Each battle of a seeded run reseeds the engine's random source from the run's seed and the
// battle's number, so the same run draws the same in each battle.
TEST_F(UiScriptTest, EachBattleOfASeededRunIsReseededFromTheSeedAndItsNumber)
{
    BattleSeeds::SetSeed(7);
    auto* seeds = controllers->AddComponent<BattleSeeds>();
    RunFrames(1);
    std::vector<uint64_t> draws;
    for (int battle = 1; battle <= 2; ++battle)
    {
        engine->RandomSource().Seed(12345); // whatever came before the battle
        seeds->SendMessage(MessageID::Call_Battle_LoadingStart);
        RunFrames(1);
        draws.push_back(engine->RandomSource().NextUInt64());
        engine::Random expected(BattleSeeds::BattleSeed(7, battle));
        EXPECT_EQ(draws.back(), expected.NextUInt64()) << "battle " << battle;
    }
    EXPECT_NE(draws[0], draws[1]);
    EXPECT_NE(BattleSeeds::BattleSeed(7, 1), BattleSeeds::BattleSeed(8, 1));
    BattleSeeds::SetSeed(std::nullopt);
}

// At each battle's result a seeded run prints the battle entry's result line: the battle's
// seed, its result and team turns from the bus, the frames from its loading call and the
// digest of the log lines it wrote; a battle left without a result prints nothing.
TEST_F(UiScriptTest, EachBattleOfASeededRunPrintsTheResultLineAtItsResult)
{
    ui_testing::GameLogRecorder log;
    BattleSeeds::SetSeed(7);
    auto* seeds = controllers->AddComponent<BattleSeeds>();
    RunFrames(1);

    seeds->SendMessage(MessageID::Call_Battle_LoadingStart); // left without a result
    RunFrames(2);
    EXPECT_EQ(seeds->LastLine(), "");

    seeds->SendMessage(MessageID::Call_Battle_LoadingStart);
    RunFrames(1);
    seeds->SendMessage(MessageID::Event_Battle_BeginTeamTurn);
    LogManager::Log("a battle line");
    RunFrames(2);
    EXPECT_EQ(seeds->LastLine(), "");
    seeds->SendMessage(MessageID::Event_Battle_GameResult_Failure);
    seeds->SendMessage(MessageID::Event_Battle_GameResult_Success); // only the first result counts
    RunFrames(2);
    const std::string line = seeds->LastLine();
    const std::string head =
        "battle:2 seed " + std::to_string(BattleSeeds::BattleSeed(7, 2)) + " result loss turns 1 frames ";
    EXPECT_EQ(line.substr(0, head.size()), head) << line;
    EXPECT_NE(line.find(" sha256 "), std::string::npos) << line;
    EXPECT_EQ(line.find(LineDigest().Hex()), std::string::npos) << "the battle's log lines are digested: " << line;
    EXPECT_TRUE(line.ends_with(" units")) << line;
    // The lines of the battle still reach the echo set before it, which is set back after it.
    EXPECT_EQ(log.Count("a battle line"), 1u);
    LogManager::Log("after the battle");
    EXPECT_EQ(log.Count("after the battle"), 1u);

    RunFrames(2); // printed once
    EXPECT_EQ(seeds->LastLine(), line);
    BattleSeeds::SetSeed(std::nullopt);
}

} // namespace

#endif
