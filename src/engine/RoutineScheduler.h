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
    /// Marks a signal wait raised (see Signal.h).
    void CompleteSignal(RoutineState& state);

private:
    using Waiting = detail::RoutineWait;
    using WaitList = detail::RoutineWaitList;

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
    detail::FrameWaitSink _frameSink{&_waits, &_time.frameCount}; // `_incoming` while a step walks `_waits`
    RoutineState* _innermost = nullptr; // the routines on the stack, chained through `outer`
    std::vector<Due> _due;         // scratch of ResumeDue: time waits due within the frame
    uint64_t _nextId = 1;
    uint64_t _step = 0;            // routine steps begun
};

} // namespace engine
