/*
 * Replays the queued input in order, updating key, text and touch state and sending pointer events
 * to handlers. PointerDown picks the target by raycast, PointerMove turns movement into a drag,
 * and PointerUp ends the press with a release and then a drag end or a click. These stages share
 * the InputState, which holds raw pointers to the press and drag targets, paired with life tokens.
 * Handlers can destroy objects, so the later stages check a token before they use its target.
 */
#include "engine/PointerRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine
{

namespace
{
// A missing token counts as dead, which covers a press that hit nothing or came under a lock.
bool Alive(const std::shared_ptr<const LifeToken>& t) { return t && t->alive; }

/// Sends an event to `target` and up its parents, to the first handler that takes it;
/// returns the object whose handler took it.
template <typename Call>
GameObject* Dispatch(GameObject* target, Call&& call)
{
    for (GameObject* o = target; o != nullptr; o = o->Parent())
    {
        // A pending destroy ends the walk, so the event does not fall through to the parents.
        if (o->IsDestroyPending())
            return nullptr;
        // Size and element are read afresh each round, because a handler may change the component
        // list while it runs.
        for (size_t i = 0; i < o->Components().size(); ++i)
        {
            Component* c = o->Components()[i].get();
            if (!c->IsActiveAndEnabled())
                continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c))
            {
                // Starts false, so the event goes on to the next handler unless this one answers
                // true.
                bool taken = false;
                Engine::Guard("pointer handler", [&] { taken = call(*h); });
                if (taken)
                    return o;
            }
        }
    }
    return nullptr;
}
} // namespace

GameObject* PointerRouter::Raycast(Vector2 position) const
{
    return Input::Raycast(position); // the UI first, then world colliders through the cameras
}

void PointerRouter::AgeTouches()
{
    for (std::vector<Touch>* list : {&_in.touches, &_in.mouseTouch})
    {
        // Ended touches must go before the phases are reset; otherwise they would turn Stationary
        // and stay in the list.
        std::erase_if(*list, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
        for (Touch& t : *list)
            t.phase = TouchPhase::Stationary;
    }
}

void PointerRouter::TouchEvent(std::vector<Touch>& touches, const InputEvent& ev)
{
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == ev.finger; });
    if (ev.kind == InputEvent::Kind::TouchDown)
    {
        if (it == touches.end())
            touches.push_back({ev.finger, ev.position, TouchPhase::Began});
        else
            *it = {ev.finger, ev.position, TouchPhase::Began};
        return;
    }
    // A move or release of a finger that is not in the list is dropped.
    if (it == touches.end())
        return;
    // A touch that went down this frame keeps Began, so that no reader misses the press.
    if (ev.kind == InputEvent::Kind::TouchUp)
        it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began && it->position != ev.position)
        it->phase = TouchPhase::Moved;
    it->position = ev.position;
}

void PointerRouter::Route()
{
    // Runs before the empty check, so touches age even when no input has arrived.
    AgeTouches();
    if (_in.queue.empty())
        return;
    // The batch is taken out first: events that a handler queues meanwhile wait for the next Route
    // and cannot disturb this loop.
    std::vector<InputEvent> events;
    events.swap(_in.queue);
    for (const InputEvent& ev : events)
    {
        switch (ev.kind)
        {
        case InputEvent::Kind::KeyDown:
            // KeyUp clears keyHeld alone, so a key pressed and released within one batch ends with
            // keyDown true and keyHeld false, and the short press can still be seen.
            _in.keyDown[static_cast<int>(ev.key)] = true;
            _in.keyHeld[static_cast<int>(ev.key)] = true;
            break;
        case InputEvent::Kind::KeyUp: _in.keyHeld[static_cast<int>(ev.key)] = false; break;
        case InputEvent::Kind::Text: _in.frameText += ev.text; break;
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp: TouchEvent(_in.touches, ev); break;
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp: {
            // The mouse is one touch while no finger is down; a finger's own pointer events
            // (the backend mirrors the first finger) add none.
            static constexpr InputEvent::Kind TouchKinds[] = {InputEvent::Kind::TouchDown, InputEvent::Kind::TouchUp,
                                                              InputEvent::Kind::TouchMove};
            if (_in.touches.empty() && (ev.kind != InputEvent::Kind::PointerMove || _in.pointerHeld))
            {
                InputEvent touch = ev;
                // The kind's number picks the entry, so the table has to follow the order of the
                // pointer kinds in the enum.
                touch.kind = TouchKinds[static_cast<int>(ev.kind)];
                touch.finger = Input::MouseFingerId;
                TouchEvent(_in.mouseTouch, touch);
            }
            if (ev.kind == InputEvent::Kind::PointerDown)
                PointerDown(ev);
            else if (ev.kind == InputEvent::Kind::PointerMove)
                PointerMove(ev);
            else
                PointerUp(ev);
            break;
        }
        }
    }
}

