/*
 * Ties a scrollbar to one volume in the options record, in both directions: SetData moves the
 * slider to the stored value, and each change of the slider is written to the record. A change
 * also drives the mute toggle, the `VolumeOff` image and the gauge. Until SetData accepts a
 * record, edits go to a private default one and aren't sent.
 */
#include "boot/options/UIOption_ScrollBar_Volume.h"

#include <variant>

#include "boot/options/UIOption_ToggleButtonBase.h"
#include "boot/options/UIOption_ToggleButton_AI.h"
#include "boot/options/UIOption_ToggleButton_Language.h"
#include "boot/options/UIOption_ToggleButton_ProduceSkip.h"
#include "boot/options/UIOption_ToggleButton_SavingPower.h"
#include "boot/options/UIOption_ToggleButton_OnOff.h"
#include "boot/options/UIOption_ToggleButton_LowHigh.h"
#include "boot/options/UIOption_ToggleButton_Single.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace
{
bool IsVolume(int32_t id)
{
    return id >= static_cast<int32_t>(Data_Option::OptionID::Volume_BGM) &&
           id <= static_cast<int32_t>(Data_Option::OptionID::Volume_Voice);
}
} // namespace

void UIOption_ScrollBar_Volume::AwakeImpl()
{
    UIScrollBarBase::AwakeImpl();
    // The size at wake counts as the full gauge: with a width of 200, a value of 0.25 later gives
    // 50.
    if (Gauge)
        _oriGaugeSize = engine::ui::RectTransform::Of(Gauge->GameObject()).SizeDelta();
}

void UIOption_ScrollBar_Volume::SetData(std::shared_ptr<Data_Option> record)
{
    if (!record || !IsVolume(ID))
        return;
    // Record and flag are set before the slider moves, so a change fired by SetValue already works
    // on the shared record.
    _dataOption = std::move(record);
    isSet = true;
    const Data_Option::OptionValue value = _dataOption->GetOptionValue(ID);
    if (const float* volume = std::get_if<float>(&value))
        SetValue(*volume);
}

void UIOption_ScrollBar_Volume::SetValue(float value)
{
    if (auto* scrollbar = GetComponent<engine::ui::Scrollbar>())
        scrollbar->SetValue(value);
}

bool UIOption_ScrollBar_Volume::OnPointerDown(const engine::PointerEvent&)
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    return false;
}

void UIOption_ScrollBar_Volume::OnValueChangeImpl(float value)
{
    if (!IsVolume(ID))
        return;
    // The volume is written first because the mute toggle below may hand the same record back at
    // once.
    _dataOption->SetOptionValue(ID, value);
    if (value <= 0.0f)
    {
        if (TargetToggleButton)
            TargetToggleButton->SetIsOn(true);
        if (VolumeOff)
        {
            engine::Color colour = VolumeOff->GetColor();
            colour.a = _offAlphaValue;
            VolumeOff->SetColor(colour);
        }
    }
    else if (TargetToggleButton && TargetToggleButton->IsOn())
    {
        // Full alpha returns only when a mute was on; a move from 0.3 to 0.6 with the mute off
        // touches neither toggle nor image.
        TargetToggleButton->SetIsOn(false);
        if (VolumeOff)
        {
            engine::Color colour = VolumeOff->GetColor();
            colour.a = 1.0f;
            VolumeOff->SetColor(colour);
        }
    }
    // A slider moved before the shared record arrived edits only its own copy.
    if (isSet)
        SendMessage(MessageID::Call_Option_Set, _dataOption);
    if (Gauge)
        engine::ui::RectTransform::Of(Gauge->GameObject()).SetSizeDelta({_oriGaugeSize.x * value, _oriGaugeSize.y});
}
