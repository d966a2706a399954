/*
 * Turns a routed click into OnClick, and reports it handled even while not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui
{

bool Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        _onClick.Invoke();
    return true;
}

std::string Button::DebugText() const { return IsInteractable() ? "interactable" : "not-interactable"; }

} // namespace engine::ui
