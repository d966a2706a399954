#pragma once
// The engine: scenes, the frame loop, routines, time, input and rendering.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/PointerRouter.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine
{

class Component;
class GameObject;
class Scene;
class RenderBackend;
class Preferences;

namespace detail
{
/// A number for each type kept as engine-local state, given on first use.
size_t NextLocalSlot();
template <typename T>
size_t LocalSlot()
{
    static const size_t slot = NextLocalSlot();
    return slot;
}
} // namespace detail

/// One running engine. Exactly one is current at a time (the client's, or a test's fresh
/// one); game code reaches it through the static facades (Time, Input, GameObject::Create,
/// Scenes, Templates, Application).
///
/// Frame order, in `Frame()`:
///   1. time advances (delta clamped to `MaximumDeltaTime`, scaled by the time scale);
///   2. input: queued pointer and key events are routed;
///   3. Update of every active, enabled component (Start first, once), then the tweens;
///   4. routines that come due resume (frame waits, predicates and raised signals in the
///      order they began waiting, then the time waits that fell due during the frame in
///      deadline order; see RoutineScheduler) — the bus's deferred deliveries run here;
///   5. LateUpdate;
///   6. end-of-frame routines;
///   7. destruction of what was destroyed during the frame (OnDisable, OnDestroy, then
///      the objects go; Refs to them read null from here on);
///   8. render: when the backend draws the frame, PrepareDraw and then LatePrepareDraw of
///      every active, enabled component that has one come first (see PrepareDraw below).
/// Objects destroyed during a frame are skipped by the later passes of that frame.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; null when none exists.
    static Engine* Current();

    /// Runs one frame in which `realDelta` seconds of real time have passed.
    void Frame(double realDelta);
    /// Runs one frame measured on the engine's monotonic clock.
    void Frame();
    /// Test helpers: `n` frames of a fixed delta; frames until `predicate` holds (at most
    /// `maxFrames`; returns whether it held).
    void RunFrames(int n, double delta = 1.0 / 60.0);
    bool RunUntil(int maxFrames, const std::function<bool()>& predicate, double delta = 1.0 / 60.0);

    TimeState& TimeData() { return _time; }
    InputState& InputData() { return _input; }
    /// The engine's one random source for game logic (see Random.h).
    Random& RandomSource() { return _random; }
    /// The stream of what is only seen and heard (see Random::Presentation).
    Random& PresentationRandom() { return _presentationRandom; }
    /// Seeds both streams from one seed: the same seed gives the same battle and the same
    /// pictures and sounds.
    void SeedRandom(uint64_t seed);

    // Scenes ---------------------------------------------------------------------------
    /// Registers a scene once (a second registration of the name is refused with an error).
    void RegisterScene(std::string name, std::function<void(Scene&)> factory);
    bool HasScene(std::string_view name) const;
    /// Loads a registered scene. Additive keeps the loaded scenes; single unloads every other
    /// scene first (objects marked DontDestroyOnLoad survive). Null for an unknown name.
    Scene* LoadScene(std::string_view name, bool additive);
    /// Unloads a scene: its objects are destroyed at the end of the frame.
    void UnloadScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene* scene);
    /// The loaded scenes in load order, the persistent scene first if it has objects.
    std::vector<Scene*> LoadedScenes() const;
    /// Moves a root object (or the root of `object`) into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);
    Scene& PersistentScene() { return *_persistent; }

    /// Finds active objects by name / components by type across loaded scenes.
    GameObject* FindObjectByName(std::string_view name) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Building ---------------------------------------------------------------------------
    /// While a build scope is open, new components wait with Awake/OnEnable until it closes,
    /// so that a whole tree exists when its components wake (as when a template is made).
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    // Routines ---------------------------------------------------------------------------
    RoutineHandle StartRoutine(Component* owner, Routine routine) { return _routines.Start(owner, std::move(routine)); }
    void StopRoutine(Component* owner, RoutineHandle handle) { _routines.Stop(owner, handle); }
    void StopAllRoutines(Component* owner) { _routines.StopAll(owner); }
    size_t RunningRoutineCount() const { return _routines.Count(); }
    RoutineScheduler& Routines() { return _routines; }

    // Rendering --------------------------------------------------------------------------
    /// Brings what only the picture uses up to date (Component::PrepareDraw) for a reader of
    /// placements between frames (a screen check, a script finding what to tap); nothing when
    /// that already ran since the last frame, or while a frame runs (its own render step
    /// prepares it when it is drawn). Also run before the input of a frame is routed, so that
    /// a press meets what a drawn frame would have shown.
    void PrepareDraw();
    /// The render backend; the engine starts with a headless one.
    void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Renderer() { return *_renderer; }
    /// Writes the last frame as a PNG (RenderBackend::SaveScreenshot). A backend that skipped
    /// drawing that frame draws it now, from the state the frame left: the same picture.
    bool SaveScreenshot(const std::filesystem::path& path);
    /// Replaces the default render step (every loaded scene's tree, in order): the UI
    /// toolkit sorts its canvases this way. Null restores the default.
    using RenderPass = std::function<void(RenderBackend&)>;
    void SetRenderPass(RenderPass pass);
    /// Draws an object and its subtree: OnRender of active, enabled components, in order.
    static void RenderTree(GameObject& object, RenderBackend& backend);

    // Application ------------------------------------------------------------------------
    /// Tells components the application paused or resumed (OnApplicationPause).
    void SetApplicationPaused(bool paused);
    /// Tells components the application's window gained or lost the focus (OnApplicationFocus);
    /// the window backend raises it, and tests call it directly.
    void SetApplicationFocus(bool hasFocus);
    /// Runs OnApplicationQuit of every live component and marks the engine as quitting.
    void NotifyQuit();
    bool IsQuitting() const { return _quitting; }

    /// The preference store of the run (in memory until the client opens its file).
    Preferences& Prefs() { return *_prefs; }
    void SetPreferences(std::unique_ptr<Preferences> prefs);

    // Engine-local state --------------------------------------------------------------------
    /// State of a library that belongs to this engine rather than to the process (the
    /// template registry, caches, the tween manager), made on first use (with the engine as
    /// its argument when T takes one) and gone with the engine, after its objects, newest
    /// first. So a fresh engine starts clean and two engines in one process share nothing.
    template <typename T>
    T& Local();
    /// The state if it was made, else null (never makes it).
    template <typename T>
    T* FindLocal() const;
    /// The current engine's state of type T; without an engine (a plain unit test of a
    /// helper) one process-wide instance.
    template <typename T>
    static T& CurrentLocal();

    /// Told when a component whose PassKinds meet `kinds` starts counting as enabled on an
    /// active object (just before its OnEnable) and when it stops (its OnDisable, or its
    /// release when destroyed): a library that keeps its own list of such components (the
    /// UI's canvases and scroll views) follows them without walking the trees. One per
    /// engine; null stops it.
    using ActivationObserver = void (*)(Engine& engine, Component& component, bool enabled);
    void SetActivationObserver(uint16_t kinds, ActivationObserver observer)
    {
        _watchedKinds = observer != nullptr ? kinds : 0;
        _activationObserver = observer;
    }

    /// Adds a step that runs in every frame after the components' Update (the tweens').
    void AddAfterUpdateStep(std::function<void()> step) { _afterUpdate.push_back(std::move(step)); }

    /// Runs `fn`, logging what it throws as an exception line (the engine's rule: no
    /// exception crosses a frame).
    static void Guard(const char* what, const std::function<void()>& fn);
    /// Logs an exception that reached the engine, as "<Type>: <message>".
    static void LogException(std::exception_ptr error, std::string_view where);

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    void RegisterComponent(Component* c);
    void WakeComponent(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void QueueDestroy(GameObject* o);
    void QueueDestroy(Component* c);
    void FlushDestroyed();
    void DestroyTree(GameObject* o);
    void RemoveDestroyed(const std::vector<GameObject*>& objs);
    void ReleaseComponent(Component* c);
    void RenderFrame();
    void NotifyActivation(Component* c, bool enabled);
    template <typename Fn>
    void ForEachLiveComponent(Fn&& fn);

    TimeState _time;
    InputState _input;
    Random _random;
    Random _presentationRandom{Random::PresentationSeed(Random::DefaultSeed)};
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _activeScene = nullptr;
    Scene* _buildTarget = nullptr;
    std::unordered_map<std::string, std::function<void(Scene&)>> _sceneFactories;

    // A list of components in creation order whose entries go null when they leave it and
    // which is compacted once enough of them are null; each component keeps its index.
    struct ComponentList
    {
        std::vector<Component*> items;
        size_t dead = 0;
        void Add(Component* c, size_t Component::*slot);
        void Remove(Component* c, size_t Component::*slot);
        void Compact(size_t Component::*slot);
    };
    ComponentList _components;  // every live component

    // The components one pass of the frame loop calls, in registration order: only those
    // active and enabled (OnEnable ran), so that a frame does not visit the many that are
    // hidden. A component leaves when it is disabled or released and comes back, at its
    // place, when it is enabled again. Entries go null when they leave (a pass in progress
    // keeps its place) and are compacted once enough of them are null.
    struct TickList
    {
        struct Entry
        {
            uint64_t serial;
            Component* component;
        };
        std::vector<Entry> items;
        size_t dead = 0;
        uint64_t inserts = 0; // entries put before the end: a pass finds its place again
        void Add(Component* c);
        void Remove(const Component* c);
        void Compact();
        /// The index of the first entry whose serial is above `serial`.
        size_t After(uint64_t serial) const;
    };
    TickList _updaters;     // not started yet, or with an Update
    TickList _lateUpdaters; // with a LateUpdate
    TickList _drawPreparers; // with a PrepareDraw or a LatePrepareDraw
    bool _inFrame = false;      // from the frame's start to the end of its render step
    bool _drawPrepared = false; // the preparers ran since the last frame's passes
    void RunPrepareDraw();
    uint64_t _nextSerial = 1;
    /// Puts an active and enabled component in the lists of the passes it takes part in.
    void EnterTickLists(Component* c);
    void LeaveTickLists(const Component* c);
    std::vector<Component*> _pendingWake;       // added inside a build scope
    int _buildDepth = 0;

    template <typename T>
    using Queued = std::pair<T*, std::shared_ptr<const LifeToken>>;
    std::vector<Queued<engine::GameObject>> _destroyObjects;
    std::vector<Queued<Component>> _destroyComponents;

    RoutineScheduler _routines{_time};
    PointerRouter _pointer{_input};

    struct LocalBase
    {
        virtual ~LocalBase() = default;
    };
    template <typename T>
    struct LocalHolder : LocalBase
    {
        template <typename... Args>
        explicit LocalHolder(Args&... args) : value(args...)
        {
        }
        T value;
    };
    std::vector<std::unique_ptr<LocalBase>> _locals; // by slot
    std::vector<size_t> _localOrder;                 // slots in the order they were made
    std::vector<std::function<void()>> _afterUpdate;
    uint16_t _watchedKinds = 0;
    ActivationObserver _activationObserver = nullptr;

    std::unique_ptr<RenderBackend> _renderer;
    RenderPass _renderPass;
    std::unique_ptr<Preferences> _prefs;
    std::chrono::steady_clock::time_point _lastFrameClock;
    bool _clockStarted = false;
    bool _quitting = false;
    Engine* _previous = nullptr;
};

} // namespace engine

