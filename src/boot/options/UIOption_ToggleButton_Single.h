#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

/// A mute switch (ids 8 to 10): its state is the member itself, written on and off alike.
class UIOption_ToggleButton_Single : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;

protected:
    void OnClickToUnCheckImpl() override;
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;
    bool DeliverImmediately() const override { return true; }
};
