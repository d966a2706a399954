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

void detail::RoutineWaitList::GrowAndPush(RoutineState* state, int64_t resumeFrame, WaitKind kind)
{
    const size_t capacity = _capacity == 0 ? 64 : _capacity * 2;
    auto items = std::make_unique<RoutineWait[]>(capacity);
    std::copy(Begin(), End(), items.get());
    _items = std::move(items);
    _capacity = capacity;
    Push(state, resumeFrame, kind);
}

void detail::RoutineWaitList::Compact()
{
    RoutineWait* out = Begin();
    for (const RoutineWait* w = Begin(); w != End(); ++w)
        if (w->state != nullptr)
            *out++ = *w;
    _size = static_cast<size_t>(out - Begin());
}

void detail::RoutineWaitList::Append(const RoutineWaitList& other)
{
    for (const RoutineWait* w = other.Begin(); w != other.End(); ++w)
        Push(w->state, w->ResumeFrame(), w->Kind());
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear()
{
    for (auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
    {
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (w->state != nullptr)
                RootOf(w->state).destroy();
        list->Clear();
    }
}

void RoutineScheduler::Suspend(RoutineState& state, std::coroutine_handle<> /*top*/)
{
    // A routine stopped while it ran is not waited on: Resume ends it when it returns.
    if (state.stopRequested) [[unlikely]]
        return;
    state.resumeFrame += _time.frameCount;
    if (state.wait == WaitKind::GameSeconds)
        state.deadline += _time.time;
    else if (state.wait == WaitKind::RealSeconds)
        state.deadline += _time.unscaledTime;
    WaitList& list = ListFor(state.wait);
    (&list == _stepping ? _incoming : list).Push(&state, state.resumeFrame, state.wait);
}

void RoutineScheduler::CompleteSignal(RoutineState& state)
{
    state.signaled = true;
    state.signalStep = _step;
}

// Inlined into the steps: it runs once per resume. What follows an ended or stopped
// routine is out of line. The wait kind and the signal mark are left as they were: every
// wait arms its own before it registers.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(RoutineState* s)
{
    s->outer = _innermost;
    _innermost = s;
    s->top.resume();
    _innermost = s->outer;
    if (s->done || s->stopRequested) [[unlikely]]
        Finish(s);
}

[[gnu::always_inline]] inline void RoutineScheduler::ResumeChecked(RoutineState* s)
{
    if (s->owner != nullptr && s->owner->_destroyPending) [[unlikely]]
    {
        Kill(s);
        return;
    }
    Resume(s);
}

void RoutineScheduler::Finish(RoutineState* s)
{
    if (s->done)
    {
        const Routine::Handle root = RootOf(s);
        if (root.promise().exception)
            Engine::LogException(root.promise().exception, "routine");
        if (s->owner != nullptr)
            --s->owner->_liveRoutines;
        root.destroy();
    }
    else
    {
        Kill(s); // stopped while it ran: it suspended without registering its wait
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
    s.frameSink = &_frameSink;
    s.id = _nextId++;
    s.root = h;
    s.top = h;
    const RoutineHandle handle{s.id};
    if (owner != nullptr)
        ++owner->_liveRoutines;
    ResumeChecked(&s);
    return handle;
}

void RoutineScheduler::Kill(const RoutineState* state)
{
    if (state->owner != nullptr && state->owner->_liveRoutines > 0)
        --state->owner->_liveRoutines;
    RootOf(state).destroy();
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

void RoutineScheduler::ResumeDue()
{
    ++_step;
    ResumeDue<false>(_waits);
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeDue<true>(_endOfFrameWaits); }

template <bool EndOfFrameStep>
void RoutineScheduler::ResumeDue(WaitList& list)
{
    // Waits registered while this step runs wait for a later step. One pass in the order of
    // registration resumes the frame waits, predicates, signals and the time waits whose
    // deadline was reached by the frame's start (judged when their turn comes, so an earlier
    // resume may make a predicate hold); the time waits that fell due during the frame
    // follow, in deadline order.
    std::vector<Due> late;
    late.swap(_due);
    WaitList* const outer = std::exchange(_stepping, &list);
    WaitList* const outerFrameList = std::exchange(_frameSink.list, &list == &_waits ? &_incoming : &_waits);
    // The list neither grows nor moves during the pass: registrations meanwhile go to
    // `_incoming`, and stopping a routine only empties its entry.
    Waiting* const entries = list.Begin();
    const size_t count = list.Size();
    const int64_t frame = _time.frameCount;
    // Entries passed over with their routine still in them: none, and the list is emptied
    // at the end rather than compacted.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i)
    {
        Waiting& entry = entries[i];
        RoutineState* const state = entry.state;
        if (state == nullptr)
            continue;
        if constexpr (!EndOfFrameStep)
            if (frame < entry.ResumeFrame())
            {
                ++kept;
                continue; // not yet: neither the routine nor its owner is read
            }
        // A due wait: its owner's object being destroyed skips it this frame (it is stopped
        // when the object goes), before a predicate or signal of it is asked.
        if (state->owner != nullptr && state->owner->_destroyPending)
        {
            ++kept;
            continue;
        }
        if constexpr (!EndOfFrameStep)
        {
            const WaitKind kind = entry.Kind();
            if (kind != WaitKind::NextFrame)
            {
                if (kind == WaitKind::GameSeconds || kind == WaitKind::RealSeconds)
                {
                    double key = 0.0;
                    if (!TimeDue(*state, key) || key > 0.0)
                    {
                        if (key > 0.0)
                            late.push_back({key, i});
                        ++kept;
                        continue;
                    }
                }
                else
                {
                    // Predicates and signals ask the routine; a predicate may have stopped
                    // this routine or destroyed its object meanwhile.
                    if (!IsDue(*state) || entry.state == nullptr)
                    {
                        ++kept;
                        continue;
                    }
                    entry.state = nullptr;
                    state->predicate = nullptr;
                    ResumeChecked(state);
                    continue;
                }
            }
        }
        entry.state = nullptr;
        Resume(state);
    }
    if (late.size() > 1)
        std::stable_sort(late.begin(), late.end(), [](const Due& a, const Due& b) { return a.key < b.key; });
    for (const Due& d : late)
    {
        Waiting& w = entries[d.index];
        RoutineState* const state = w.state;
        if (state == nullptr || (state->owner != nullptr && state->owner->_destroyPending))
            continue; // stopped, or its object destroyed, by a routine resumed before it
        w.state = nullptr;
        Resume(state);
    }
    late.clear();
    _due.swap(late);
    if (kept == 0)
        list.Clear();
    else
        list.Compact();
    if (list.Empty())
        list.Swap(_incoming);
    else
        list.Append(_incoming);
    _incoming.Clear();
    _stepping = outer;
    _frameSink.list = outerFrameList;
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
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (w->state != nullptr && w->state->id == handle.id && w->state->owner == owner)
            {
                Kill(std::exchange(w->state, nullptr));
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
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (w->state != nullptr && w->state->owner == owner)
                Kill(std::exchange(w->state, nullptr));
}

bool RoutineScheduler::RunningStopRequested() const
{
    return _innermost != nullptr && _innermost->stopRequested;
}

size_t RoutineScheduler::Count() const
{
    size_t n = 0;
    for (const auto* list : {&_waits, &_endOfFrameWaits, &_incoming})
        for (const Waiting* w = list->Begin(); w != list->End(); ++w)
            if (w->state != nullptr)
                ++n;
    return n;
}

} // namespace engine
