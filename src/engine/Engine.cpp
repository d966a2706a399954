/*
 * Runs the game frame by frame: it calls component hooks, resumes routines, routes the pointer,
 * flushes destroyed objects and draws. Registering puts a component in the list of live ones,
 * enabling puts it in the tick lists, and release takes it out of both. Hooks may enable, disable,
 * create or destroy components while a pass runs, so removed entries are blanked in place, and
 * destroyed objects are freed in the flush, which also compacts the lists. Scenes own the root
 * objects, and one scene is kept active to receive new ones.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cxxabi.h>
#include <unordered_set>

#include "engine/BetweenFrames.h"
#include "engine/Component.h"
#include "engine/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RenderBackend.h"
#include "engine/Scene.h"
#include "engine/WorldRendering.h"

namespace engine
{

namespace detail
{
// Gives out a new index at each call, from 0 up; the atomic counter keeps two threads from getting
// the same one.
size_t NextLocalSlot()
{
    static std::atomic<size_t> next{0};
    return next++;
}
} // namespace detail

namespace
{
// Engines nest: each remembers the one that was current when it was made and puts it back when it
// goes, so they must be destroyed in the reverse order of their making.
Engine* g_current = nullptr;

// An exception ends at the step that threw it: it is logged under `what`, and the caller goes on
// with its next step.
template <typename Fn>
void Safely(const char* what, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (...)
    {
        Engine::LogException(std::current_exception(), what);
    }
}

// One pass over a tick list in registration order, up to the components registered before
// it began; an entry put before the one visited moves it on, and the pass finds its place
// again by serial.
template <typename List, typename Visit>
void PassOver(List& list, uint64_t passLimit, Visit&& visit)
{
    for (size_t i = 0; i < list.items.size();)
    {
        // A copy, as the visit may insert into the list and move its storage.
        const auto entry = list.items[i];
        if (entry.serial >= passLimit)
            break;
        const uint64_t inserts = list.inserts;
        visit(entry.component);
        // Say serial 7 is visited at index 1 and its hook inserts serial 5 before it. Then 7 sits
        // at index 2, and After(7) gives 3, so 7 is not visited twice; 5 waits for the next pass.
        i = list.inserts == inserts ? i + 1 : list.After(entry.serial);
    }
}
} // namespace

Engine::Engine()
    : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")), _renderer(std::make_unique<HeadlessBackend>()),
      _prefs(Preferences::InMemory())
{
    // The engine becomes current before its first scene is made, and that scene becomes the active
    // one.
    _previous = g_current;
    g_current = this;
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _activeScene = _scenes.back().get();
}

Engine::~Engine()
{
    // Tear down like an application quit: every live component hears OnDisable and
    // OnDestroy (listeners unsubscribe there), then the objects go.
    for (auto& s : _scenes)
        for (GameObject* root : s->Roots())
            GameObject::Destroy(root);
    for (GameObject* root : _persistent->Roots())
        GameObject::Destroy(root);
    // The flush comes while this engine is still current and its scenes and locals still exist, so
    // the last hooks can use them.
    FlushDestroyed();
    _routines.Clear();
    // Library state goes after the objects that used it, newest first (a later one may
    // hold on to an earlier one).
    _afterUpdate.clear();
    // Slots are emptied in place rather than erased, because _localOrder holds indexes into
    // _locals.
    for (auto it = _localOrder.rbegin(); it != _localOrder.rend(); ++it)
        _locals[*it].reset();
    _locals.clear();
    _scenes.clear();
    _persistent.reset();
    g_current = _previous;
}

Engine* Engine::Current() { return g_current; }

// ---------------------------------------------------------------------------------------
// Frame loop

void Engine::Frame()
{
    const auto now = std::chrono::steady_clock::now();
    double delta = 0.0;
    // The first frame has no earlier clock reading to measure from, so its delta stays 0.
    if (_clockStarted)
        delta = std::chrono::duration<double>(now - _lastFrameClock).count();
    _clockStarted = true;
    _lastFrameClock = now;
    Frame(delta);
}

// The order matters: Start and Update, frame steps, due routines, LateUpdate, end-of-frame
// routines, destruction, drawing. LateUpdate thus sees what the Updates and routines did, and what
// was destroyed during the frame is gone before the picture is made.
void Engine::Frame(double realDelta)
{
    // 0. Between the frames: before the count advances, so what these steps post for the
    //    next frame is delivered in this one (see BetweenFrames).
    if (BetweenFrames* steps = FindLocal<BetweenFrames>())
        steps->Run();

    TimeState& t = _time;
    ++t.frameCount;
    // A negative delta counts as 0. Real time takes the whole step and the other clocks a capped
    // one: with a maximum of 0.1 and a time scale of 0.5, a stall of 2 seconds adds 2 to
    // realtimeSinceStartup, 0.1 to unscaledTime and 0.05 to time.
    const double real = realDelta > 0.0 ? realDelta : 0.0;
    t.realtimeSinceStartup += real;
    t.unscaledDeltaTime = static_cast<float>(std::min<double>(real, t.maximumDeltaTime));
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;

    // A press is judged against the placements a drawn last frame would have shown.
    if (!_input.queue.empty() || _input.pointerHeld || !_input.touches.empty())
        PrepareDraw();
    // From here PrepareDraw returns at once, so the call above has to come first. Clearing
    // _drawPrepared makes RenderFrame prepare again, after this frame's hooks have moved things.
    _inFrame = true;
    _drawPrepared = false;
    _pointer.Route();

    // Components registered during the pass get their first Update next frame. The pass visits
    // only what may need it: active and enabled components not started yet, and those with
    // an Update.
    const uint64_t passLimit = _nextSerial;
    PassOver(_updaters, passLimit, [this](Component* c) {
        if (c == nullptr || !c->Ticking())
            return;
        bool update = true;
        if (!c->_started)
        {
            // Set before the call, so a Start that throws is not run again. Ticking is asked once
            // more afterwards, as Start may have disabled or destroyed its own component.
            c->_started = true;
            Safely("Start", [c] { c->Start(); });
            if (!c->_hasUpdate)
            {
                // It was listed for its Start alone; EnterTickLists will not add it here again
                // once it has started.
                _updaters.Remove(c);
                update = false;
            }
            else
                update = c->Ticking();
        }
        if (update)
        {
            try
            {
                c->Update();
            }
            catch (...)
            {
                LogException(std::current_exception(), "Update");
            }
        }
    });

    for (size_t i = 0; i < _afterUpdate.size(); ++i)
        Safely("frame step", [&] { _afterUpdate[i](); });

    _routines.ResumeDue();

    PassOver(_lateUpdaters, passLimit, [](Component* c) {
        // A component enabled during the Update pass at a place already passed has not started
        // yet; its LateUpdate waits until Start has run next frame.
        if (c != nullptr && c->_started && c->Ticking())
        {
            try
            {
                c->LateUpdate();
            }
            catch (...)
            {
                LogException(std::current_exception(), "LateUpdate");
            }
        }
    });

    _routines.ResumeEndOfFrame();
    FlushDestroyed();
    RenderFrame();
    _inFrame = false;

    // Cleared at the end of the frame rather than at its start, so what is set between two frames
    // is still there for the next one.
    std::fill(std::begin(_input.keyDown), std::end(_input.keyDown), false);
    _input.pressCountAtFrameEnd = _input.pressCount;
    _input.frameText.clear();
    _input.gestureDistance = 0.0f;
    _input.gestureRotation = 0.0f;
}

void Engine::SeedRandom(uint64_t seed)
{
    // Two generators are seeded from one number, so drawing from one does not shift the sequence
    // of the other.
    _random.Seed(seed);
    _presentationRandom.Seed(Random::PresentationSeed(seed));
}

void Engine::RunFrames(int n, double delta)
{
    for (int i = 0; i < n; ++i)
        Frame(delta);
}

bool Engine::RunUntil(int maxFrames, const std::function<bool()>& predicate, double delta)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        // Asked before each frame and once more after the last: a condition that already holds
        // runs no frame, and a limit of 0 still asks once.
        if (predicate())
            return true;
        Frame(delta);
    }
    return predicate();
}

// ---------------------------------------------------------------------------------------
// Component lifecycle

void Engine::ComponentList::Add(Component* c, size_t Component::*slot)
{
    // The component remembers its index, which lets Remove find it without a search.
    c->*slot = items.size();
    items.push_back(c);
}

void Engine::ComponentList::Remove(Component* c, size_t Component::*slot)
{
    const size_t at = c->*slot;
    // NoSlot is the largest size_t and fails the range test, so removing twice does nothing; the
    // comparison keeps another component's entry from being blanked.
    if (at < items.size() && items[at] == c)
    {
        items[at] = nullptr;
        ++dead;
    }
    c->*slot = Component::NoSlot;
}

void Engine::ComponentList::Compact(size_t Component::*slot)
{
    // Both limits must be passed: 65 dead of 100 are compacted (130 > 100), 65 of 200 are not (130
    // <= 200). The cost of moving entries is thus spread over many removals.
    if (dead <= 64 || dead * 2 <= items.size())
        return;
    std::erase(items, nullptr);
    // Erasing shifts the entries, so each remembered index has to be written again.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->*slot = i;
    dead = 0;
}

// The index of the first entry with a greater serial, found by binary search; this needs the list
// sorted by serial, which Add keeps up.
size_t Engine::TickList::After(uint64_t serial) const
{
    return static_cast<size_t>(
        std::upper_bound(items.begin(), items.end(), serial,
                         [](uint64_t value, const Entry& e) { return value < e.serial; }) -
        items.begin());
}

void Engine::TickList::Add(Component* c)
{
    // The usual case, a newly registered component, goes at the end. It moves no other entry, so
    // it is not counted in `inserts`.
    if (items.empty() || items.back().serial < c->_serial)
    {
        items.push_back({c->_serial, c});
        return;
    }
    const auto it = std::lower_bound(items.begin(), items.end(), c->_serial,
                                     [](const Entry& e, uint64_t value) { return e.serial < value; });
    if (it != items.end() && it->serial == c->_serial)
    {
        // Its old entry is still there: back at its place.
        if (it->component == nullptr)
        {
            it->component = c;
            --dead;
        }
        return;
    }
    items.insert(it, {c->_serial, c});
    // Tells a running PassOver that entries have shifted and its index must be looked up again.
    ++inserts;
}

void Engine::TickList::Remove(const Component* c)
{
    const auto it = std::lower_bound(items.begin(), items.end(), c->_serial,
                                     [](const Entry& e, uint64_t value) { return e.serial < value; });
    if (it != items.end() && it->serial == c->_serial && it->component == c)
    {
        // The serial stays in the blank entry, which keeps the list sorted for the searches and
        // lets Add put the component back in its place.
        it->component = nullptr;
        ++dead;
    }
}

// Must not run during a pass: erasing shifts entries without changing `inserts`, so PassOver would
// skip some. FlushDestroyed calls it after the frame's tick passes.
void Engine::TickList::Compact()
{
    if (dead <= 64 || dead * 2 <= items.size())
        return;
    std::erase_if(items, [](const Entry& e) { return e.component == nullptr; });
    dead = 0;
}

void Engine::EnterTickLists(Component* c)
{
    // A component without an Update is listed too until its Start has run, as the Update pass is
    // what calls Start.
    if (!c->_started || c->_hasUpdate)
        _updaters.Add(c);
    if (c->_hasLateUpdate)
        _lateUpdaters.Add(c);
    if (c->_hasPrepareDraw)
        _drawPreparers.Add(c);
}

void Engine::LeaveTickLists(const Component* c)
{
    // Removing from a list that does not hold the component does nothing, so no flags need
    // checking here.
    _updaters.Remove(c);
    _lateUpdaters.Remove(c);
    _drawPreparers.Remove(c);
}

void Engine::RegisterComponent(Component* c)
{
    // Serials grow and are not reused; they fix the tick order and let a pass leave out what was
    // registered after it began.
    c->_serial = _nextSerial++;
    _components.Add(c, &Component::_slot);
    // Inside a build scope waking is put off until EndBuild, so Awake finds the objects built in
    // that scope already in place.
    if (_buildDepth > 0)
        _pendingWake.push_back(c);
    else if (c->_owner->ActiveInHierarchy() && !c->_destroyPending)
        WakeComponent(c);
}

void Engine::WakeComponent(Component* c)
{
    if (c->_awoken || c->_destroyPending)
        return;
    // Set before the call, so nothing that Awake sets off can run Awake a second time.
    c->_awoken = true;
    Safely("Awake", [c] { c->Awake(); });
    // Checked after Awake, which may have disabled or destroyed the component or deactivated its
    // object. If Awake already brought about OnEnable, ActivateComponent sees the flag and
    // returns.
    if (c->_enabled && !c->_destroyPending && c->_owner->ActiveInHierarchy())
        ActivateComponent(c);
}

void Engine::ActivateComponent(Component* c)
{
    if (c->_destroyPending)
        return;
    if (!c->_awoken)
    {
        // Components still waiting for their build scope wake when it closes.
        if (_buildDepth == 0)
            WakeComponent(c);
        return;
    }
    if (!c->_enabled || c->_onEnableCalled)
        return;
    // The flag and the lists are settled before the hook runs, so an OnEnable that disables its
    // own component finds a complete state to undo.
    c->_onEnableCalled = true;
    EnterTickLists(c);
    NotifyActivation(c, true);
    Safely("OnEnable", [c] { c->OnEnable(); });
}

// Calls the observer when the component has at least one watched kind; with no kinds watched the
// mask is 0 and no call is made. It hears of the change before OnEnable or OnDisable runs.
void Engine::NotifyActivation(Component* c, bool enabled)
{
    if ((c->_passKinds & _watchedKinds) != 0)
        _activationObserver(*this, *c, enabled);
}

void Engine::DeactivateComponent(Component* c)
{
    // Routines end with their object's activity, not with the component's enabled flag.
    if (!c->_owner->ActiveInHierarchy() || c->_destroyPending)
        StopAllRoutines(c);
    if (!c->_onEnableCalled)
        return;
    // Cleared before the hook, so an OnDisable that leads back here does not run again.
    c->_onEnableCalled = false;
    LeaveTickLists(c);
    NotifyActivation(c, false);
    Safely("OnDisable", [c] { c->OnDisable(); });
}

void Engine::EndBuild()
{
    assert(_buildDepth > 0);
    // Scopes nest, as when a scene factory loads another scene; the outermost one to close wakes
    // them all.
    if (--_buildDepth > 0)
        return;
    std::vector<Component*> pending;
    // The batch is taken out first, because a hook may open another build scope and fill
    // _pendingWake anew.
    pending.swap(_pendingWake);
    std::vector<std::shared_ptr<const LifeToken>> tokens;
    tokens.reserve(pending.size());
    // Tokens are collected before any hook runs: an Awake may cause a later component in the batch
    // to be freed, and its bare pointer could not tell.
    for (Component* c : pending)
        tokens.push_back(c->Token());
    for (size_t i = 0; i < pending.size(); ++i)
    {
        if (!tokens[i]->alive)
            continue;
        Component* c = pending[i];
        // Components on inactive objects stay asleep here; ActivateComponent wakes them once their
        // object becomes active.
        if (c->_owner->ActiveInHierarchy())
            WakeComponent(c);
    }
}

// ---------------------------------------------------------------------------------------
// Destruction

void Engine::QueueDestroy(GameObject* o)
{
    o->_destroySelf = true;
    o->MarkDestroyPending();
    // The object is marked at once but freed in the flush, so pointers to it hold until then. The
    // token tells the flush whether it has already gone with an ancestor.
    _destroyObjects.push_back({o, o->Token()});
}

void Engine::QueueDestroy(Component* c)
{
    // Ticking turns false at once, even for a pass already under way; OnDisable, OnDestroy and the
    // removal wait for the flush.
    c->_destroyPending = true;
    c->_destroyQueued = true;
    if (c->_liveRoutines != 0)
        _routines.OwnersChanged();
    if (c->_passKinds != 0 && !c->_owner->_children.empty())
        GameObject::HierarchyMoved();
    _destroyComponents.push_back({c, c->Token()});
}

// Takes a component through its last hooks and out of the engine's lists, without freeing it: the
// caller still has to drop the owning pointer.
void Engine::ReleaseComponent(Component* c)
{
    if (c->_onEnableCalled)
    {
        c->_onEnableCalled = false;
        LeaveTickLists(c);
        NotifyActivation(c, false);
        Safely("OnDisable", [c] { c->OnDisable(); });
    }
    StopAllRoutines(c);
    if (c->_awoken)
        Safely("OnDestroy", [c] { c->OnDestroy(); });
    StopAllRoutines(c); // OnDestroy may have started one
    // From here other queued entries for this component count as done, even before its memory is
    // freed.
    c->_token->alive = false;
    _components.Remove(c, &Component::_slot);
    LeaveTickLists(c);
}

void Engine::DestroyTree(GameObject* o)
{
    if (!o->_token->alive)
        return; // went with an ancestor destroyed before it in this flush
    // The size is read anew each time round, so components that a hook adds to the object are
    // released as well.
    for (size_t i = 0; i < o->_components.size(); ++i)
        ReleaseComponent(o->_components[i].get());
    for (size_t i = 0; i < o->_children.size(); ++i)
        DestroyTree(o->_children[i].get());
    // The object itself stays in memory until RemoveDestroyed, so pointers to it in the same batch
    // can still be followed.
    o->_token->alive = false;
}

void Engine::FlushDestroyed()
{
    // Hooks run here may destroy more; keep going until nothing is left. Entries carry their
    // object's token: one queued by a hook may have gone with its parent before its turn.
    while (!_destroyObjects.empty() || !_destroyComponents.empty())
    {
        std::vector<Queued<Component>> comps;
        // Swapping leaves the member empty; what hooks queue meanwhile collects there and is
        // handled in the next round of the outer loop.
        comps.swap(_destroyComponents);
        for (const auto& [c, token] : comps)
        {
            if (!token->alive)
                continue;
            GameObject* owner = c->_owner;
            if (owner->_destroyPending)
                continue; // goes with its object below
            ReleaseComponent(c);
            auto& list = owner->_components;
            // Dropping the pointer frees the component, so it must already have left the engine's
            // lists.
            list.erase(std::remove_if(list.begin(), list.end(), [c = c](const auto& p) { return p.get() == c; }),
                       list.end());
            owner->RefreshPassKinds();
        }

        std::vector<Queued<engine::GameObject>> queued;
        queued.swap(_destroyObjects);
        std::vector<GameObject*> objs;
        objs.reserve(queued.size());
        for (const auto& [o, token] : queued)
            if (token->alive)
            {
                objs.push_back(o);
                DestroyTree(o);
            }
        RemoveDestroyed(objs);
    }

    // Compact the component lists once enough slots are dead.
    _components.Compact(&Component::_slot);
    _updaters.Compact();
    _lateUpdaters.Compact();
    _drawPreparers.Compact();

    // Unloaded scenes go once their objects are gone.
    std::erase_if(_scenes, [this](const std::unique_ptr<Scene>& s) {
        // An unloaded scene stays while it still has roots, as it owns them.
        if (s->_loaded || !s->_roots.empty())
            return false;
        if (_activeScene == s.get())
            _activeScene = nullptr;
        return true;
    });
    if (_activeScene == nullptr)
    {
        if (_scenes.empty())
            _scenes.push_back(std::make_unique<Scene>("Untitled"));
        _activeScene = _scenes.front().get();
    }
}

void Engine::RemoveDestroyed(const std::vector<GameObject*>& objs)
{
    // Each list that holds destroyed objects is compacted once, so destroying many children
    // of one parent costs one pass over its children, not one search per child. Lists go in
    // the order their first destroyed object was queued; an object whose parent is gone too
    // goes with that parent.
    struct Owner
    {
        std::vector<std::unique_ptr<engine::GameObject>>* list;
        std::shared_ptr<const LifeToken> parent; // null for a scene's roots
    };
    std::vector<Owner> owners;
    std::unordered_set<const void*> seen;
    for (GameObject* o : objs)
    {
        GameObject* parent = o->_parent;
        if (parent != nullptr && !parent->_token->alive)
            continue;
        auto& list = o->SiblingList();
        // The list's address identifies it, so the second and later destroyed siblings add
        // nothing.
        if (seen.insert(&list).second)
            owners.push_back({&list, parent ? parent->_token : nullptr});
    }
    // The list lies inside its parent, so the token is asked again right before the list is
    // touched; being shared, it can be read even if the parent is gone.
    for (Owner& owner : owners)
        if (owner.parent == nullptr || owner.parent->alive)
            std::erase_if(*owner.list, [](const std::unique_ptr<engine::GameObject>& p) { return !p->_token->alive; });
}

// ---------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, std::function<void(Scene&)> factory)
{
    // The first registration of a name holds: a second one is a start-up fault, said once,
    // rather than a silent swap of the scene's factory.
    if (_sceneFactories.count(name) != 0)
    {
        Log::Error("Scene '" + name + "' is already registered; the second registration is refused");
        return;
    }
    _sceneFactories.emplace(std::move(name), std::move(factory));
}

bool Engine::HasScene(std::string_view name) const { return _sceneFactories.count(std::string(name)) != 0; }

Scene* Engine::LoadScene(std::string_view name, bool additive)
{
    auto it = _sceneFactories.find(std::string(name));
    if (it == _sceneFactories.end())
    {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    _scenes.push_back(std::make_unique<Scene>(std::string(name)));
    GameObject::HierarchyMoved();
    Scene* scene = _scenes.back().get();
    // Chosen before the old scenes are unloaded, so UnloadScene need not look for a replacement or
    // make an empty scene.
    if (!additive || _activeScene == nullptr || !_activeScene->_loaded)
        _activeScene = scene;
    // The new scene is the last entry, and the loop stops before it. Unloading queues the old
    // objects, which therefore still exist while the factory runs.
    if (!additive)
        for (size_t i = 0; i + 1 < _scenes.size(); ++i)
            if (_scenes[i]->_loaded)
                UnloadScene(_scenes[i].get());
    // Kept and put back afterwards, since a factory may itself load a scene.
    Scene* previousTarget = _buildTarget;
    _buildTarget = scene;
    BeginBuild();
    // If the factory throws, the error is logged and the scene is still returned with whatever was
    // built by then.
    Safely("scene factory", [&] { it->second(*scene); });
    _buildTarget = previousTarget;
    // Components made by the factory wake here, unless an outer build scope is still open.
    EndBuild();
    return scene;
}

void Engine::UnloadScene(Scene* scene)
{
    if (scene == nullptr || scene == _persistent.get() || !scene->_loaded)
        return;
    // Cleared first, which hides the scene from name lookups and LoadedScenes right away; the
    // flush erases it once its roots are gone.
    scene->_loaded = false;
    GameObject::HierarchyMoved();
    for (GameObject* root : scene->Roots())
        GameObject::Destroy(root);
    if (_activeScene == scene)
    {
        _activeScene = nullptr;
        for (auto& s : _scenes)
            if (s->_loaded)
            {
                _activeScene = s.get();
                break;
            }
    }
    if (_activeScene == nullptr)
    {
        // Objects made before the next load still need a home.
        _scenes.push_back(std::make_unique<Scene>("Untitled"));
        _activeScene = _scenes.back().get();
    }
}

Scene* Engine::GetSceneByName(std::string_view name) const
{
    // The persistent scene is tried first, so a loaded scene of the same name would not be found.
    if (name == _persistent->Name())
        return _persistent.get();
    for (const auto& s : _scenes)
        if (s->_loaded && s->Name() == name)
            return s.get();
    return nullptr;
}

void Engine::SetActiveScene(Scene* scene)
{
    if (scene != nullptr && scene->_loaded)
        _activeScene = scene;
}

std::vector<Scene*> Engine::LoadedScenes() const
{
    std::vector<Scene*> out;
    // The persistent scene comes first, and is listed only while it holds objects.
    if (!_persistent->_roots.empty())
        out.push_back(_persistent.get());
    for (const auto& s : _scenes)
        if (s->_loaded)
            out.push_back(s.get());
    return out;
}

void Engine::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr)
        return;
    GameObject* root = object;
    // Ownership hangs on the root, so the whole tree moves even when a child was passed in.
    while (root->_parent != nullptr)
        root = root->_parent;
    if (root->_scene == _persistent.get())
        return;
    // The owning pointer passes from the old list to the persistent scene's; without it there is
    // nothing to move.
    auto owned = root->DetachFromOwner();
    if (!owned)
        return;
    root->SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(owned));
    GameObject::HierarchyMoved();
}

GameObject* Engine::FindObjectByName(std::string_view name) const
{
    for (Scene* s : LoadedScenes())
        for (GameObject* root : s->Roots())
        {
            if (!root->ActiveInHierarchy())
                continue;
            if (root->Name() == name)
                return root;
            std::vector<GameObject*> stack{root};
            while (!stack.empty())
            {
                GameObject* o = stack.back();
                stack.pop_back();
                // Names are compared as children are pushed, last child first, so of two siblings
                // with the same name the later one is returned. Pushing backwards makes the search
                // go down into the first child first. An inactive child is skipped with all below
                // it.
                for (size_t i = o->ChildCount(); i-- > 0;)
                {
                    GameObject* c = o->GetChild(i);
                    if (!c->ActiveInHierarchy() || c->IsDestroyPending())
                        continue;
                    if (c->Name() == name)
                        return c;
                    stack.push_back(c);
                }
            }
        }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Rendering, application

void Engine::SetRenderBackend(std::unique_ptr<RenderBackend> backend)
{
    // Null is ignored, so the engine keeps a backend at all times.
    if (backend)
        _renderer = std::move(backend);
}

void Engine::SetRenderPass(RenderPass pass) { _renderPass = std::move(pass); }

void Engine::RenderTree(GameObject& object, RenderBackend& backend)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyPending())
        return;
    // An object draws before its children, so they come out over it.
    for (size_t i = 0; i < object.Components().size(); ++i)
    {
        Component* c = object.Components()[i].get();
        if (c->IsActiveAndEnabled())
            Safely("OnRender", [&] { c->OnRender(backend); });
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        RenderTree(*object.GetChild(i), backend);
}

void Engine::PrepareDraw()
{
    // Does nothing within a frame, where hooks are still moving things, and works at most once
    // between two frames.
    if (_inFrame || _drawPrepared)
        return;
    RunPrepareDraw();
}

void Engine::RunPrepareDraw()
{
    // Set before the passes, so a hook that asks for PrepareDraw does not start them again.
    _drawPrepared = true;
    // Two passes in registration order; a component enabled meanwhile waits for the next
    // preparation, as one enabled during an Update pass waits for the next frame's.
    const uint64_t passLimit = _nextSerial;
    for (const bool late : {false, true})
        PassOver(_drawPreparers, passLimit, [late](Component* c) {
            if (c == nullptr || !c->Ticking())
                return;
            try
            {
                if (late)
                    c->LatePrepareDraw();
                else
                    c->PrepareDraw();
            }
            catch (...)
            {
                LogException(std::current_exception(), late ? "LatePrepareDraw" : "PrepareDraw");
            }
        });
}

void Engine::RenderFrame()
{
    RenderBackend& r = *_renderer;
    // Skipped for a backend that draws nothing, and when placements were already prepared since
    // the last hooks ran.
    if (r.DrawsFrames() && !_drawPrepared)
        RunPrepareDraw();
    r.BeginFrame(Color(0.08f, 0.08f, 0.1f, 1.0f));
    // A render pass that was set replaces the built-in drawing altogether, and it is called even
    // when the backend does not draw frames.
    if (_renderPass)
    {
        Safely("render pass", [&] { _renderPass(r); });
    }
    else if (r.DrawsFrames())
    {
        WorldRendering::Draw(r);
        for (Scene* s : LoadedScenes())
            for (GameObject* root : s->Roots())
                RenderTree(*root, r);
    }
    r.EndFrame();
}

bool Engine::SaveScreenshot(const std::filesystem::path& path)
{
    RenderBackend& r = *_renderer;
    // When the last frame was not drawn, the same state is rendered again with drawing asked for;
    // no time passes and no Update runs.
    if (!r.LastFrameDrawn())
    {
        r.DrawNextFrame();
        RenderFrame();
    }
    return r.SaveScreenshot(path);
}

template <typename Fn>
void Engine::ForEachLiveComponent(Fn&& fn)
{
    const std::vector<Component*>& all = _components.items;
    // Fixed before the first call, so components registered by a hook are left out of this round;
    // those removed meanwhile leave a null entry.
    const size_t count = all.size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = all[i];
        if (c != nullptr && c->_awoken && !c->_destroyPending)
            Safely("application hook", [&] { fn(c); });
    }
}

void Engine::SetApplicationPaused(bool paused)
{
    ForEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool hasFocus)
{
    ForEachLiveComponent([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Engine::NotifyQuit()
{
    // Set before the hooks, so it already holds while they run.
    _quitting = true;
    ForEachLiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

void Engine::SetPreferences(std::unique_ptr<Preferences> prefs)
{
    if (prefs)
        _prefs = std::move(prefs);
}

void Engine::Guard(const char* what, const std::function<void()>& fn) { Safely(what, fn); }

void Engine::LogException(std::exception_ptr error, std::string_view where)
{
    std::string message;
    try
    {
        // Rethrowing is the way to learn the type behind an exception_ptr; the handlers below then
        // choose the wording.
        std::rethrow_exception(error);
    }
    catch (const NullReferenceException& e)
    {
        message = std::string("NullReferenceException: ") + e.what();
    }
    catch (const std::exception& e)
    {
        int status = 0;
        // The demangled name is allocated with malloc and must be freed; when demangling fails a
        // general name is used, and freeing null does nothing.
        char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        message = std::string(status == 0 && name ? name : "std::exception") + ": " + e.what();
        std::free(name);
    }
    catch (...)
    {
        message = "Exception: unknown";
    }
    Log::Write(LogType::Exception, message, std::string("at ") + std::string(where));
}

} // namespace engine
