#pragma once
// The base of every push button of the game.

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
}

/// A button with one click path: a repeat guard of `ButtonDelay` real seconds (it runs
/// while the game is paused), the click sound, the button's own action and, on the first
/// accepted click until ResetFirstClick, the first-click hook. The control is the push
/// button set in the template, or else the first one found on the object or below it,
/// inactive ones included; without one nothing is bound.
class UIButtonBase : public UIBase
{
public:
    static constexpr float ButtonDelay = 0.3f;

    /// The clickable control.
    engine::Ref<engine::ui::Button> Button;

    /// The click path, bound to the control's click.
    void OnClick();
    void ResetFirstClick() { _firstClick = false; }
    /// Sets the control's interactable switch; the repeat guard is left as it is.
    void SetButtonEnable(bool enable);

    /// False while the repeat guard blocks clicks.
    bool IsButtonEnable() const { return _buttonEnable; }

protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;

    virtual void OnClickAudio();
    virtual void OnClickImpl() {}
    virtual void OnFirstClickImpl() {}

    /// Whether the repeat guard applies; a subclass may clear it in its AwakeImpl.
    bool _buttonDelayOn = true;

private:
    bool _firstClick = false;
    bool _buttonEnable = true;
    engine::tween::Tween _delayCheck;
    int _clickListener = 0;
};
