#pragma once
// A cost picture that shows whether a price can be paid, and switches its button.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

/// Entry 0 of `Sprites` when enabled, entry 1 when not; `TargetButton` follows.
class UIMaterialImage : public engine::Component
{
public:
    std::array<std::string, 2> Sprites;
    engine::Ref<engine::ui::Button> TargetButton;

    void Set(bool enable);
    void Set(int needCost, int standardCost) { Set(standardCost >= needCost); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Image> _image;
};
