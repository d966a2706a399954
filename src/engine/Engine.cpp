#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cxxabi.h>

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

namespace
{
Engine* g_current = nullptr;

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
} // namespace

namespace detail
{
void SuspendRoutine(RoutineState& state, std::coroutine_handle<> top)
{
    state.top = top;
    Engine* e = Engine::Current();
    if (e == nullptr)
        return;
    Engine::Waiting w{Routine::Handle::from_address(state.root.address()), &state};
    if (state.wait == WaitKind::EndOfFrame)
        e->_endOfFrameWaits.push_back(w);
    else
        e->_waits.push_back(w);
}

double GameTimeNow() { return Time::GameTime(); }
double RealTimeNow() { return Time::RealtimeSinceStartup(); }
int64_t FrameNow() { return Time::FrameCount(); }
} // namespace detail

Engine::Engine()
    : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")), _renderer(std::make_unique<HeadlessBackend>()),
      _prefs(Preferences::InMemory())
{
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
    FlushDestroyed();
    for (auto* list : {&_waits, &_endOfFrameWaits})
        for (Waiting& w : *list)
            if (w.root)
                w.root.destroy();
    _waits.clear();
    _endOfFrameWaits.clear();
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
    if (_clockStarted)
        delta = std::chrono::duration<double>(now - _lastFrameClock).count();
    _clockStarted = true;
    _lastFrameClock = now;
    Frame(delta);
}

void Engine::Frame(double realDelta)
{
    TimeState& t = _time;
    ++t.frameCount;
    const double real = realDelta > 0.0 ? realDelta : 0.0;
    t.realtimeSinceStartup += real;
    t.unscaledDeltaTime = static_cast<float>(std::min<double>(real, t.maximumDeltaTime));
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;

    RouteInput();

    // Components added during the pass get their first Update next frame.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = _components[i];
        if (c == nullptr || !c->IsActiveAndEnabled())
            continue;
        if (!c->_started)
        {
            c->_started = true;
            Safely("Start", [c] { c->Start(); });
            if (!c->IsActiveAndEnabled())
                continue;
        }
        try
        {
            c->Update();
        }
        catch (...)
        {
            LogException(std::current_exception(), "Update");
        }
    }

    ResumeDue(_waits, false);

    const size_t lateCount = _components.size();
    for (size_t i = 0; i < lateCount; ++i)
    {
        Component* c = _components[i];
        if (c == nullptr || !c->_started || !c->IsActiveAndEnabled())
            continue;
        try
        {
            c->LateUpdate();
        }
        catch (...)
        {
            LogException(std::current_exception(), "LateUpdate");
        }
    }

    ResumeDue(_endOfFrameWaits, true);
    FlushDestroyed();
    RenderFrame();

    std::fill(std::begin(_input.keyDown), std::end(_input.keyDown), false);
    _input.pressCountAtFrameEnd = _input.pressCount;
    _input.frameText.clear();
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
        if (predicate())
            return true;
        Frame(delta);
    }
    return predicate();
}

// ---------------------------------------------------------------------------------------
// Component lifecycle

void Engine::RegisterComponent(Component* c)
{
    c->_slot = _components.size();
    _components.push_back(c);
    if (_buildDepth > 0)
        _pendingWake.push_back(c);
    else if (c->_owner->ActiveInHierarchy() && !c->_destroyPending)
        WakeComponent(c);
}

void Engine::WakeComponent(Component* c)
{
    if (c->_awoken || c->_destroyPending)
        return;
    c->_awoken = true;
    Safely("Awake", [c] { c->Awake(); });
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
    c->_onEnableCalled = true;
    Safely("OnEnable", [c] { c->OnEnable(); });
}

void Engine::DeactivateComponent(Component* c)
{
    // Routines end with their object's activity, not with the component's enabled flag.
    if (!c->_owner->ActiveInHierarchy() || c->_destroyPending)
        StopAllRoutines(c);
    if (!c->_onEnableCalled)
        return;
    c->_onEnableCalled = false;
    Safely("OnDisable", [c] { c->OnDisable(); });
}

void Engine::EndBuild()
{
    assert(_buildDepth > 0);
    if (--_buildDepth > 0)
        return;
    std::vector<Component*> pending;
    pending.swap(_pendingWake);
    std::vector<std::shared_ptr<const LifeToken>> tokens;
    tokens.reserve(pending.size());
    for (Component* c : pending)
        tokens.push_back(c->Token());
    for (size_t i = 0; i < pending.size(); ++i)
    {
        if (!tokens[i]->alive)
            continue;
        Component* c = pending[i];
        if (c->_owner->ActiveInHierarchy())
            WakeComponent(c);
    }
}

