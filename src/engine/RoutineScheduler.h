#pragma once
// The routine scheduler of one engine: started routines, their waits and their resumption.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine
{

class Component;

/// Keeps the suspended routines of one engine and resumes them at the frame's routine step
/// and its end-of-frame step. A routine belongs to its owner component: stopping the owner
/// (or destroying its object) ends it, its locals' destructors run. A routine stopped while
/// it runs (also one that started another routine, which is the one running now) ends at
/// its next wait.
///
/// Order within a routine step: the frame waits, predicates and raised signals first, in the
/// order in which they began waiting; then the time waits that fell due during the frame, in
/// the order of their deadlines (each as a fraction of its clock's advance this frame), equal
/// ones in the order in which they began waiting. So two delayed calls keep their order
/// whether the frame is 1/60 s or 1/3 s long.
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineHandle handle);
    void StopAll(Component* owner);
    size_t Count() const;
    /// Whether the innermost running routine was asked to stop (false outside routines).
    bool RunningStopRequested() const;

    /// The routine step: resumes every wait that is due (not end-of-frame waits).
    void ResumeDue();
    /// The end-of-frame step.
    void ResumeEndOfFrame();
    /// Ends every routine without resuming it.
    void Clear();

    /// Registers a routine that has just suspended on a wait.
    void Suspend(RoutineState& state, std::coroutine_handle<> top);
    /// The same for a wait of whole frames (NextFrame, WaitFrames).
    void SuspendFrames(RoutineState& state);
    /// Marks a signal wait raised (see Signal.h).
    void CompleteSignal(RoutineState& state);

private:
    // What the step needs to judge a frame wait, copied out of the routine's frame so that
    // the scan stays in this list. `state` is null once the entry was resumed or stopped.
    struct Waiting
    {
        RoutineState* state = nullptr;
        Component* owner = nullptr;
        int64_t resumeFrame = 0;
        WaitKind kind = WaitKind::None;
    };

    // The waits of one step in the order of registration. Every wait of every routine is
    // pushed here, so the push is the smallest thing it can be and growing is out of line.
    class WaitList
    {
    public:
        size_t Size() const { return _size; }
        bool Empty() const { return _size == 0; }
        Waiting* Begin() { return _items.get(); }
        Waiting* End() { return _items.get() + _size; }
        const Waiting* Begin() const { return _items.get(); }
        const Waiting* End() const { return _items.get() + _size; }
        void Push(RoutineState* state, Component* owner, int64_t resumeFrame, WaitKind kind)
        {
            if (_size == _capacity) [[unlikely]]
            {
                GrowAndPush(state, owner, resumeFrame, kind); // a tail call: nothing is kept across it
                return;
            }
            // Member by member: a whole record built on the stack and copied would be read
            // back before its stores have landed.
            Waiting& w = _items[_size++];
            w.state = state;
            w.owner = owner;
            w.resumeFrame = resumeFrame;
            w.kind = kind;
        }
        void Clear() { _size = 0; }
        /// Drops the resumed and stopped entries, keeping the order of the rest.
        void Compact();
        void Append(const WaitList& other);
        void Swap(WaitList& other) noexcept
        {
            _items.swap(other._items);
            std::swap(_size, other._size);
            std::swap(_capacity, other._capacity);
        }

    private:
        [[gnu::noinline]] void GrowAndPush(RoutineState* state, Component* owner, int64_t resumeFrame, WaitKind kind);
        std::unique_ptr<Waiting[]> _items; // the first _size of _capacity entries are in use
        size_t _size = 0;
        size_t _capacity = 0;
    };

    struct Due
    {
        double key;   // where in this frame's advance of its clock the deadline fell
        size_t index; // in the wait list, the order of registration
    };

    static Routine::Handle RootOf(const RoutineState* s) { return Routine::Handle::from_address(s->root.address()); }
    template <bool EndOfFrameStep>
    void ResumeDue(WaitList& list);
    /// Resumes a routine whose owner was checked just before, with nothing run in between.
    void Resume(RoutineState* state);
    /// Resumes a routine unless its object is being destroyed, which ends it.
    void ResumeChecked(RoutineState* state);
    [[gnu::noinline]] void Finish(RoutineState* state);
    void Kill(const RoutineState* state);
    /// The list a wait of `kind` registers in while no step walks it.
    WaitList& ListFor(WaitKind kind) { return kind == WaitKind::EndOfFrame ? _endOfFrameWaits : _waits; }
    bool IsDue(const RoutineState& s) const;
    /// For a time wait: whether it is due, and where its deadline falls in this frame.
    bool TimeDue(const RoutineState& s, double& key) const;

    const TimeState& _time;
    WaitList _waits;
    WaitList _endOfFrameWaits;
    // Waits registered with the list a step walks go here meanwhile, and join the end of that
    // list once the step has dropped its resumed entries: the common case, where every entry
    // resumed and waits again, is then a swap rather than a compaction of a doubled list.
    WaitList* _stepping = nullptr;
    WaitList _incoming;
    RoutineState* _innermost = nullptr; // the routines on the stack, chained through `outer`
    std::vector<Due> _due;         // scratch of ResumeDue: time waits due within the frame
    uint64_t _nextId = 1;
    uint64_t _step = 0;            // routine steps begun
};

} // namespace engine
