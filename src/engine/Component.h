#pragma once
// The base of every behaviour attached to a GameObject.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{

class GameObject;
class Transform;
class RenderBackend;

/// A behaviour or a piece of data attached to a GameObject. The engine calls its hooks in
/// a fixed order:
///   - Awake once, when the component first finds its object active in the hierarchy;
///   - OnEnable / OnDisable whenever it becomes (in)active: enabled and object active;
///   - Start once, right before its first Update;
///   - Update and LateUpdate every frame while active and enabled;
///   - OnDestroy once, at the end of the frame in which it or its object was destroyed
///     (only if Awake ran).
/// A hook that throws is logged through the engine log and the frame goes on.
class Component
{
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    engine::GameObject& GameObject() const { return *_owner; }
    engine::Transform& Transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const { return _destroyPending; }

    /// Starts a routine owned by this component: it runs at once up to its first wait, and
    /// stops when the object is deactivated or destroyed. An inactive component cannot start
    /// one (returns an empty handle and logs a warning), as routines need a running owner.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Removes the component at the end of the frame.
    static void Destroy(Component* component);

    template <typename T>
    T* GetComponent() const;

    std::shared_ptr<const LifeToken> Token() const { return _token; }

    /// A short description for the headless tree dump (texts, values); empty by default.
    virtual std::string DebugText() const { return {}; }

    /// What this component is to the frame passes that look for kinds of components (the UI
    /// pass: rectangles, graphics, masks, ...): a bit set those passes define, 0 for most
    /// components. Fixed when the component is made, so a pass finds its parts by a bit test
    /// instead of a cast.
    uint16_t PassKinds() const { return _passKinds; }

protected:
    /// For constructors: adds `kinds` to PassKinds.
    void AddPassKinds(uint16_t kinds) { _passKinds = static_cast<uint16_t>(_passKinds | kinds); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    /// Draws this component; called in tree order for active, enabled components.
    virtual void OnRender(RenderBackend& /*backend*/) {}
    /// Brings what only the picture uses up to date with the frame (an element that follows
    /// another object, a stack of bars): runs before a frame that is drawn, and before the
    /// placements are read between frames, but not in the frames nothing sees. So it must
    /// set its results from the present state alone, never step them on from the last call.
    virtual void PrepareDraw() {}
    /// As PrepareDraw, after every component's PrepareDraw: for a layout against what the
    /// others placed.
    virtual void LatePrepareDraw() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    // Whether T (or a class between it and Component) overrides a frame hook: the frame
    // loop skips the hooks a component does not have. Asked here, where the hooks are
    // accessible; an override the base cannot see (protected or private in T) counts as one.
    template <typename T>
    static constexpr bool HasUpdate()
    {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <typename T>
    static constexpr bool HasLateUpdate()
    {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }
    template <typename T>
    static constexpr bool HasPrepareDraw()
    {
        constexpr bool early = [] {
            if constexpr (requires { &T::PrepareDraw; })
                return !std::is_same_v<decltype(&T::PrepareDraw), void (Component::*)()>;
            else
                return true;
        }();
        constexpr bool late = [] {
            if constexpr (requires { &T::LatePrepareDraw; })
                return !std::is_same_v<decltype(&T::LatePrepareDraw), void (Component::*)()>;
            else
                return true;
        }();
        return early || late;
    }
    /// Active and enabled as the frame loop sees it: OnEnable ran (and OnDisable did not
    /// since), and it is not going.
    bool Ticking() const { return _onEnableCalled && !_destroyPending; }

    engine::GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyPending = false;
    bool _destroyQueued = false; // Destroy() was called on this component itself
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasPrepareDraw = true;
    uint16_t _passKinds = 0;
    uint32_t _liveRoutines = 0;
    size_t _slot = 0; // index in the engine's list of live components, kept through compaction
    static constexpr size_t NoSlot = static_cast<size_t>(-1);
    // The order in which the engine registered it: the frame loop's Update and LateUpdate
    // lists keep the ticking components in this order.
    uint64_t _serial = 0;
    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
};

} // namespace engine


// Component users need GameObject complete for GetComponent and GameObject().
#include "engine/GameObject.h"