// ---------------------------------------------------------------------------------------
// Destruction

void Engine::QueueDestroy(GameObject* o)
{
    o->MarkDestroyPending();
    _destroyObjects.push_back(o);
}

void Engine::QueueDestroy(Component* c)
{
    c->_destroyPending = true;
    _destroyComponents.push_back(c);
}

void Engine::ReleaseComponent(Component* c)
{
    if (c->_onEnableCalled)
    {
        c->_onEnableCalled = false;
        Safely("OnDisable", [c] { c->OnDisable(); });
    }
    StopAllRoutines(c);
    if (c->_awoken)
        Safely("OnDestroy", [c] { c->OnDestroy(); });
    StopAllRoutines(c); // OnDestroy may have started one
    c->_token->alive = false;
    if (c->_slot < _components.size() && _components[c->_slot] == c)
    {
        _components[c->_slot] = nullptr;
        ++_deadComponentSlots;
    }
}

void Engine::DestroyTree(GameObject* o)
{
    for (size_t i = 0; i < o->_components.size(); ++i)
        ReleaseComponent(o->_components[i].get());
    for (size_t i = 0; i < o->_children.size(); ++i)
        DestroyTree(o->_children[i].get());
    o->_token->alive = false;
}

void Engine::FlushDestroyed()
{
    // Hooks run here may destroy more; keep going until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty())
    {
        std::vector<Component*> comps;
        comps.swap(_destroyComponents);
        std::vector<std::shared_ptr<const LifeToken>> compTokens;
        for (Component* c : comps)
            compTokens.push_back(c->Token());
        for (size_t i = 0; i < comps.size(); ++i)
        {
            if (!compTokens[i]->alive)
                continue;
            Component* c = comps[i];
            GameObject* owner = c->_owner;
            if (owner->_destroyPending)
                continue; // goes with its object below
            ReleaseComponent(c);
            auto& list = owner->_components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }

        std::vector<GameObject*> objs;
        objs.swap(_destroyObjects);
        std::vector<std::shared_ptr<const LifeToken>> objTokens;
        for (GameObject* o : objs)
            objTokens.push_back(o->Token());
        for (size_t i = 0; i < objs.size(); ++i)
        {
            if (!objTokens[i]->alive)
                continue;
            GameObject* o = objs[i];
            DestroyTree(o);
            auto owned = o->DetachFromOwner();
            owned.reset();
        }
    }

    // Compact the component list once enough slots are dead.
    if (_deadComponentSlots > 64 && _deadComponentSlots * 2 > _components.size())
    {
        std::erase(_components, nullptr);
        for (size_t i = 0; i < _components.size(); ++i)
            _components[i]->_slot = i;
        _deadComponentSlots = 0;
    }

    // Unloaded scenes go once their objects are gone.
    std::erase_if(_scenes, [this](const std::unique_ptr<Scene>& s) {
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

// ---------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, std::function<void(Scene&)> factory)
{
    _sceneFactories[std::move(name)] = std::move(factory);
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
    Scene* scene = _scenes.back().get();
    if (!additive || _activeScene == nullptr || !_activeScene->_loaded)
        _activeScene = scene;
    if (!additive)
        for (size_t i = 0; i + 1 < _scenes.size(); ++i)
            if (_scenes[i]->_loaded)
                UnloadScene(_scenes[i].get());
    Scene* previousTarget = _buildTarget;
    _buildTarget = scene;
    BeginBuild();
    Safely("scene factory", [&] { it->second(*scene); });
    _buildTarget = previousTarget;
    EndBuild();
    return scene;
}

void Engine::UnloadScene(Scene* scene)
{
    if (scene == nullptr || scene == _persistent.get() || !scene->_loaded)
        return;
    scene->_loaded = false;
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
    while (root->_parent != nullptr)
        root = root->_parent;
    if (root->_scene == _persistent.get())
        return;
    auto owned = root->DetachFromOwner();
    if (!owned)
        return;
    root->SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(owned));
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
// Routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    RoutineState& s = h.promise().own;
    s.owner = owner;
    s.id = _nextRoutineId++;
    s.root = h;
    s.top = h;
    const RoutineHandle handle{s.id};
    if (owner != nullptr)
        ++owner->_liveRoutines;
    Resume(Waiting{h, &s});
    return handle;
}

void Engine::Resume(Waiting w)
{
    RoutineState* s = w.state;
    if (s->owner != nullptr && s->owner->_destroyPending)
    {
        KillRoutine(w);
        return;
    }
    const Waiting saved = _running;
    _running = w;
    s->running = true;
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->top.resume();
    s->running = false;
    _running = saved;
    if (s->done)
    {
        if (w.root.promise().exception)
            LogException(w.root.promise().exception, "routine");
        if (s->owner != nullptr)
            --s->owner->_liveRoutines;
        w.root.destroy();
    }
    else if (s->stopRequested)
    {
        // The routine stopped itself while running: it re-registered its wait; unhook it.
        for (auto* list : {&_waits, &_endOfFrameWaits})
            for (Waiting& other : *list)
                if (other.state == s)
                    other.root = {};
        KillRoutine(w);
    }
}

void Engine::KillRoutine(Waiting w)
{
    if (w.state->owner != nullptr && w.state->owner->_liveRoutines > 0)
        --w.state->owner->_liveRoutines;
    w.root.destroy();
}

bool Engine::IsDue(const RoutineState& s) const
{
    if (_time.frameCount < s.resumeFrame)
        return false;
    switch (s.wait)
    {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return _time.time >= s.deadline;
    case WaitKind::RealSeconds: return _time.realtimeSinceStartup >= s.deadline;
    case WaitKind::Until:
    {
        bool ready = true;
        Safely("WaitUntil", [&] { ready = !s.predicate || s.predicate(); });
        return ready;
    }
    case WaitKind::EndOfFrame: return true;
    case WaitKind::None: return true;
    }
    return true;
}

void Engine::ResumeDue(std::vector<Waiting>& list, bool endOfFrame)
{
    // Waits registered while this step runs wait for a later step.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        Waiting w = list[i];
        if (!w.root)
            continue;
        if (w.state->owner != nullptr && w.state->owner->_destroyPending)
            continue; // skipped this frame; stopped when its object goes
        if (!endOfFrame && !IsDue(*w.state))
            continue;
        list[i].root = {};
        Resume(w);
    }
    std::erase_if(list, [](const Waiting& w) { return !w.root; });
}

void Engine::StopRoutine(Component* owner, RoutineHandle handle)
{
    if (!handle)
        return;
    if (_running.root && _running.state->id == handle.id)
    {
        _running.state->stopRequested = true;
        return;
    }
    for (auto* list : {&_waits, &_endOfFrameWaits})
        for (Waiting& w : *list)
            if (w.root && w.state->id == handle.id && w.state->owner == owner)
            {
                Waiting dead = w;
                w.root = {};
                KillRoutine(dead);
                return;
            }
}

void Engine::StopAllRoutines(Component* owner)
{
    if (owner == nullptr || owner->_liveRoutines == 0)
        return;
    if (_running.root && _running.state->owner == owner)
        _running.state->stopRequested = true;
    for (auto* list : {&_waits, &_endOfFrameWaits})
        for (Waiting& w : *list)
            if (w.root && w.state->owner == owner)
            {
                Waiting dead = w;
                w.root = {};
                KillRoutine(dead);
            }
}

size_t Engine::RunningRoutineCount() const
{
    size_t n = 0;
    for (const auto* list : {&_waits, &_endOfFrameWaits})
        for (const Waiting& w : *list)
            if (w.root)
                ++n;
    return n;
}

// ---------------------------------------------------------------------------------------
// Input, rendering, application

void Engine::RouteInput()
{
    InputState& in = _input;
    if (in.queue.empty())
        return;
    std::vector<InputEvent> events;
    events.swap(in.queue);

    auto alive = [](const std::shared_ptr<const LifeToken>& t) { return t && t->alive; };
    // Sends an event to `target` and up its parents, to the first handler that takes it.
    auto dispatch = [](GameObject* target, auto&& call) -> GameObject* {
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
                    Safely("pointer handler", [&] { taken = call(*h); });
                    if (taken)
                        return o;
                }
            }
        }
        return nullptr;
    };
    auto raycast = [](Vector2 p) { return Input::Raycast(p); }; // the UI first, then world colliders

    for (InputEvent& ev : events)
    {
        switch (ev.kind)
        {
        case InputEvent::Kind::KeyDown:
            in.keyDown[static_cast<int>(ev.key)] = true;
            in.keyHeld[static_cast<int>(ev.key)] = true;
            break;
        case InputEvent::Kind::KeyUp: in.keyHeld[static_cast<int>(ev.key)] = false; break;
        case InputEvent::Kind::Text: in.frameText += ev.text; break;
        case InputEvent::Kind::PointerDown:
        {
            in.pointerPosition = ev.position;
            in.pointerHeld = true;
            in.dragging = false;
            in.pressPosition = ev.position;
            in.lastPosition = ev.position;
            in.dragTarget = nullptr;
            in.dragToken.reset();
            in.pressTarget = nullptr;
            in.pressToken.reset();
            ++in.pressCount;
            in.lastPressTarget = nullptr;
            if (in.locked)
                break;
            GameObject* hit = raycast(ev.position);
            in.lastPressTarget = hit;
            if (hit == nullptr)
                break;
            in.pressTarget = hit;
            in.pressToken = hit->Token();
            PointerEvent pe{ev.position, ev.position, {}, hit};
            dispatch(hit, [&](PointerHandler& h) { return h.OnPointerDown(pe); });
            break;
        }
        case InputEvent::Kind::PointerMove:
        {
            const Vector2 delta = ev.position - in.lastPosition;
            in.lastPosition = ev.position;
            in.pointerPosition = ev.position;
            if (!in.pointerHeld || in.locked || !alive(in.pressToken))
                break;
            PointerEvent pe{ev.position, in.pressPosition, delta, in.pressTarget};
            if (!in.dragging && Vector2::Distance(ev.position, in.pressPosition) > in.dragThreshold)
            {
                in.dragging = true;
                if (GameObject* t = dispatch(in.pressTarget, [&](PointerHandler& h) { return h.OnBeginDrag(pe); }))
                {
                    in.dragTarget = t;
                    in.dragToken = t->Token();
                }
            }
            if (in.dragging && alive(in.dragToken))
                dispatch(in.dragTarget, [&](PointerHandler& h) { return h.OnDrag(pe); });
            break;
        }
        case InputEvent::Kind::PointerUp:
        {
            in.pointerPosition = ev.position;
            in.pointerHeld = false;
            if (in.locked || !alive(in.pressToken))
            {
                in.dragging = false;
                break;
            }
            PointerEvent pe{ev.position, in.pressPosition, ev.position - in.lastPosition, in.pressTarget};
            GameObject* press = in.pressTarget;
            dispatch(press, [&](PointerHandler& h) { return h.OnPointerUp(pe); });
            if (in.dragging)
            {
                if (alive(in.dragToken))
                    dispatch(in.dragTarget, [&](PointerHandler& h) { return h.OnEndDrag(pe); });
            }
            else if (alive(in.pressToken))
            {
                // A click needs the release over the pressed object (or inside it).
                GameObject* hit = raycast(ev.position);
                if (hit != nullptr && (hit == press || hit->IsChildOf(press) || press->IsChildOf(hit)))
                    dispatch(press, [&](PointerHandler& h) { return h.OnPointerClick(pe); });
            }
            in.dragging = false;
            in.pressTarget = nullptr;
            in.pressToken.reset();
            in.dragTarget = nullptr;
            in.dragToken.reset();
            break;
        }
        }
    }
}

