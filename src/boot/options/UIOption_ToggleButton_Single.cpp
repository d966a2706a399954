/*
 * Reads and writes a mute flag whose value is the toggle's own state. Matches returns the flag
 * itself, and both checking and unchecking run Write with the live IsOn() result, so either
 * direction reaches the record.
 */
#include "boot/options/UIOption_ToggleButton_Single.h"

#include "boot/options/UIOption_ToggleButtonParts.h"

#include "engine/ui/Toggle.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

using option_toggle::Id;
using option_toggle::IdIn;

// Mute switches --------------------------------------------------------------------------------

std::optional<bool> UIOption_ToggleButton_Single::Matches(const Data_Option& record) const
{
    if (!IdIn(ID, Id::Mute_BGM, Id::Mute_Voice))
        return std::nullopt;
    const Data_Option::OptionValue value = record.GetOptionValue(ID);
    const bool* muted = std::get_if<bool>(&value);
    return muted != nullptr && *muted;
}

bool UIOption_ToggleButton_Single::Write(Data_Option& record)
{
    return IdIn(ID, Id::Mute_BGM, Id::Mute_Voice) && record.SetOptionValue(ID, IsOn());
}

void UIOption_ToggleButton_Single::OnClickToUnCheckImpl()
{
    UIOption_ToggleButtonBase::OnClickToUnCheckImpl();
    // Nothing is written before the first SetData, or when the id is out of range.
    if (isSet && Write(*_dataOption))
        HandBack();
}
