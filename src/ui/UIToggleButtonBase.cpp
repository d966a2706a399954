/*
 * Turns a toggle's value changes into the check and uncheck hooks for subclasses, from the
 * listener added on awake to its removal on destroy.
 */
#include "ui/UIToggleButtonBase.h"

#include "core/LogManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

void UIToggleButtonBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    _toggle = GetComponent<engine::ui::Toggle>();
    if (!_toggle)
    {
        LogManager::LogError("UIToggleButtonBase:" + GameObject().Name());
        return;
    }
    // The listener holds a Ref, not a bare pointer, so a change that arrives after this object is
    // gone does nothing.
    _valueListener = _toggle->OnValueChanged().AddListener(
        [self = engine::Ref<UIToggleButtonBase>(this)](bool isOn)
        {
            if (self)
                self->OnClick(isOn);
        });
}

void UIToggleButtonBase::OnDestroyImpl()
{
    UIBase::OnDestroyImpl();
    // The id stays 0 when no toggle was found, and then there is nothing to remove.
    if (_toggle && _valueListener != 0)
        _toggle->OnValueChanged().RemoveListener(_valueListener);
}

void UIToggleButtonBase::OnClick(bool isOn)
{
    if (isOn)
        OnClickToCheckImpl();
    else
        OnClickToUnCheckImpl();
    OnClickAudio();
}

void UIToggleButtonBase::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
}
