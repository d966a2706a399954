#pragma once
// Alpha and input switches for a whole subtree of UI.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"

namespace engine
{
class GameObject;
}

namespace engine::ui
{

/// Applies to its object and everything below it: `alpha` multiplies the alpha of every
/// graphic (and of nested groups), `interactable` false turns off the controls, and
/// `blocksRaycasts` false lets raycasts pass through its graphics to what lies beneath.
/// A group with `ignoreParentGroups` starts afresh instead of combining with the groups
/// above it.
class CanvasGroup final : public Component
{
public:
    CanvasGroup() { AddPassKinds(CanvasGroupPart); }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    /// The combined values of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const engine::GameObject& object);
    static bool EffectiveInteractable(const engine::GameObject& object);
    static bool EffectiveBlocksRaycasts(const engine::GameObject& object);

    std::string DebugText() const override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine::ui
