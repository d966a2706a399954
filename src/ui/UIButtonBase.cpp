/*
 * Binds one listener to the control on awake and sends each click through guard, sound, action and
 * first-click hook, in that order. The listener id and the guard's tween are kept so that
 * destruction can take both back.
 */
#include "ui/UIButtonBase.h"

#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"

void UIButtonBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (!Button)
        Button = GameObject().GetComponentInChildren<engine::ui::Button>(true);
    if (!Button)
        return;
    _clickListener = Button->OnClick().AddListener(
        [self = engine::Ref<UIButtonBase>(this)]
        {
            if (self)
                self->OnClick();
        });
}

void UIButtonBase::OnDestroyImpl()
{
    UIBase::OnDestroyImpl();
    if (Button && _clickListener != 0)
        Button->OnClick().RemoveListener(_clickListener);
    _delayCheck.Kill();
}

void UIButtonBase::OnClick()
{
    if (!_buttonEnable)
        return;
    if (_buttonDelayOn)
    {
        _delayCheck.Kill();
        // Cleared before the sound and the action run, so a click raised from inside them is
        // already refused.
        _buttonEnable = false;
        // The release reaches the button through a weak handle: a button destroyed while
        // its guard is pending is not touched.
        _delayCheck = engine::tween::DelayedCall(
            ButtonDelay,
            [self = engine::Ref<UIButtonBase>(this)]
            {
                if (self)
                    self->_buttonEnable = true;
            },
            true);
    }
    OnClickAudio();
    OnClickImpl();
    if (!_firstClick)
    {
        // Set before the hook, so that a ResetFirstClick called inside the hook is not
        // overwritten.
        _firstClick = true;
        OnFirstClickImpl();
    }
}

void UIButtonBase::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
}

void UIButtonBase::SetButtonEnable(bool enable)
{
    if (Button)
        Button->SetInteractable(enable);
}
