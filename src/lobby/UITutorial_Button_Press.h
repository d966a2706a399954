#pragma once
// A step's button over a button of the screen below: pressing it down plays the click sound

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

/// A step's button over a button of the screen below: pressing it down plays the click sound
/// and reports the press; the screen then moves the step on.
class UITutorial_Button_Press : public UIButtonBase
{
public:
    /// The pointer went down on the button.
    void OnPress();
};
