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

void detail::RoutineWaitList::GrowAndPush(RoutineState* state, uint64_t key)
{
    const size_t capacity = _capacity == 0 ? 64 : _capacity * 2;
    auto items = std::make_unique<RoutineWait[]>(capacity);
    std::copy(Begin(), End(), items.get());
    _items = std::move(items);
    _capacity = capacity;
    Push(state, key);
}

void detail::RoutineWaitList::Grow(size_t count)
{
    size_t capacity = _capacity == 0 ? 64 : _capacity;
    while (capacity < count)
        capacity *= 2;
    auto items = std::make_unique<RoutineWait[]>(capacity);
    std::copy(Begin(), End(), items.get());
    _items = std::move(items);
    _capacity = capacity;
}

void detail::RoutineWaitList::Compact()
{
    RoutineWait* out = Begin();
    for (const RoutineWait* w = Begin(); w != End(); ++w)
        if (!w->IsGone())
            *out++ = *w;
    _size = static_cast<size_t>(out - Begin());
}

void detail::RoutineWaitList::TakeFrom(RoutineWaitList& other)
{
    if (Empty())
    {
        _items.swap(other._items);
        std::swap(_size, other._size);
        std::swap(_capacity, other._capacity);
    }
    else
    {
        for (const RoutineWait* w = other.Begin(); w != other.End(); ++w)
            Push(w->state, w->key);
    }
    other.Clear();
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear()
{
    for (WaitList* list : Lists())
    {
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (!w->IsGone())
                RootOf(w->state).destroy();
        list->Clear();
    }
    _live = 0;
}

void RoutineScheduler::Suspend(RoutineState& state, std::coroutine_handle<> /*top*/)
{
    // A routine stopped while it ran is not waited on: Resume ends it when it returns.
    if ((state.ending & RoutineState::StopBit) != 0) [[unlikely]]
        return;
    state.resumeFrame += _time.frameCount;
    if (state.wait == WaitKind::GameSeconds)
        state.deadline += _time.time;
    else if (state.wait == WaitKind::RealSeconds)
        state.deadline += _time.unscaledTime;
    WaitList& list = state.wait == WaitKind::EndOfFrame ? _endOfFrameIncoming : _frameSink.list;
    list.Push(&state, Waiting::Key(state.resumeFrame, state.wait));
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
    if (s->ending != 0) [[unlikely]]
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
    if ((s->ending & RoutineState::DoneBit) != 0)
    {
        const Routine::Handle root = RootOf(s);
        if (root.promise().exception)
            Engine::LogException(root.promise().exception, "routine");
        if (s->owner != nullptr)
            --s->owner->_liveRoutines;
        --_live;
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
    // Each routine has at most one wait in the list at a time: room for one more.
    ++_live;
    _frameSink.list.Reserve(++_pendingBound);
    _frameSink.frameKey = Waiting::FrameKey(_time.frameCount);
    ResumeChecked(&s);
    return handle;
}

void RoutineScheduler::Kill(const RoutineState* state)
{
    if (state->owner != nullptr && state->owner->_liveRoutines > 0)
        --state->owner->_liveRoutines;
    --_live;
    RootOf(state).destroy();
}

void RoutineScheduler::RequestStop(RoutineState* state)
{
    state->ending |= RoutineState::StopBit;
    state->frameSink = nullptr;
}

void RoutineScheduler::AskOwner(Waiting& w)
{
    if (w.IsGone())
        return;
    const Component* owner = w.state->owner;
    if (owner != nullptr && owner->_destroyPending)
        w.key |= Waiting::Held;
    else
        w.key &= ~Waiting::Held;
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
        Engine::Guard("WaitUntil", [&] { ready = s.predicate == nullptr || !*s.predicate || (*s.predicate)(); });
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

bool RoutineScheduler::Judge(Waiting& entry, size_t index, uint64_t dueBelow, std::vector<Due>& late,
                             RoutineState* outer)
{
    RoutineState& state = *entry.state;
    const WaitKind kind = entry.Kind();
    _innermost = outer;
    if (kind == WaitKind::GameSeconds || kind == WaitKind::RealSeconds)
    {
        // Due at the frame's start, or later within the frame (resumed after the pass).
        double lateKey = 0.0;
        if (!TimeDue(state, lateKey))
            return false;
        if (lateKey > 0.0)
        {
            late.push_back({lateKey, index});
            return false;
        }
        return true;
    }
    // Predicates and signals ask the routine; a predicate may have stopped this routine or
    // begun destroying its object meanwhile, which holds it back.
    const bool due = IsDue(state);
    if (_dueBelow != dueBelow)
        AskOwner(entry);
    if (!due || entry.key >= Waiting::Held)
        return false;
    state.predicate = nullptr;
    return true;
}

void RoutineScheduler::ResumeDue()
{
    ++_step;
    ResumeDue<false>(_waits, _frameSink.list);
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeDue<true>(_endOfFrameWaits, _endOfFrameIncoming); }

template <bool EndOfFrameStep>
void RoutineScheduler::ResumeDue(WaitList& list, WaitList& incoming)
{
    // What registered since the last step joins the end of the waits kept from it; what
    // registers while this step runs waits in `incoming` for a later step. One pass in the
    // order of registration resumes the frame waits, predicates, signals and the time waits
    // whose deadline was reached by the frame's start (judged when their turn comes, so an
    // earlier resume may make a predicate hold); the time waits that fell due during the
    // frame follow, in deadline order. A wait held back (its owner's object is being
    // destroyed) is never due: its key is above every frame's.
    const int64_t frame = _time.frameCount;
    _frameSink.frameKey = Waiting::FrameKey(frame);
    list.TakeFrom(incoming);
    if constexpr (!EndOfFrameStep)
    {
        // Whatever registers before the next step is a routine alive now or started since.
        _pendingBound = _live;
        incoming.Reserve(_pendingBound);
    }
    // Where owners began or stopped being destroyed since this step last ran, every entry
    // asks its owner this time (and from a change during the pass to its end): otherwise
    // the held mark of each entry stands, and the owners are not read.
    constexpr uint8_t stepBit = EndOfFrameStep ? EndOfFrameStepBit : RoutineStepBit;
    const bool askOwners = (_ownersChanged & stepBit) != 0;
    _ownersChanged = static_cast<uint8_t>(_ownersChanged & ~stepBit);
    std::vector<Due> late;
    late.swap(_due);
    // The list neither grows nor moves during the pass: registrations meanwhile go to
    // `incoming`, and stopping a routine only marks its entry gone.
    Waiting* const entries = list.Begin();
    Waiting* const end = list.End();
    const uint64_t dueBelow = Waiting::FrameKey(frame + 1);
    _dueBelow = askOwners ? 0 : dueBelow;
    // Every resume here returns to this step with the same routines on the stack. While the
    // pass resumes one routine after another, `_innermost` is put back only before other
    // code runs (a predicate, a routine's end) and when the pass is over.
    RoutineState* const outer = _innermost;
    // Entries passed over with their routine still in them: none, and the list is emptied
    // at the end rather than compacted.
    size_t kept = 0;
    for (Waiting* entry = entries; entry != end; ++entry)
    {
        if (entry->key >= _dueBelow) [[unlikely]]
        {
            if (_dueBelow != dueBelow)
                AskOwner(*entry);
            const uint64_t key = entry->key;
            if (key == Waiting::Gone)
                continue;
            if (key >= Waiting::Held || (key & ~Waiting::Asks) >= dueBelow)
            {
                ++kept;
                continue; // held back or not yet: the routine is not read
            }
            if constexpr (!EndOfFrameStep)
            {
                if (key >= Waiting::Asks &&
                    !Judge(*entry, static_cast<size_t>(entry - entries), dueBelow, late, outer))
                {
                    ++kept;
                    continue;
                }
            }
        }
        RoutineState* const state = entry->state;
        entry->key = Waiting::Gone;
        state->outer = outer;
        _innermost = state;
        state->top.resume();
        if (state->ending != 0) [[unlikely]]
        {
            _innermost = outer;
            Finish(state);
        }
    }
    _innermost = outer;
    if (late.size() > 1)
        std::stable_sort(late.begin(), late.end(), [](const Due& a, const Due& b) { return a.key < b.key; });
    for (const Due& d : late)
    {
        Waiting& w = entries[d.index];
        if (_dueBelow != dueBelow)
            AskOwner(w);
        if (w.key >= Waiting::Held)
            continue; // stopped, or its object being destroyed, by a routine resumed before it
        w.key = Waiting::Gone;
        Resume(w.state);
    }
    late.clear();
    _due.swap(late);
    if (kept == 0)
        list.Clear();
    else
        list.Compact();
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle)
{
    if (!handle)
        return;
    for (RoutineState* r = _innermost; r != nullptr; r = r->outer)
        if (r->id == handle.id && r->owner == owner)
        {
            RequestStop(r);
            return;
        }
    for (WaitList* list : Lists())
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (!w->IsGone() && w->state->id == handle.id && w->state->owner == owner)
            {
                w->key = Waiting::Gone;
                Kill(w->state);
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
            RequestStop(r);
    for (WaitList* list : Lists())
        for (Waiting* w = list->Begin(); w != list->End(); ++w)
            if (!w->IsGone() && w->state->owner == owner)
            {
                w->key = Waiting::Gone;
                Kill(w->state);
            }
}

bool RoutineScheduler::RunningStopRequested() const
{
    return _innermost != nullptr && (_innermost->ending & RoutineState::StopBit) != 0;
}

size_t RoutineScheduler::Count() const
{
    size_t n = 0;
    for (const WaitList* list : Lists())
        for (const Waiting* w = list->Begin(); w != list->End(); ++w)
            if (!w->IsGone())
                ++n;
    return n;
}

} // namespace engine
