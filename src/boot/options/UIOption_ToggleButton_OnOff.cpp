/*
 * Compares and stores one on/off choice by numeric id, refusing ids outside the inclusive range
 * Notice to SystemAlarm before the record is touched.
 */
#include "boot/options/UIOption_ToggleButton_OnOff.h"

#include "boot/options/UIOption_ToggleButtonParts.h"

using option_toggle::Id;
using option_toggle::IdIn;

std::optional<bool> UIOption_ToggleButton_OnOff::Matches(const Data_Option& record) const
{
    if (!IdIn(ID, Id::Notice, Id::SystemAlarm))
        return std::nullopt;
    const Data_Option::OptionValue stored = record.GetOptionValue(ID);
    const auto* value = std::get_if<Data_Option::Value_OnOff>(&stored);
    // A value of another kind gives false, not nullopt.
    return value != nullptr && *value == OnOff_Value;
}

bool UIOption_ToggleButton_OnOff::Write(Data_Option& record)
{
    return IdIn(ID, Id::Notice, Id::SystemAlarm) && record.SetOptionValue(ID, OnOff_Value);
}
