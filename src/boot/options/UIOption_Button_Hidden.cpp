/*
 * Counts how long the pointer is held after a press on this area and, past the limit, swaps the
 * language in the options record, posts the record and asks for the window to close. The record is
 * requested at the start, and a press before it arrives doesn't arm the count.
 */
#include "boot/options/UIOption_Button_Hidden.h"

#include "game/Data_Option.h"
#include "engine/Time.h"

void UIOption_Button_Hidden::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
}

void UIOption_Button_Hidden::Start() { SendMessage(MessageID::Call_Option_Get); }

void UIOption_Button_Hidden::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Option_Data)
        if (std::shared_ptr<Data_Option> record = data.As<Data_Option>())
            _dataOption = std::move(record);
}

void UIOption_Button_Hidden::OnPress()
{
    if (_dataOption)
        _check = true;
}

bool UIOption_Button_Hidden::OnPointerDown(const engine::PointerEvent&)
{
    OnPress();
    return true;
}

void UIOption_Button_Hidden::Update()
{
    // Tested before counting, so a release after 9 seconds drops both the time and the arming.
    if (!engine::Input::PointerHeld())
    {
        _checkTime = 0.0f;
        _check = false;
    }
    if (!_check)
        return;
    _checkTime += engine::Time::UnscaledDeltaTime();
    if (_checkTime <= CheckTime)
        return;
    using Language = TextManager::Language;
    if (_dataOption->Language == Language::KO)
        _dataOption->Language = Language::EN;
    else if (_dataOption->Language == Language::EN)
        _dataOption->Language = Language::KO;
    SendMessage(MessageID::Call_Option_Set, _dataOption);
    // Disarmed so that a pointer still held doesn't swap the language back ten seconds later.
    _check = false;
    _checkTime = 0.0f;
    SendMessage(MessageID::Call_UI_Pop);
}
