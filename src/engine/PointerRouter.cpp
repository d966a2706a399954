#include "engine/PointerRouter.h"

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine
{

namespace
{
bool Alive(const std::shared_ptr<const LifeToken>& t) { return t && t->alive; }

/// Sends an event to `target` and up its parents, to the first handler that takes it;
/// returns the object whose handler took it.
template <typename Call>
GameObject* Dispatch(GameObject* target, Call&& call)
{
    for (GameObject* o = target; o != nullptr; o = o->Parent())
    {
        if (o->IsDestroyPending())
            return nullptr;
        for (size_t i = 0; i < o->Components().size(); ++i)
        {
            Component* c = o->Components()[i].get();
            if (!c->IsActiveAndEnabled())
                continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c))
            {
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

void PointerRouter::Route()
{
    if (_in.queue.empty())
        return;
    std::vector<InputEvent> events;
    events.swap(_in.queue);
    for (const InputEvent& ev : events)
    {
        switch (ev.kind)
        {
        case InputEvent::Kind::KeyDown:
            _in.keyDown[static_cast<int>(ev.key)] = true;
            _in.keyHeld[static_cast<int>(ev.key)] = true;
            break;
        case InputEvent::Kind::KeyUp: _in.keyHeld[static_cast<int>(ev.key)] = false; break;
        case InputEvent::Kind::Text: _in.frameText += ev.text; break;
        case InputEvent::Kind::PointerDown: PointerDown(ev); break;
        case InputEvent::Kind::PointerMove: PointerMove(ev); break;
        case InputEvent::Kind::PointerUp: PointerUp(ev); break;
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
    if (!_in.dragging && Vector2::Distance(ev.position, _in.pressPosition) > _in.dragThreshold)
    {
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
        if (Alive(_in.dragToken))
            Dispatch(_in.dragTarget, [&](PointerHandler& h) { return h.OnEndDrag(pe); });
    }
    else if (Alive(_in.pressToken) && !_in.locked)
    {
        // A click needs the release over the pressed object (or inside it), and input that
        // is not locked: a lock that came during the press withholds the click.
        GameObject* hit = Raycast(ev.position);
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
