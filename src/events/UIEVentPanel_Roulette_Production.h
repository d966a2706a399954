#pragma once
// The roulette's animated reel.

#include "engine/Component.h"
#include "engine/Ref.h"

class UIEventPanel_Roulette;
namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
} // namespace engine

/// On the animated reel: takes the reel clip's three events by a fixed table and hands them
/// to the panel; while the reel runs it walks the highlight along the slots to the stop slot.
class UIEVentPanel_Roulette_Production : public engine::Component
{
public:
    engine::Ref<UIEventPanel_Roulette> Roulette;
    /// The highlight that runs along the reel.
    engine::Ref<engine::GameObject> Highlight;

    void SetSlotItem();
    void BeginAnimation();
    void SelectedItem();
    /// Binds the events of `animator` to this component.
    void Bind(engine::skeleton::Animator& animator);

protected:
    void Update() override;
};