#include "engine/Scene.h"

template <typename T>
T& engine::Engine::Local()
{
    const size_t slot = detail::LocalSlot<T>();
    if (slot >= _locals.size())
        _locals.resize(slot + 1);
    if (!_locals[slot])
    {
        std::unique_ptr<LocalBase> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_unique<LocalHolder<T>>(*this);
        else
            made = std::make_unique<LocalHolder<T>>();
        _locals[slot] = std::move(made);
        _localOrder.push_back(slot);
    }
    return static_cast<LocalHolder<T>&>(*_locals[slot]).value;
}

template <typename T>
T* engine::Engine::FindLocal() const
{
    const size_t slot = detail::LocalSlot<T>();
    if (slot >= _locals.size() || !_locals[slot])
        return nullptr;
    return &static_cast<LocalHolder<T>&>(*_locals[slot]).value;
}

template <typename T>
T& engine::Engine::CurrentLocal()
{
    if (Engine* e = Current())
        return e->Local<T>();
    static T detached;
    return detached;
}

template <typename T>
std::vector<T*> engine::Engine::FindObjectsOfType(bool includeInactive) const
{
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
        for (GameObject* root : s->Roots())
            for (T* t : root->template GetComponentsInChildren<T>(includeInactive))
                out.push_back(t);
    return out;
}
