#pragma once
// Routes the queued input events of one engine: keys, text and the pointer.

#include "engine/Input.h"

namespace engine
{

/// Turns the raw input queue into key state and pointer events. A press goes to the
/// topmost raycast target under the pointer; drags go to the object that took the begin of
/// the drag; a click needs the release over the pressed object (or inside it).
///
/// A lock (InputState::locked) gates new presses only: a press that began before it goes on
/// to its drag and its release, so whatever holds or drags the pointer always hears the end
/// of it; only the click of such a press is withheld.
class PointerRouter
{
public:
    explicit PointerRouter(InputState& input) : _in(input) {}

    /// Consumes every queued event, in order.
    void Route();

private:
    void PointerDown(const InputEvent& ev);
    void PointerMove(const InputEvent& ev);
    void PointerUp(const InputEvent& ev);
    /// Drops the touches that ended last frame and marks the rest stationary.
    void AgeTouches();
    void TouchEvent(std::vector<Touch>& touches, const InputEvent& ev);
    GameObject* Raycast(Vector2 position) const;

    InputState& _in;
};

} // namespace engine
