#pragma once
// The base of the controls a player operates.

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

/// A control with an interactable switch. It is interactable when its own switch is on and
/// every canvas group above allows interaction; a control that is not still receives the
/// pointer events aimed at it (they do not fall through to its parents), it only ignores
/// them.
class Selectable : public Component
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// Active, enabled, interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;

    engine::ui::RectTransform& RectTransform() const { return engine::ui::RectTransform::Of(GameObject()); }

protected:
    void Awake() override { RectTransform::Of(GameObject()); }

private:
    bool _interactable = true;
};

} // namespace engine::ui
