#pragma once
// The sleep screen: after an idle time it covers the game with the battery and the clock.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
class UIProgressBarBase;

/// With the power-saving option on (1, 2, 3: 30, 60 or 180 s), the sleep screen comes up
/// after that much game time without a press of the screen; game time stops while paused
/// and runs faster at higher battle speeds. While it shows, the battery level and the local
/// clock refresh about once a real second. A tap wakes it. It posts Call_Option_OnSleepMode
/// when it shows and Call_Option_OffSleepMode when it goes.
class UISleepModeContoller : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Percent;
    engine::Ref<engine::ui::Text> TimeText;
    engine::Ref<UIProgressBarBase> BatteryBar;
    engine::Ref<engine::ui::Button> Button;

    /// The power-saving option: 0 off, 1, 2, 3.
    int32_t SavingPowerValue = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetEnable(bool enable);

    /// Idle seconds of an option value; 0 for off and unknown values.
    static float IdleTime(int32_t savingPower);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void Update() override;

private:
    void Refresh();
    void ResetIdleTime();

    float _secondCheck = 0.0f;
    float _checkEnableTime = 0.0f;
    uint64_t _pressCount = 0;
    int _clickListener = 0;
};
