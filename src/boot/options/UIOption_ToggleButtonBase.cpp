/*
 * Keeps a toggle in step with one value of the options record. SetData sets the toggle from the
 * subclass's Matches; a toggle switched on writes through the subclass's Write and hands the
 * record back. Switching off here only recolours the label and writes nothing.
 */
#include "boot/options/UIOption_ToggleButtonBase.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Base ---------------------------------------------------------------------------------------

void UIOption_ToggleButtonBase::AwakeImpl()
{
    UIToggleButtonBase::AwakeImpl();
    Control();
}

// The switches of a tab that is not shown have not woken yet when the record is spread.
engine::ui::Toggle* UIOption_ToggleButtonBase::Control()
{
    if (!_toggleControl)
        _toggleControl = GetComponent<engine::ui::Toggle>();
    return _toggleControl.Get();
}

void UIOption_ToggleButtonBase::OnEnable()
{
    UIToggleButtonBase::OnEnable();
    if (IsOn())
        SetColour(true);
}

bool UIOption_ToggleButtonBase::IsOn() const
{
    // This method is const, so it looks up a toggle that isn't cached yet without storing it.
    const auto* toggle = _toggleControl ? _toggleControl.Get() : GetComponent<engine::ui::Toggle>();
    return toggle != nullptr && toggle->IsOn();
}

void UIOption_ToggleButtonBase::SetIsOn(bool on)
{
    if (engine::ui::Toggle* toggle = Control())
        toggle->SetIsOn(on);
}

void UIOption_ToggleButtonBase::SetData(std::shared_ptr<Data_Option> record)
{
    if (!record)
        return;
    _dataOption = std::move(record);
    const std::optional<bool> matches = Matches(*_dataOption);
    SetIsOn(matches.value_or(false));
    // Set last, so the change fired by SetIsOn on the first record neither clicks nor writes. On
    // later records the flag is already true.
    isSet = true;
}

void UIOption_ToggleButtonBase::OnClickAudio()
{
    if (isSet)
        UIToggleButtonBase::OnClickAudio();
}

void UIOption_ToggleButtonBase::OnClickToCheckImpl()
{
    SetColour(true);
    // When Write returns false, the record isn't handed back.
    if (isSet && Write(*_dataOption))
        HandBack();
}

void UIOption_ToggleButtonBase::OnClickToUnCheckImpl() { SetColour(false); }

void UIOption_ToggleButtonBase::HandBack()
{
    if (DeliverImmediately())
        SendMessageImmediate(MessageID::Call_Option_Set, _dataOption);
    else
        SendMessage(MessageID::Call_Option_Set, _dataOption);
}

void UIOption_ToggleButtonBase::SetColour(bool on)
{
    const size_t entry = on ? 0 : 1;
    // With a single colour in the list, the label keeps its colour when switched off.
    if (Text && entry < TextColor.size())
        Text->SetColor(TextColor[entry]);
}
