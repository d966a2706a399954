#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine
{

namespace detail
{
void SuspendRoutine(RoutineState& state, std::coroutine_handle<> top)
{
    state.top = top;
    if (Engine* e = Engine::Current())
        e->Routines().Suspend(state, top);
}

double GameTimeNow() { return Time::GameTime(); }
double RealTimeNow() { return Time::RealtimeSinceStartup(); }
int64_t FrameNow() { return Time::FrameCount(); }
} // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear()
{
    for (auto* list : {&_waits, &_endOfFrameWaits})
        for (Waiting& w : *list)
            if (w.root)
                w.root.destroy();
    _waits.clear();
    _endOfFrameWaits.clear();
}

void RoutineScheduler::Suspend(RoutineState& state, std::coroutine_handle<> /*top*/)
{
    Waiting w{Routine::Handle::from_address(state.root.address()), &state};
    if (state.wait == WaitKind::EndOfFrame)
        _endOfFrameWaits.push_back(w);
    else
        _waits.push_back(w);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    RoutineState& s = h.promise().own;
    s.owner = owner;
    s.id = _nextId++;
    s.root = h;
    s.top = h;
    const RoutineHandle handle{s.id};
    if (owner != nullptr)
        ++owner->_liveRoutines;
    Resume(Waiting{h, &s});
    return handle;
}

void RoutineScheduler::Resume(Waiting w)
{
    RoutineState* s = w.state;
    if (s->owner != nullptr && s->owner->_destroyPending)
    {
        Kill(w);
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
            Engine::LogException(w.root.promise().exception, "routine");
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
        Kill(w);
    }
}

void RoutineScheduler::Kill(Waiting w)
{
    if (w.state->owner != nullptr && w.state->owner->_liveRoutines > 0)
        --w.state->owner->_liveRoutines;
    w.root.destroy();
}

bool RoutineScheduler::IsDue(const RoutineState& s) const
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
        Engine::Guard("WaitUntil", [&] { ready = !s.predicate || s.predicate(); });
        return ready;
    }
    case WaitKind::EndOfFrame: return true;
    case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::ResumeDue(std::vector<Waiting>& list, bool endOfFrame)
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

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle)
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
                Kill(dead);
                return;
            }
}

void RoutineScheduler::StopAll(Component* owner)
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
                Kill(dead);
            }
}

size_t RoutineScheduler::Count() const
{
    size_t n = 0;
    for (const auto* list : {&_waits, &_endOfFrameWaits})
        for (const Waiting& w : *list)
            if (w.root)
                ++n;
    return n;
}

} // namespace engine
