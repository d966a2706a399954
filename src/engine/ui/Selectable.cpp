/*
 * Combines a control's own switch, its active state and its canvas groups into one answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui
{

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GameObject());
}

} // namespace engine::ui
