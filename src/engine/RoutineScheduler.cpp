#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine
{

namespace detail
{
// Every wait of every routine comes through here: the registration is inlined into it.
[[gnu::flatten]] void SuspendRoutine(RoutineState& state, std::coroutine_handle<> top)
{
    state.top = top;
    if (state.scheduler != nullptr)
        state.scheduler->Suspend(state, top);
}

void CompleteSignalWait(RoutineState& state)
{
    if (state.scheduler != nullptr)
        state.scheduler->CompleteSignal(state);
}

void LogWaitException(std::exception_ptr error) { Engine::LogException(error, "signal filter"); }

} // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear()
{
    for (auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
        for (Waiting& w : *list)
            if (w.root)
                w.root.destroy();
    _waits.clear();
    _endOfFrameWaits.clear();
    _incoming.clear();
}

void RoutineScheduler::Suspend(RoutineState& state, std::coroutine_handle<> /*top*/)
{
    // A routine stopped while it ran is not waited on: Resume ends it when it returns.
    if (state.stopRequested)
        return;
    state.resumeFrame += _time.frameCount;
    if (state.wait == WaitKind::GameSeconds)
        state.deadline += _time.time;
    else if (state.wait == WaitKind::RealSeconds)
        state.deadline += _time.unscaledTime;
    const Waiting w{Routine::Handle::from_address(state.root.address()), &state, state.owner, state.resumeFrame,
                    state.wait};
    std::vector<Waiting>& list = ListFor(state.wait);
    (&list == _stepping ? _incoming : list).push_back(w);
}

void RoutineScheduler::CompleteSignal(RoutineState& state)
{
    state.signaled = true;
    state.signalStep = _step;
}

// Inlined into the steps: it runs once per resume. What follows an ended or stopped
// routine is out of line.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(Routine::Handle root, RoutineState* s)
{
    if (s->owner != nullptr && s->owner->_destroyPending) [[unlikely]]
    {
        Kill(root, s);
        return;
    }
    s->outer = _innermost;
    _innermost = s;
    if (s->wait == WaitKind::Until)
        s->predicate = nullptr;
    s->wait = WaitKind::None;
    s->signaled = false;
    s->top.resume();
    _innermost = s->outer;
    if (s->done || s->stopRequested) [[unlikely]]
        Finish(root, s);
}

void RoutineScheduler::Finish(Routine::Handle root, RoutineState* s)
{
    if (s->done)
    {
        if (root.promise().exception)
            Engine::LogException(root.promise().exception, "routine");
        if (s->owner != nullptr)
            --s->owner->_liveRoutines;
        root.destroy();
    }
    else
    {
        Kill(root, s); // stopped while it ran: it suspended without registering its wait
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    RoutineState& s = h.promise().own;
    s.owner = owner;
    s.scheduler = this;
    s.id = _nextId++;
    s.root = h;
    s.top = h;
    const RoutineHandle handle{s.id};
    if (owner != nullptr)
        ++owner->_liveRoutines;
    Resume(h, &s);
    return handle;
}

void RoutineScheduler::Kill(Routine::Handle root, const RoutineState* state)
{
    if (state->owner != nullptr && state->owner->_liveRoutines > 0)
        --state->owner->_liveRoutines;
    root.destroy();
}

bool RoutineScheduler::IsDue(const RoutineState& s) const
{
    if (_time.frameCount < s.resumeFrame)
        return false;
    switch (s.wait)
    {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return _time.time >= s.deadline;
    case WaitKind::RealSeconds: return _time.unscaledTime >= s.deadline;
    case WaitKind::Until:
    {
        bool ready = true;
        Engine::Guard("WaitUntil", [&] { ready = !s.predicate || s.predicate(); });
        return ready;
    }
    case WaitKind::Signal: return s.signaled && s.signalStep < _step;
    case WaitKind::EndOfFrame: return true;
    case WaitKind::None: return true;
    }
    return true;
}

bool RoutineScheduler::TimeDue(const RoutineState& s, double& key) const
{
    double now = 0.0;
    double advance = 0.0;
    if (s.wait == WaitKind::GameSeconds)
    {
        now = _time.time;
        advance = _time.deltaTime;
    }
    else
    {
        now = _time.unscaledTime;
        advance = _time.unscaledDeltaTime;
    }
    if (_time.frameCount < s.resumeFrame || now < s.deadline)
        return false;
    // Where in this frame's advance the deadline fell: 0 at (or before) its start.
    key = advance > 0.0 ? std::max(0.0, 1.0 - (now - s.deadline) / advance) : 0.0;
    return true;
}

void RoutineScheduler::ResumeDue(std::vector<Waiting>& list, bool endOfFrame)
{
    // Waits registered while this step runs wait for a later step. One pass in the order of
    // registration resumes the frame waits, predicates, signals and the time waits whose
    // deadline was reached by the frame's start (judged when their turn comes, so an earlier
    // resume may make a predicate hold); the time waits that fell due during the frame
    // follow, in deadline order.
    std::vector<Due> late;
    late.swap(_due);
    std::vector<Waiting>* const outer = std::exchange(_stepping, &list);
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        const Waiting& entry = list[i];
        if (!entry.root)
            continue;
        if (entry.owner != nullptr && entry.owner->_destroyPending)
            continue; // skipped this frame; stopped when its object goes
        if (!endOfFrame)
        {
            if (_time.frameCount < entry.resumeFrame)
                continue;
            const WaitKind kind = entry.kind;
            if (kind == WaitKind::GameSeconds || kind == WaitKind::RealSeconds)
            {
                double key = 0.0;
                if (!TimeDue(*entry.state, key))
                    continue;
                if (key > 0.0)
                {
                    late.push_back({key, i});
                    continue;
                }
            }
            else if (kind != WaitKind::NextFrame && !IsDue(*entry.state))
            {
                continue; // a frame wait is due once its frame came; the rest ask the routine
            }
        }
        // Read again: a predicate may have stopped this one.
        const Routine::Handle root = list[i].root;
        if (!root)
            continue;
        RoutineState* const state = list[i].state;
        list[i].root = {};
        Resume(root, state);
    }
    if (late.size() > 1)
        std::stable_sort(late.begin(), late.end(), [](const Due& a, const Due& b) { return a.key < b.key; });
    for (const Due& d : late)
    {
        Waiting& w = list[d.index];
        if (!w.root || (w.owner != nullptr && w.owner->_destroyPending))
            continue; // stopped, or its object destroyed, by a routine resumed before it
        const Routine::Handle root = w.root;
        w.root = {};
        Resume(root, w.state);
    }
    late.clear();
    _due.swap(late);
    std::erase_if(list, [](const Waiting& w) { return !w.root; });
    if (list.empty())
        list.swap(_incoming);
    else
        list.insert(list.end(), _incoming.begin(), _incoming.end());
    _incoming.clear();
    _stepping = outer;
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle)
{
    if (!handle)
        return;
    for (RoutineState* r = _innermost; r != nullptr; r = r->outer)
        if (r->id == handle.id && r->owner == owner)
        {
            r->stopRequested = true;
            return;
        }
    for (auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
        for (Waiting& w : *list)
            if (w.root && w.state->id == handle.id && w.state->owner == owner)
            {
                const Routine::Handle root = std::exchange(w.root, {});
                Kill(root, w.state);
                return;
            }
}

void RoutineScheduler::StopAll(Component* owner)
{
    if (owner == nullptr || owner->_liveRoutines == 0)
        return;
    // Every routine of the owner on the stack, not only the innermost one: a routine that
    // started another which deactivates the first one's object must stop too.
    for (RoutineState* r = _innermost; r != nullptr; r = r->outer)
        if (r->owner == owner)
            r->stopRequested = true;
    for (auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
        for (Waiting& w : *list)
            if (w.root && w.state->owner == owner)
            {
                const Routine::Handle root = std::exchange(w.root, {});
                Kill(root, w.state);
            }
}

bool RoutineScheduler::RunningStopRequested() const
{
    return _innermost != nullptr && _innermost->stopRequested;
}

size_t RoutineScheduler::Count() const
{
    size_t n = 0;
    for (const auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
        for (const Waiting& w : *list)
            if (w.root)
                ++n;
    return n;
}

} // namespace engine
