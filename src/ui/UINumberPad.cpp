/*
 * Collects key presses into a list of single digits and shows the amount they form. OnMessage
 * passes each key message to AddDigit, Delete or Reset, which change _numbers and call Redraw to
 * write Value to the label. _setNumber counts only while _numbers is empty, so the first digit
 * typed replaces the starting value instead of extending it. Enter sends that same Value.
 */
#include "ui/UINumberPad.h"

#include <algorithm>
#include <charconv>

#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/PayloadText.h"

void UINumberPad::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_NumberPad_SetName, MessageID::Call_NumberPad_SetNumber,
                         MessageID::Event_NumberPad_Click_Number, MessageID::Event_NumberPad_Click_Delete,
                         MessageID::Event_NumberPad_Click_Reset, MessageID::Event_NumberPad_Click_Enter})
        AddListener(id);
}

void UINumberPad::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_NumberPad_SetName:
        if (Name)
            Name->SetText(ui_payload::PayloadText(data));
        break;
    case MessageID::Call_NumberPad_SetNumber:
        SetNumber(data);
        break;
    case MessageID::Event_NumberPad_Click_Number:
        if (const auto* digit = data.As<int32_t>())
            AddDigit(*digit);
        break;
    case MessageID::Event_NumberPad_Click_Delete:
        Delete();
        break;
    case MessageID::Event_NumberPad_Click_Reset:
        Reset();
        break;
    case MessageID::Event_NumberPad_Click_Enter:
        // The amount is sent ahead of the pop, so it goes out before the request that closes this
        // pad.
        SendMessage(MessageID::Event_NumberPad_InputNumber, Value());
        SendMessage(MessageID::Call_UI_Pop);
        break;
    default:
        break;
    }
}

std::string UINumberPad::StartText(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string_view trimmed = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    // all_of is true for an empty range, so blank text needs its own test to end up as "0".
    if (trimmed.empty() || !std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        engine::Log::Warning("UINumberPad: the starting value \"" + std::string(text) + "\" is no amount; it starts at 0");
        return "0";
    }
    if (trimmed.size() > MaxLength)
        return std::to_string(MaxNumber);
    return std::string(trimmed);
}

void UINumberPad::SetNumber(const engine::Payload& data)
{
    _numbers.clear();
    _setNumber = StartText(ui_payload::PayloadText(data));
    if (Number)
        Number->SetText(_setNumber);
}

int UINumberPad::Value() const
{
    std::string digits;
    for (const std::string& d : _numbers)
        digits += d;
    // Nothing typed yet: a starting value of 500 gives 500 here, and once 7 is pressed the result
    // is 7.
    if (digits.empty())
        digits = _setNumber;
    int value = 0;
    // At most seven digits reach this point from either source, so the result fits an int.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void UINumberPad::AddDigit(int digit)
{
    // Each entry has to be a single character, because the length limit counts entries.
    if (digit < 0 || digit > 9 || _numbers.size() >= MaxLength)
        return;
    const bool onlyZero = _numbers.size() == 1 && _numbers.front() == "0";
    if (onlyZero && digit == 0)
        return;
    // A lone zero gives way to the new digit: 0 followed by 5 leaves 5, not 05.
    if (onlyZero)
        _numbers.clear();
    _numbers.push_back(std::to_string(digit));
    Redraw();
}

void UINumberPad::Delete()
{
    // The list is not left empty, since an empty list would bring the starting value back.
    // Deleting before a digit is typed therefore gives 0, even over a starting value of 500.
    if (_numbers.size() < 2)
        _numbers = {"0"};
    else
        _numbers.pop_back();
    Redraw();
}

void UINumberPad::Reset()
{
    _numbers = {"0"};
    Redraw();
}

void UINumberPad::Redraw()
{
    if (Number)
        Number->SetText(GameUtil::ToNumberText(Value()));
}
