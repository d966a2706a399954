/*
 * Counts down idle time and switches the sleep window on when it runs out. Update has two modes:
 * while the window is hidden it runs the countdown, which a press restarts, and while the window
 * shows it only refreshes the readings. Both the countdown and the button's click go through
 * SetEnable, which shows or hides the window, restarts the timers and posts the matching message.
 * The option message supplies the setting that IdleTime turns into seconds.
 */
#include "ui/UISleepModeContoller.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "game/Data_Option.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Battery.h"
#include "ui/UIProgressBarBase.h"

float UISleepModeContoller::IdleTime(int32_t savingPower)
{
    switch (savingPower)
    {
    case 1:
        return 30.0f;
    case 2:
        return 60.0f;
    case 3:
        return 180.0f;
    default:
        return 0.0f;
    }
}

void UISleepModeContoller::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Window)
        Window->SetActive(false);
    if (Button)
        _clickListener = Button->OnClick().AddListener(
            [self = engine::Ref<UISleepModeContoller>(this)]
            {
                if (self)
                    self->SetEnable(false);
            });
    // Takes the current count as the baseline, so presses made before this point do not look new
    // in the first Update.
    _pressCount = engine::Input::PressCount();
}

void UISleepModeContoller::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
}

void UISleepModeContoller::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    if (Button && _clickListener != 0)
        Button->OnClick().RemoveListener(_clickListener);
}

void UISleepModeContoller::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Option_Data)
        return;
    auto option = data.As<Data_Option>();
    if (!option)
        return;
    SavingPowerValue = static_cast<int32_t>(option->SavingPower);
    // A changed option starts a full wait at once. With the option off the old countdown value
    // stays, but Update returns before using it.
    ResetIdleTime();
}

void UISleepModeContoller::ResetIdleTime()
{
    if (const float idle = IdleTime(SavingPowerValue); idle > 0.0f)
        _checkEnableTime = idle;
}

void UISleepModeContoller::Update()
{
    MessageListener::Update();
    // Presses are counted even while input is locked: any touch is a sign of life.
    const uint64_t presses = engine::Input::PressCount();
    const bool pressed = presses != _pressCount;
    // Stored before the window check, so presses made while the window shows are not taken for new
    // ones after it closes.
    _pressCount = presses;

    if (Window && Window->ActiveSelf())
    {
        // Unscaled time keeps the clock and battery current even while game time is stopped.
        _secondCheck += engine::Time::UnscaledDeltaTime();
        if (_secondCheck > 1.0f)
        {
            Refresh();
            _secondCheck = 0.0f;
        }
        // The countdown rests while the window shows.
        return;
    }
    if (SavingPowerValue == 0)
        return;
    if (pressed)
        ResetIdleTime();
    // With a 30 s setting, a press after 20 s sets this back to 30, so the window comes up about
    // 50 s after the start.
    _checkEnableTime -= engine::Time::DeltaTime();
    if (_checkEnableTime < 0.0f)
        SetEnable(true);
}

void UISleepModeContoller::SetEnable(bool enable)
{
    _secondCheck = 0.0f;
    if (Window)
        Window->SetActive(enable);
    // Refreshing here avoids showing old readings for the first second.
    Refresh();
    // The countdown is below 0 when it brings the window up; without a restart the window would
    // return right after being closed.
    ResetIdleTime();
    SendMessage(enable ? MessageID::Call_Option_OnSleepMode : MessageID::Call_Option_OffSleepMode);
}

void UISleepModeContoller::Refresh()
{
    const float battery = platform::Battery::Level();
    // The level is a fraction, so 0.534 shows as 53%. In the default rounding mode nearbyint takes
    // halves to the even number: 12.5 becomes 12.
    if (Percent)
        Percent->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(battery * 100.0f))));
    if (TimeText)
    {
        // The local clock's calendar fields, as "HH:mm".
        using namespace std::chrono;
        const auto local = engine::Time::LocalNow();
        // Flooring to whole days gives local midnight, and the difference is the time of day:
        // 65100 s becomes 18:05.
        const auto sinceMidnight = local - floor<days>(local);
        const hh_mm_ss<seconds> clock(duration_cast<seconds>(sinceMidnight));
        TimeText->SetText(fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count()));
    }
    if (BatteryBar)
        BatteryBar->SetValue(battery);
}
