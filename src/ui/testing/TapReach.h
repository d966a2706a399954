#pragma once
// Test support: whether every button a player can see on a screen takes a tap at its centre,
// found by the same raycast the input router uses (interface first, then world colliders).

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ui_testing
{

/// The names of the shown, interactable buttons under `root` whose centre a tap does not
/// reach: the raycast there lands outside the button, so another layer takes the tap. Each
/// entry is "button <- what took the tap" (or "nothing").
inline std::vector<std::string> ButtonsATapMisses(const engine::GameObject& root)
{
    std::vector<std::string> missed;
    for (engine::ui::Button* button : root.GetComponentsInChildren<engine::ui::Button>())
    {
        engine::GameObject& object = button->GameObject();
        if (!object.ActiveInHierarchy() || !button->IsInteractable())
            continue;
        const engine::Rect rect = engine::ui::RectTransform::Of(object).ScreenRect();
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        const engine::GameObject* hit = engine::Input::Raycast(rect.Center());
        if (hit == &object || (hit != nullptr && hit->IsChildOf(&object)))
            continue;
        missed.push_back(object.Name() + " <- " + (hit != nullptr ? hit->Name() : std::string("nothing")));
    }
    return missed;
}

} // namespace ui_testing
