/*
 * Gives game code static access to the input state of the current engine. Push calls for pointer,
 * touch, key and text append events to its queue, while the queries read fields of the same state,
 * so a pushed event does not show in them by the push alone. Multi-touch gestures skip the queue
 * and add to their totals at once. With no engine running, pushes are dropped and queries return
 * false, zero, empty or null.
 */
#include "engine/Input.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/BoxCollider2D.h"
#include "engine/Physics2D.h"

namespace engine
{

namespace
{
InputState* State()
{
    Engine* e = Engine::Current();
    return e ? &e->InputData() : nullptr;
}

void Push(InputEvent ev)
{
    if (InputState* s = State())
        s->queue.push_back(std::move(ev));
}

// Indexed by the key's value: every key but Count has its name.
constexpr std::string_view KeyNames[] = {
    "Escape", "Return", "Backspace", "Left",   "Right",  "Up",     "Down",   "Space",  "T",      "BackQuote",
    "Alpha0", "Alpha1", "Alpha2",    "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Minus",  "Equals", "A",         "Q",      "W",      "E",      "R",      "None",
};
// Catches a key added without a name, but not names in the wrong order: the table must follow the
// order of the enum.
static_assert(std::size(KeyNames) == static_cast<size_t>(Key::Count), "one name per key");
} // namespace

std::string_view KeyName(Key key)
{
    const auto index = static_cast<size_t>(key);
    // Count and values beyond it give an empty view instead of reading past the table.
    return index < std::size(KeyNames) ? KeyNames[index] : std::string_view();
}

std::optional<Key> KeyFromName(std::string_view name)
{
    for (size_t i = 0; i < std::size(KeyNames); ++i)
        if (KeyNames[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

bool Input::GetKeyDown(Key key)
{
    InputState* s = State();
    return s && s->keyDown[static_cast<int>(key)];
}

bool Input::GetKey(Key key)
{
    InputState* s = State();
    return s && s->keyHeld[static_cast<int>(key)];
}

const std::string& Input::FrameText()
{
    // Static because a reference is returned, which must stay valid after the call when there is
    // no engine.
    static const std::string empty;
    InputState* s = State();
    return s ? s->frameText : empty;
}

Vector2 Input::PointerPosition()
{
    InputState* s = State();
    return s ? s->pointerPosition : Vector2{};
}

bool Input::PointerHeld()
{
    InputState* s = State();
    return s && s->pointerHeld;
}

bool Input::GetPointerDown()
{
    InputState* s = State();
    // Compares counts rather than the held state, so a press released within the same frame still
    // shows: 4 at the last frame end and 5 now is true, even with the pointer up again.
    return s && s->pressCount != s->pressCountAtFrameEnd;
}

uint64_t Input::PressCount()
{
    InputState* s = State();
    return s ? s->pressCount : 0;
}

GameObject* Input::LastPressTarget()
{
    InputState* s = State();
    return s ? s->lastPressTarget.Get() : nullptr;
}

// Key::Escape only fills the key field of events that carry no key; the kind tells what happened.
void Input::PushPointerDown(Vector2 p) { Push({InputEvent::Kind::PointerDown, p, Key::Escape, {}}); }
void Input::PushPointerUp(Vector2 p) { Push({InputEvent::Kind::PointerUp, p, Key::Escape, {}}); }
void Input::PushPointerMove(Vector2 p) { Push({InputEvent::Kind::PointerMove, p, Key::Escape, {}}); }

void Input::PushClick(Vector2 p)
{
    PushPointerDown(p);
    PushPointerUp(p);
}

void Input::PushKeyDown(Key key) { Push({InputEvent::Kind::KeyDown, {}, key, {}}); }
void Input::PushKeyUp(Key key) { Push({InputEvent::Kind::KeyUp, {}, key, {}}); }
void Input::PushText(std::string text) { Push({InputEvent::Kind::Text, {}, Key::Escape, std::move(text)}); }

void Input::PushMultiGesture(float distance, float rotation)
{
    if (InputState* s = State())
    {
        // Several gestures add up: distances 0.1 and 0.2 read as 0.3 in FrameMultiGesture, which
        // returns distance as x and rotation as y.
        s->gestureDistance += distance;
        s->gestureRotation += rotation;
    }
}

Vector2 Input::FrameMultiGesture()
{
    const InputState* s = State();
    return s ? Vector2{s->gestureDistance, s->gestureRotation} : Vector2{};
}

int Input::TouchCount()
{
    const InputState* s = State();
    if (s == nullptr)
        return 0;
    // The mouse's touch counts only while there are no real touches. With multi-touch off, three
    // fingers are reported as one.
    const size_t count = s->touches.empty() ? s->mouseTouch.size() : s->touches.size();
    return static_cast<int>(s->multiTouchEnabled ? count : std::min<size_t>(count, 1));
}

Touch Input::GetTouch(int index)
{
    const InputState* s = State();
    // Checked against TouchCount, not the list size, so the multi-touch limit holds here too: with
    // it off, index 1 gives a default Touch even when two fingers are down.
    if (s == nullptr || index < 0 || index >= TouchCount())
        return {};
    const std::vector<Touch>& list = s->touches.empty() ? s->mouseTouch : s->touches;
    return list[static_cast<size_t>(index)];
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    if (InputState* s = State())
        s->multiTouchEnabled = enabled;
}

bool Input::MultiTouchEnabled()
{
    const InputState* s = State();
    return s && s->multiTouchEnabled;
}

void Input::PushTouchDown(int64_t finger, Vector2 p) { Push({InputEvent::Kind::TouchDown, p, Key::Escape, {}, finger}); }
void Input::PushTouchMove(int64_t finger, Vector2 p) { Push({InputEvent::Kind::TouchMove, p, Key::Escape, {}, finger}); }
void Input::PushTouchUp(int64_t finger, Vector2 p) { Push({InputEvent::Kind::TouchUp, p, Key::Escape, {}, finger}); }

void Input::SetLocked(bool locked)
{
    if (InputState* s = State())
        s->locked = locked;
}

bool Input::Locked()
{
    InputState* s = State();
    return s && s->locked;
}

void Input::SetRaycaster(Raycaster raycaster)
{
    if (InputState* s = State())
        s->raycaster = std::move(raycaster);
}

GameObject* Input::Raycast(Vector2 position)
{
    InputState* s = State();
    if (s == nullptr)
        return nullptr;
    // The installed raycaster goes first, so what it hits covers the 2D colliders; they are tested
    // only when it is unset or finds nothing.
    if (s->raycaster)
        if (GameObject* hit = s->raycaster(position))
            return hit;
    if (BoxCollider2D* collider = Physics2D::PointerRaycast(position))
        return &collider->GameObject();
    return nullptr;
}

} // namespace engine
