#pragma once
// A push button.

#include <string>

#include "engine/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

/// Raises OnClick when the pointer went down and up on it (the engine routes a click only
/// then, and not after a drag) while it is interactable.
class Button : public Selectable, public PointerHandler
{
public:
    UiEvent<>& OnClick() { return _onClick; }

    bool OnPointerClick(const PointerEvent& event) override;

    std::string DebugText() const override;

private:
    UiEvent<> _onClick;
};

} // namespace engine::ui
