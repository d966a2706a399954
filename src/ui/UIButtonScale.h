#pragma once
// The press feedback of a button: it grows a little while held.

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Button;
}

/// On pointer down the object scales to 1.1 times its scale at creation in 0.1 s, on
/// pointer up back again, both in real time; a button on the same object that is not
/// interactable leaves it as it is.
class UIButtonScale : public engine::Component, public engine::PointerHandler
{
public:
    static constexpr float PressScale = 1.1f;
    static constexpr float Duration = 0.1f;

    bool OnPointerDown(const engine::PointerEvent& event) override;
    bool OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    bool Accepts() const;
    void ScaleTo(engine::Vector3 scale);

    engine::Vector3 _originScale = engine::Vector3::One();
    engine::Ref<engine::ui::Button> _button;
};
