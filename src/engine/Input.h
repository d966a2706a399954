#pragma once
// Pointer and key input, routed by the engine at the start of each frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine
{

class GameObject;

/// Keys the game reads. Escape is the phone's back key; T, the back quote, the digit row
/// (Alpha0 to Alpha9 in order) and minus and equals are the developer keys of the battle;
/// Q, W, E and R the battle test harness's default shortcuts. None is no key: it never goes
/// down, and names an unset shortcut.
enum class Key : int32_t
{
    Escape,
    Return,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Space,
    T,
    BackQuote,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Minus,
    Equals,
    A,
    Q,
    W,
    E,
    R,
    None,
    Count
};

/// The key's name as files write it ("Q", "Alpha1", "BackQuote", "None").
std::string_view KeyName(Key key);
/// The key of exactly that name; none for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);

/// One pointer event as a handler sees it. Positions are in screen pixels, y up.
struct PointerEvent
{
    Vector2 position;
    Vector2 pressPosition;   // where the pointer went down
    Vector2 delta;           // movement since the last event (drag)
    GameObject* pressTarget = nullptr;  // the object that received the down event
};

/// Implemented by components that take pointer events. An event goes to the topmost
/// raycast target under the pointer and then up its parents, to the first component that
/// handles that kind (returns true).
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    /// Down and up on the same target, without a drag in between.
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual bool OnDrag(const PointerEvent&) { return false; }
    virtual bool OnEndDrag(const PointerEvent&) { return false; }
};

/// Finds the topmost object that takes pointer input at a screen position (null if none).
/// The UI toolkit installs one; where it finds nothing (or without one) pointer events go
/// to the world collider under the pointer, if any (see Input::Raycast).
using Raycaster = std::function<GameObject*(Vector2 screenPosition)>;

/// Where a touch is in its life during the current frame.
enum class TouchPhase : uint8_t
{
    Began,      // went down this frame
    Moved,      // moved this frame
    Stationary, // held without moving this frame
    Ended,      // lifted this frame; gone next frame
};

/// One finger on the screen (or the mouse, see Input::TouchCount). Positions are in screen
/// pixels, y up.
struct Touch
{
    int64_t fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Raw input queued by a backend or a test, consumed at the next frame.
struct InputEvent
{
    enum class Kind : uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp };
    Kind kind = Kind::PointerMove;
    Vector2 position;
    Key key = Key::Escape;
    std::string text;
    int64_t finger = 0; // touch kinds only
};

/// The input state of one engine.
struct InputState
{
    std::vector<InputEvent> queue;
    Raycaster raycaster;
    bool keyDown[static_cast<int>(Key::Count)] = {};
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    std::string frameText;
    /// Two-finger gestures of this frame, summed: the change of the fingers' distance (a
    /// fraction of the screen's diagonal) and of their angle (radians, counter-clockwise).
    float gestureDistance = 0.0f;
    float gestureRotation = 0.0f;
    Vector2 pointerPosition;
    bool pointerHeld = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    GameObject* pressTarget = nullptr;   // valid only while pressTargetAlive says so
    std::shared_ptr<const LifeToken> pressToken;
    GameObject* dragTarget = nullptr;
    std::shared_ptr<const LifeToken> dragToken;
    /// Pointer downs routed so far, including those that hit nothing or came while input
    /// was locked, and what the last one hit (null for nothing): a focused control compares
    /// the count with the one it saw to notice a press somewhere else.
    uint64_t pressCount = 0;
    Ref<engine::GameObject> lastPressTarget;
    /// pressCount when the previous frame ended: a larger count now means the pointer went
    /// down during this frame's routing.
    uint64_t pressCountAtFrameEnd = 0;
    bool locked = false;
    float dragThreshold = 10.0f;
    /// The fingers down this frame (and those lifted this frame, phase Ended), in the order
    /// they went down, and the mouse's stand-in touch while no finger is down.
    std::vector<Touch> touches;
    std::vector<Touch> mouseTouch; // empty or one
    bool multiTouchEnabled = false;
};

/// Static access to the current engine's input, and the way to feed it.
class Input
{
public:
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    /// Text typed this frame (UTF-8).
    static const std::string& FrameText();
    static Vector2 PointerPosition();
    static bool PointerHeld();
    /// Whether the primary pointer went down in this frame (also when the press hit
    /// nothing or input was locked), for components that read the pointer themselves.
    static bool GetPointerDown();
    /// See InputState::pressCount.
    static uint64_t PressCount();
    static GameObject* LastPressTarget();

    static void PushPointerDown(Vector2 position);
    static void PushPointerUp(Vector2 position);
    static void PushPointerMove(Vector2 position);
    /// Down and up at one position: a tap.
    static void PushClick(Vector2 position);
    static void PushKeyDown(Key key);
    static void PushKeyUp(Key key);
    static void PushText(std::string text);
    /// A two-finger gesture step (SDL's multigesture dDist and dTheta), seen by the next
    /// frame's components through FrameMultiGesture.
    static void PushMultiGesture(float distance, float rotation);
    /// This frame's two-finger gesture: x the change of distance, y the change of angle.
    static Vector2 FrameMultiGesture();

    /// Touches of this frame: the fingers in the order they went down; while no finger is
    /// down, the held mouse button counts as one touch (id MouseFingerId). With multi-touch
    /// off only the first touch is reported.
    static constexpr int64_t MouseFingerId = -1;
    static int TouchCount();
    /// Touch `index` of this frame (a default touch when out of range).
    static Touch GetTouch(int index);
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
    /// Finger input, as the SDL backend turns its finger events into and tests inject.
    static void PushTouchDown(int64_t finger, Vector2 position);
    static void PushTouchMove(int64_t finger, Vector2 position);
    static void PushTouchUp(int64_t finger, Vector2 position);

    /// While locked, new presses reach nothing (see PointerRouter); a press under way still
    /// ends where it began.
    static void SetLocked(bool locked);
    static bool Locked();

    static void SetRaycaster(Raycaster raycaster);
    /// The object a pointer at `position` reaches: the UI's raycast target first, and where
    /// the UI has none, the world collider under it through the cameras (Physics2D).
    static GameObject* Raycast(Vector2 position);
};

} // namespace engine
