#pragma once
// The workshop's shared count stepper.

#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// A value between a minimum and a maximum with four step buttons (to the minimum, -1, +1,
/// to the maximum; the single steps repeat while held) and the number pad behind a tap on the
/// value. Owners set it up with the Call_Workshop_* messages and learn each change from
/// Event_Workshop_NumberInputValue. Every message is dropped while the component's object is
/// inactive, since two screens holding one may be alive at once.
class UIWorkshopNumberInput : public UIBase
{
public:
    static constexpr float PressDelay = 0.2f;
    static constexpr float ContinuousInterval = 0.2f;
    static constexpr int ButtonType_MaxMinus = 0;
    static constexpr int ButtonType_Minus = 1;
    static constexpr int ButtonType_Plus = 2;
    static constexpr int ButtonType_MaxPlus = 3;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> MinValue;
    engine::Ref<engine::ui::Text> MaxValue;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Pointer down on a step button of kind 0 to 3.
    void OnPress(int buttonType);
    /// Pointer up on a step button.
    void OnRelease();
    /// Ends a hold without a step.
    void DisablePress();
    /// A tap on the value: the number pad.
    void OnClickValue();

    int CurrentValue() const { return _currentValue; }
    bool IsInitialised() const { return _isInit; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Reset();
    void SendNumber();
    void ShowValue();
    void EndHold();

    bool _isInit = false;
    bool _press = false;
    float _pressCheck = 0.0f;
    bool _continuousSendMode = false;
    float _continuousCheck = 0.0f;
    int _currentButtonType = ButtonType_MaxMinus;
    int _currentValue = 0;
    int _minValue = 0;
    int _maxValue = 0;
    std::string _selectionName;
};
