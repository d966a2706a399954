/*
 * Steps a number within two limits and posts the result on the message bus. Messages store the
 * limits, the title and the value, and the buttons do nothing until the value has arrived. OnPress
 * only records the button. The step comes from OnRelease for a tap or from Update for a hold, both
 * through SendNumber, and _press and _continuousSendMode decide which of the two makes it. Number
 * pad entries skip SendNumber and are checked in OnMessage.
 */
#include "workshop/UIWorkshopNumberInput.h"

#include <memory>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace
{

// An unassigned text is skipped, so a screen may leave out the value or limit labels.
void WriteInputText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}

} // namespace

void UIWorkshopNumberInput::AwakeImpl()
{
    UIBase::AwakeImpl();
    Reset();
}

void UIWorkshopNumberInput::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_Workshop_ResetNumberInput, MessageID::Call_Workshop_SetNumberInput,
                         MessageID::Call_Workshop_SetNumberInputSelectionName,
                         MessageID::Call_Workshop_SetNumberInputMinValue, MessageID::Call_Workshop_SetNumberInputMaxValue,
                         MessageID::Call_Workshop_NumberInputShow, MessageID::Call_Workshop_NumberInputHide,
                         MessageID::Event_NumberPad_InputNumber})
        AddListener(id);
}

void UIWorkshopNumberInput::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    // A hidden screen's stepper must not pick up the visible one's set-up or pad entries.
    if (!GameObject().ActiveInHierarchy())
        return;
    UIBase::OnMessage(msgID, sender, data);
    // Null when the payload holds no int. The cases that need a number then leave the state as it
    // was.
    const int* number = data.As<int>();
    switch (msgID)
    {
    case MessageID::Call_Workshop_ResetNumberInput:
        Reset();
        break;
    case MessageID::Call_Workshop_SetNumberInput:
        if (number == nullptr)
            break;
        // This is what arms the buttons, so owners send the limits first. The value is stored as
        // given, without a check against them, and no change event is posted.
        _isInit = true;
        _currentValue = *number;
        ShowValue();
        break;
    case MessageID::Call_Workshop_SetNumberInputSelectionName:
        if (const auto* name = data.As<std::string>())
            _selectionName = *name;
        else
            _selectionName.clear();
        break;
    case MessageID::Call_Workshop_SetNumberInputMinValue:
        if (number == nullptr)
            break;
        _minValue = *number;
        WriteInputText(MinValue, "Min " + GameUtil::ToNumberText(_minValue));
        break;
    case MessageID::Call_Workshop_SetNumberInputMaxValue:
        if (number == nullptr)
            break;
        _maxValue = *number;
        WriteInputText(MaxValue, "Max " + GameUtil::ToNumberText(_maxValue));
        break;
    case MessageID::Call_Workshop_NumberInputShow:
    case MessageID::Call_Workshop_NumberInputHide:
        if (auto* window = Window.Get())
            window->SetActive(msgID == MessageID::Call_Workshop_NumberInputShow);
        break;
    case MessageID::Event_NumberPad_InputNumber:
    {
        if (number == nullptr)
            break;
        int entry = *number;
        // A low entry is refused and the old value stays, while a high one is cut to the maximum.
        // With limits 2 and 10, an entry of 1 posts only the min check, and 50 posts the max check
        // and then the value 10.
        if (entry < _minValue)
        {
            SendMessage(MessageID::Event_Workshop_NumberInputValue_MinCheck);
            break;
        }
        if (entry > _maxValue)
        {
            SendMessage(MessageID::Event_Workshop_NumberInputValue_MaxCheck);
            entry = _maxValue;
        }
        _currentValue = entry;
        ShowValue();
        SendMessage(MessageID::Event_Workshop_NumberInputValue, _currentValue);
        break;
    }
    default:
        break;
    }
}

// Clears the texts and disarms the buttons. The stored value, limits and title stay until new
// messages replace them.
void UIWorkshopNumberInput::Reset()
{
    _isInit = false;
    WriteInputText(Value, "");
    WriteInputText(MinValue, "");
    WriteInputText(MaxValue, "");
}

void UIWorkshopNumberInput::ShowValue()
{
    WriteInputText(Value, GameUtil::ToNumberText(_currentValue));
}

void UIWorkshopNumberInput::EndHold()
{
    _press = false;
    _continuousSendMode = false;
}

void UIWorkshopNumberInput::SendNumber()
{
    switch (_currentButtonType)
    {
    case ButtonType_MaxMinus:
        // This button only ever lowers the value: with a minimum of 5, 8 becomes 5 but 3 stays 3.
        if (_currentValue > _minValue)
            _currentValue = _minValue;
        break;
    case ButtonType_Minus:
    case ButtonType_Plus:
        // The step is made first and checked afterwards. Minus at a minimum of 1 gives 0, which
        // goes back to 1, and that unchanged value is still posted below. Hitting a limit also
        // ends the hold, so Update stops repeating.
        _currentValue += _currentButtonType == ButtonType_Minus ? -1 : 1;
        if (_currentValue < _minValue)
        {
            _currentValue += 1;
            EndHold();
        }
        else if (_currentValue > _maxValue)
        {
            _currentValue = _maxValue;
            EndHold();
        }
        break;
    case ButtonType_MaxPlus:
        _currentValue = _maxValue;
        break;
    default:
        break;
    }
    SendMessage(MessageID::Event_Workshop_NumberInputValue, _currentValue);
    ShowValue();
}

void UIWorkshopNumberInput::OnPress(int buttonType)
{
    if (!_isInit)
        return;
    _pressCheck = 0.0f;
    _continuousSendMode = false;
    _press = true;
    _currentButtonType = buttonType;
}

void UIWorkshopNumberInput::Update()
{
    // The buttons that jump to a limit never repeat; they act on release alone.
    if (!_isInit || (_currentButtonType != ButtonType_Minus && _currentButtonType != ButtonType_Plus))
        return;
    const float dt = engine::Time::DeltaTime();
    if (_press && !_continuousSendMode)
    {
        _pressCheck += dt;
        if (_pressCheck <= PressDelay)
            return;
        _continuousSendMode = true;
        _continuousCheck = 0.0f;
        _pressCheck = 0.0f;
    }
    if (!_press || !_continuousSendMode)
        return;
    // The frame that ends the delay is counted here too. With frames of 0.03 s the delay ends on
    // frame 7, the first repeat falls on frame 13 and later ones follow 7 frames apart.
    _continuousCheck += dt;
    if (_continuousCheck <= ContinuousInterval)
        return;
    SendNumber();
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Restarting from zero drops the time beyond the interval, so even a very long frame makes a
    // single step.
    _continuousCheck = 0.0f;
}

void UIWorkshopNumberInput::OnRelease()
{
    if (!_isInit)
        return;
    // Once repeating has begun, the steps were already made in Update, and one more here would
    // overshoot the count the player let go at.
    if (!_continuousSendMode)
    {
        SendNumber();
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    }
    EndHold();
}

void UIWorkshopNumberInput::DisablePress()
{
    EndHold();
}

void UIWorkshopNumberInput::OnClickValue()
{
    if (!_isInit)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The popup is requested before the two deliveries meant for it, which carry the title and the
    // current value.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UINumberPad"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetName, engine::Payload(_selectionName)));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber, engine::Payload(_currentValue)));
}
