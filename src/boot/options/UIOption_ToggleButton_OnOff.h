#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

/// One of the on/off switches of the notifications and the repeat summary (ids 14 to 20).
class UIOption_ToggleButton_OnOff : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;
    Data_Option::Value_OnOff OnOff_Value = Data_Option::Value_OnOff::Off;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;
    bool DeliverImmediately() const override { return true; }
};
