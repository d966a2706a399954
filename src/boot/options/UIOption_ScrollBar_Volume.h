#pragma once
// A volume slider of the options window.

#include <memory>

#include "game/Data_Option.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIScrollBarBase.h"

namespace engine::ui
{
class Image;
}

class UIOption_ToggleButton_Single;

/// The slider of one channel's volume (ids 5 to 7). Each change writes the volume into the
/// record and hands it back; at 0 it switches the channel's mute on and dims `VolumeOff`,
/// above 0 it switches a mute that is on off again. The gauge's width follows the value.
/// Pressing the slider plays the click sound (its changes do not).
class UIOption_ScrollBar_Volume : public UIScrollBarBase, public engine::PointerHandler
{
public:
    static constexpr float _offAlphaValue = 100.0f / 255.0f;

    int32_t ID = 0;
    engine::Ref<UIOption_ToggleButton_Single> TargetToggleButton;
    engine::Ref<engine::ui::Image> Gauge;
    engine::Ref<engine::ui::Image> VolumeOff;

    void SetData(std::shared_ptr<Data_Option> record);
    /// Moves the slider as a player would.
    void SetValue(float value);
    /// The press sound; the press goes on to the slider.
    bool OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void AwakeImpl() override;
    void OnValueChangeImpl(float value) override;

private:
    engine::Vector2 _oriGaugeSize;
    std::shared_ptr<Data_Option> _dataOption = std::make_shared<Data_Option>();
    bool isSet = false;
};
