/*
 * Drives UISleepModeContoller through whole frames and checks when its window shows, what it
 * displays and how it closes. The fixture supplies a battery reader, a UTC clock and a hand-built
 * window, so the tests can move time, charge and options as they need. Idle time is counted in
 * game seconds and stands still at time scale 0, while the displayed level and clock keep
 * refreshing in real time. The messages sent on showing and closing are counted in options, and
 * are checked one frame after the action.
 */
#include "ui/UISleepModeContoller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/Data_Option.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "platform/Battery.h"
#include "ui/UIProgressBarBase.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;

class SleepScreenTest : public ui_testing::UIFrameworkTest
{
protected:
    SleepScreenTest()
    {
        platform::Battery::SetReader([this] { return battery; });
        // 13:05 local time on a device nine hours east of UTC.
        engine::Time::SetUtcClock([this] { return now; });
        engine::Time::SetLocalOffset(9h);

        window = Box("SleepWindow", nullptr, {0, 0, 1280, 720});
        window->AddComponent<engine::ui::Image>();
        auto* wake = window->AddComponent<engine::ui::Button>();
        percent = engine::GameObject::Create("Percent", window)->AddComponent<engine::ui::Text>();
        clock = engine::GameObject::Create("Time", window)->AddComponent<engine::ui::Text>();
        engine::GameObject* gauge = Box("Battery", window, {0, 0, 100, 10});
        gaugeBar = gauge->AddComponent<engine::ui::Scrollbar>();
        auto* batteryBar = gauge->AddComponent<UIProgressBarBase>();

        engine->BeginBuild();
        sleep = engine::GameObject::Create("UISleepMode")->AddComponent<UISleepModeContoller>();
        sleep->Window = window;
        sleep->Percent = percent;
        sleep->TimeText = clock;
        sleep->BatteryBar = batteryBar;
        sleep->Button = wake;
        engine->EndBuild();
    }
    // The reader reads a member of this fixture, so it is detached before that member dies.
    ~SleepScreenTest() override { platform::Battery::SetReader(nullptr); }

    void Option(Data_Option::Value_SavingPower value)
    {
        options->Option->SavingPower = value;
        options->Broadcast();
        RunFrames(1);
    }
    // Steps of 0.25 s: 29 s is 116 frames and 1.5 s is 6. Adding 0.5 rounds to the nearest frame,
    // as the cast alone would drop one when the quotient lands just under a whole number.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }
    static void Touch()
    {
        // Only queues the press and the release; the frames run next deliver them.
        engine::Input::PushPointerDown({5, 5});
        engine::Input::PushPointerUp({5, 5});
    }

    std::optional<float> battery = 0.8f;
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 2} + 4h + 5min;
    engine::GameObject* window = nullptr;
    engine::ui::Text* percent = nullptr;
    engine::ui::Text* clock = nullptr;
    engine::ui::Scrollbar* gaugeBar = nullptr;
    UISleepModeContoller* sleep = nullptr;
};

TEST_F(SleepScreenTest, ItComesUpAfterTheIdleGameTimeAndATouchRestartsTheCount)
{
    EXPECT_FALSE(window->ActiveSelf());
    Option(Data_Option::Value_SavingPower::Sec30);
    Seconds(29);
    EXPECT_FALSE(window->ActiveSelf());
    Touch();
    Seconds(29);
    EXPECT_FALSE(window->ActiveSelf()) << "the touch at 29 s restarted the 30 s";
    // Now 30.5 s after the touch, just past the 30 s limit.
    Seconds(1.5);
    EXPECT_TRUE(window->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(options->SleepModeOn, 1u);
    EXPECT_EQ(percent->GetText(), "80%");
    EXPECT_EQ(clock->GetText(), "13:05");
    EXPECT_FLOAT_EQ(gaugeBar->Size(), 0.8f);

    window->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    EXPECT_FALSE(window->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(options->SleepModeOff, 1u);
}

TEST_F(SleepScreenTest, TheIdleTimeFollowsTheOptionAndStandsWhileTheGameIsPaused)
{
    struct Case
    {
        Data_Option::Value_SavingPower option;
        double before; // game seconds that pass without it
        double after;  // game seconds by which it shows
    };
    const std::vector<Case> cases = {
        {Data_Option::Value_SavingPower::Sec30, 29.5, 30.5},
        {Data_Option::Value_SavingPower::Min1, 59.5, 60.5},
        {Data_Option::Value_SavingPower::Min3, 179.5, 180.5},
    };
    for (const Case& c : cases)
    {
        Option(c.option);
        // For the 30 s option, 40.5 s pass at time scale 0. If they counted, the window would
        // already be up.
        engine::Time::SetTimeScale(0.0f);
        Seconds(c.after + 10);
        EXPECT_FALSE(window->ActiveSelf()) << "paused";
        engine::Time::SetTimeScale(1.0f);
        Seconds(c.before);
        EXPECT_FALSE(window->ActiveSelf());
        Seconds(c.after - c.before);
        EXPECT_TRUE(window->ActiveSelf());
        // Hides the window again, since the next case expects to start without it.
        sleep->SetEnable(false);
    }
    Option(Data_Option::Value_SavingPower::Off);
    // Well past the longest option, three minutes.
    Seconds(400);
    EXPECT_FALSE(window->ActiveSelf()) << "off";
}

TEST_F(SleepScreenTest, BatteryAndClockRefreshAboutOnceARealSecondWhilePaused)
{
    // Shows the window directly, with no idle time needed.
    sleep->SetEnable(true);
    engine::Time::SetTimeScale(0.0f);
    battery = 0.425f;
    now += 1min;
    RunFrames(4, 0.2); // 0.8 s
    EXPECT_EQ(percent->GetText(), "80%");
    // 1.2 s in total, so a refresh has happened. 42.5 percent reads as 42%, not 43%.
    RunFrames(2, 0.2); // past a second
    EXPECT_EQ(percent->GetText(), "42%");
    EXPECT_EQ(clock->GetText(), "13:06");
    battery = std::nullopt;
    RunFrames(6, 0.2);
    EXPECT_EQ(percent->GetText(), "100%") << "an unknown level reads as full";
}

} // namespace
