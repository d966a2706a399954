#pragma once
// Radio-button behaviour for a set of toggles.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{

class Toggle;

/// At most one of its toggles is on. Without `allowSwitchOff`, the one that is on cannot be
/// switched off by a click (only by switching another on).
class ToggleGroup final : public Component
{
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Switches every other toggle of the group off (they raise their events).
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    std::string DebugText() const override;

private:
    std::vector<Toggle*> Members() const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine::ui
