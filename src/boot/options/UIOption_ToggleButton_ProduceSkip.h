/*
 * Declares a switch for one ProduceSkip choice: Matches compares the record's member with Skip,
 * and Write stores Skip when the switch goes on.
 */
#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

class UIOption_ToggleButton_ProduceSkip : public UIOption_ToggleButtonBase
{
public:
    Data_Option::Value_Produce Skip = Data_Option::Value_Produce::Off;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.ProduceSkip == Skip; }
    bool Write(Data_Option& record) override;
};
