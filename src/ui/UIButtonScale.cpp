/*
 * Remembers the scale at awake and scales to it or to a multiple of it, so repeated presses do not
 * add up.
 */
#include "ui/UIButtonScale.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"

void UIButtonScale::Awake()
{
    // An object created at scale 2 grows to 2.2 and returns to 2.
    _originScale = Transform().LocalScale();
    _button = GetComponent<engine::ui::Button>();
}

bool UIButtonScale::Accepts() const
{
    // An object without a button of its own reacts to every press.
    return !_button || _button->Interactable();
}

void UIButtonScale::ScaleTo(engine::Vector3 scale)
{
    engine::tween::KillTarget(GameObject());
    engine::tween::Scale(Transform(), scale, Duration).SetUpdate(true);
}

bool UIButtonScale::OnPointerDown(const engine::PointerEvent&)
{
    if (Accepts())
        ScaleTo(_originScale * PressScale);
    return true;
}

bool UIButtonScale::OnPointerUp(const engine::PointerEvent&)
{
    if (Accepts())
        ScaleTo(_originScale);
    return true;
}
