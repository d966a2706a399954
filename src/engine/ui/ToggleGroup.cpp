/*
 * Switches the other toggles off when one comes on, and tells which are on. Toggles add and remove
 * themselves, and their state is read from them each time rather than copied. Loops run over the
 * list Members builds, so a listener that changes the group does not break the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui
{

std::vector<Toggle*> ToggleGroup::Members() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (Toggle* p = t.Get())
            out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    for (Toggle* t : Members())
        if (t == &toggle)
            return;
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

// `toggle` must already be on: otherwise Toggle::Set would take the old one for the last one on
// and refuse to switch it off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    for (Toggle* t : Members())
        if (t != &toggle && t->IsOn())
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff()
{
    const bool allow = _allowSwitchOff;
    // Without this, Toggle::Set would keep the last one on.
    _allowSwitchOff = true;
    for (Toggle* t : Members())
        t->SetIsOn(false);
    _allowSwitchOff = allow;
}

std::string ToggleGroup::DebugText() const
{
    return _allowSwitchOff ? "allow-switch-off" : "";
}

} // namespace engine::ui
