#pragma once
// A step's button that moves the tutorial on: its first click reports the touch; each time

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

/// A step's button that moves the tutorial on: its first click reports the touch; each time
/// it is shown it accepts one click again, so each step takes exactly one.
class UITutorial_Button_Next : public UIButtonBase
{
protected:
    void OnEnable() override;
    void OnFirstClickImpl() override;
};
