/*
 * Declares a component that holds three arrow objects and picks the visible one by an enum value.
 */
#pragma once
// A rank arrow of the race event.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class UIEventPanel_RudolfRace_Arrow : public MessageListener
{
public:
    enum class Arrow : int32_t
    {
        Up = 0,
        Down = 1,
        Base = 2,
        // Leaves all three objects hidden, the same result as calling `InitArrow` alone.
        None = 3,
    };

    engine::Ref<engine::GameObject> ArrowUp;
    engine::Ref<engine::GameObject> ArrowDown;
    engine::Ref<engine::GameObject> ArrowBase;

    void InitArrow();
    void SetArrow(Arrow arrow);
};