void Engine::SetRenderBackend(std::unique_ptr<RenderBackend> backend)
{
    if (backend)
        _renderer = std::move(backend);
}

void Engine::SetRenderPass(RenderPass pass) { _renderPass = std::move(pass); }

void Engine::RenderTree(GameObject& object, RenderBackend& backend)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyPending())
        return;
    for (size_t i = 0; i < object.Components().size(); ++i)
    {
        Component* c = object.Components()[i].get();
        if (c->IsActiveAndEnabled())
            Safely("OnRender", [&] { c->OnRender(backend); });
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        RenderTree(*object.GetChild(i), backend);
}

void Engine::RenderFrame()
{
    RenderBackend& r = *_renderer;
    r.BeginFrame(Color(0.08f, 0.08f, 0.1f, 1.0f));
    if (_renderPass)
    {
        Safely("render pass", [&] { _renderPass(r); });
    }
    else
    {
        WorldRendering::Draw(r);
        for (Scene* s : LoadedScenes())
            for (GameObject* root : s->Roots())
                RenderTree(*root, r);
    }
    r.EndFrame();
}

template <typename Fn>
void Engine::ForEachLiveComponent(Fn&& fn)
{
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = _components[i];
        if (c != nullptr && c->_awoken && !c->_destroyPending)
            Safely("application hook", [&] { fn(c); });
    }
}

void Engine::SetApplicationPaused(bool paused)
{
    ForEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyQuit()
{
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
        std::rethrow_exception(error);
    }
    catch (const NullReferenceException& e)
    {
        message = std::string("NullReferenceException: ") + e.what();
    }
    catch (const std::exception& e)
    {
        int status = 0;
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
