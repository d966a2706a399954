#pragma once
// The base of every on/off switch of the game.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Toggle;
}

/// Calls OnClickToCheckImpl when its toggle switches on and OnClickToUnCheckImpl when it
/// switches off, each followed by the click sound; no repeat guard, no first-click hook.
/// The toggle control must sit on the same object: without one it logs
/// "UIToggleButtonBase:" and its object's name, and never reacts.
class UIToggleButtonBase : public UIBase
{
public:
    void OnClick(bool isOn);

protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;

    virtual void OnClickAudio();
    virtual void OnClickToCheckImpl() {}
    virtual void OnClickToUnCheckImpl() {}

private:
    engine::Ref<engine::ui::Toggle> _toggle;
    int _valueListener = 0;
};
