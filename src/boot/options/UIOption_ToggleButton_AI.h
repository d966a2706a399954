/*
 * A toggle that stands for one `AI` value and is on while the record's field equals it.
 */
#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

class UIOption_ToggleButton_AI : public UIOption_ToggleButtonBase
{
public:
    // Switches sharing a value would match the same record together.
    Data_Option::Value_AI AI = Data_Option::Value_AI::Balance;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.AI == AI; }
    bool Write(Data_Option& record) override;
};
