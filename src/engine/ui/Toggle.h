#pragma once
// An on/off switch.

#include <string>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

class Graphic;
class ToggleGroup;

/// Flips on a click while interactable and raises OnValueChanged with the new state. Its
/// check graphic (optional) is enabled while it is on. In a group, switching it on switches
/// the others off.
class Toggle : public Selectable, public PointerHandler
{
public:
    bool IsOn() const { return _isOn; }
    /// Sets the state; raises OnValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    bool OnPointerClick(const PointerEvent& event) override;
    std::string DebugText() const override;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    UiEvent<bool> _onValueChanged;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

} // namespace engine::ui
