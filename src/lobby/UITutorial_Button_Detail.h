#pragma once
// A step's button that is held: after more than HoldSeconds of unscaled time (it runs while

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Table_Tutorial;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// A step's button that is held: after more than HoldSeconds of unscaled time (it runs while
/// the battle's game time is paused) it hides itself and reports the touch; a release before
/// that starts the count again at the next press.
class UITutorial_Button_Detail : public MessageListener
{
public:
    static constexpr float HoldSeconds = 0.5f;

    void OnPointerDown();
    void OnPointerUp();

    bool IsPressed() const { return _press; }

protected:
    void Update() override;

private:
    bool _press = false;
    float _check = 0.0f;
};
