#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

/// One choice of play speed (id 0), resolution (1) or asset quality (21). The asset-quality
/// switches never write the record: choosing the quality that is not stored asks whether to
/// download its content and restart.
class UIOption_ToggleButton_LowHigh : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;
    Data_Option::Value_LowHigh LowHigh_Value = Data_Option::Value_LowHigh::Low;

    /// Whether an asset-quality dialog of this switch is open.
    bool IsPending() const { return _popup; }

protected:
    void OnClickToCheckImpl() override;
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;

private:
    void OnAssetQuality();
    /// Back to the other choice of the pair: the siblings on, this switch off.
    void RestorePrevious();

    bool _popup = false;
};
