#pragma once
// A dropdown whose choice is raised as an event.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

/// Fills the dropdown control of its object and raises the chosen option's index.
class UIDropdown : public engine::Component
{
public:
    using OnValueChangedDelegate = std::function<void(int32_t index)>;

    /// Raised with the chosen index, in the order the listeners were added.
    engine::ui::UiEvent<int32_t> OnValueChangedEvent;

    /// Replaces every option of the dropdown with these texts, in order.
    void SetOption(const std::vector<std::string>& textList);
    void OnValueChanged(int32_t index);

protected:
    void Awake() override;
};