void PointerRouter::PointerDown(const InputEvent& ev)
{
    _in.pointerPosition = ev.position;
    _in.pointerHeld = true;
    _in.dragging = false;
    _in.pressPosition = ev.position;
    _in.lastPosition = ev.position;
    _in.dragTarget = nullptr;
    _in.dragToken.reset();
    _in.pressTarget = nullptr;
    _in.pressToken.reset();
    ++_in.pressCount;
    _in.lastPressTarget = nullptr;
    // Under a lock the press still counts and holds the pointer, but with no target set, its later
    // moves and release reach no handler.
    if (_in.locked)
        return;
    GameObject* hit = Raycast(ev.position);
    _in.lastPressTarget = hit;
    if (hit == nullptr)
        return;
    _in.pressTarget = hit;
    _in.pressToken = hit->Token();
    PointerEvent pe{ev.position, ev.position, {}, hit};
    Dispatch(hit, [&](PointerHandler& h) { return h.OnPointerDown(pe); });
}

void PointerRouter::PointerMove(const InputEvent& ev)
{
    const Vector2 delta = ev.position - _in.lastPosition;
    _in.lastPosition = ev.position;
    _in.pointerPosition = ev.position;
    if (!_in.pointerHeld || !Alive(_in.pressToken))
        return;
    PointerEvent pe{ev.position, _in.pressPosition, delta, _in.pressTarget};
    // The threshold must be exceeded: if it is 10, a pointer exactly 10 away has not begun a drag,
    // and one 10.5 away has.
    if (!_in.dragging && Vector2::Distance(ev.position, _in.pressPosition) > _in.dragThreshold)
    {
        // Set even when no handler takes the drag, so the release will give no click. If one does
        // take it, the same move also brings its first OnDrag.
        _in.dragging = true;
        if (GameObject* t = Dispatch(_in.pressTarget, [&](PointerHandler& h) { return h.OnBeginDrag(pe); }))
        {
            _in.dragTarget = t;
            _in.dragToken = t->Token();
        }
    }
    if (_in.dragging && Alive(_in.dragToken))
        Dispatch(_in.dragTarget, [&](PointerHandler& h) { return h.OnDrag(pe); });
}

void PointerRouter::PointerUp(const InputEvent& ev)
{
    _in.pointerPosition = ev.position;
    _in.pointerHeld = false;
    if (!Alive(_in.pressToken))
    {
        _in.dragging = false;
        return;
    }
    PointerEvent pe{ev.position, _in.pressPosition, ev.position - _in.lastPosition, _in.pressTarget};
    GameObject* press = _in.pressTarget;
    Dispatch(press, [&](PointerHandler& h) { return h.OnPointerUp(pe); });
    if (_in.dragging)
    {
        // OnPointerUp has just run and may have destroyed a target, so the tokens are checked
        // again here and before a click.
        if (Alive(_in.dragToken))
            Dispatch(_in.dragTarget, [&](PointerHandler& h) { return h.OnEndDrag(pe); });
    }
    else if (Alive(_in.pressToken) && !_in.locked)
    {
        // A click needs the release over the pressed object (or inside it), and input that
        // is not locked: a lock that came during the press withholds the click.
        GameObject* hit = Raycast(ev.position);
        // Pressing a button and releasing on its child label is a click, and so is the reverse;
        // releasing on a sibling is not.
        if (hit != nullptr && (hit == press || hit->IsChildOf(press) || press->IsChildOf(hit)))
            Dispatch(press, [&](PointerHandler& h) { return h.OnPointerClick(pe); });
    }
    _in.dragging = false;
    _in.pressTarget = nullptr;
    _in.pressToken.reset();
    _in.dragTarget = nullptr;
    _in.dragToken.reset();
}

} // namespace engine
