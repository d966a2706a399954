/*
 * Keeps a switch's state, its check graphic and its group in step. Both setters go through Set,
 * which may refuse the change, and otherwise stores the state, updates the graphic, tells the
 * group and raises the event, in that order. A click takes the notifying way, so the group's rule
 * holds for it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui
{

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (_isOn == on)
        return;
    ToggleGroup* group = _group.Get();
    // The last one on in a group that forbids switching off stays on.
    if (!on && group && !group->AllowSwitchOff() && notify)
    {
        // A toggle that is just coming on already counts as active, which lets NotifyToggleOn
        // switch this one off.
        bool otherOn = false;
        for (Toggle* t : group->ActiveToggles())
            otherOn = otherOn || t != this;
        if (!otherOn)
            return;
    }
    _isOn = on;
    UpdateGraphic();
    // The others raise their off events before this one's on event, and do so even when this one
    // was set without notifying.
    if (on && group)
        group->NotifyToggleOn(*this);
    if (notify)
        _onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get())
        old->UnregisterToggle(*this);
    _group = group;
    if (group)
    {
        group->RegisterToggle(*this);
        // A toggle that joins while on wins over the one that was on in the group.
        if (_isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    _graphic = graphic;
    UpdateGraphic();
}

void Toggle::UpdateGraphic()
{
    if (Graphic* g = _graphic.Get())
        g->SetEnabled(_isOn);
}

bool Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
    return true;
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = _group.Get())
        g->UnregisterToggle(*this);
}

std::string Toggle::DebugText() const
{
    return std::string(_isOn ? "on" : "off") + (IsInteractable() ? "" : " not-interactable");
}

} // namespace engine::ui
