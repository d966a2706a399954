#pragma once
// The routine scheduler of one engine: started routines, their waits and their resumption.

#include <array>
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
    /// Says that an owner of routines began or stopped being destroyed: from the next wait
    /// each step judges, the waits of routines whose owner is going are held back, and those
    /// of one moved out of what is going are let go.
    void OwnersChanged()
    {
        _ownersChanged = RoutineStepBit | EndOfFrameStepBit;
        _dueBelow = 0; // a step running now takes its slower way for the rest of its pass
    }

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
    void ResumeDue(WaitList& list, WaitList& incoming);
    /// Resumes a routine whose wait was judged just before, with nothing run in between.
    void Resume(RoutineState* state);
    /// Resumes a routine unless its object is being destroyed, which ends it.
    void ResumeChecked(RoutineState* state);
    [[gnu::noinline]] void Finish(RoutineState* state);
    void Kill(const RoutineState* state);
    /// Holds the wait back if its owner's object is being destroyed, else lets it go.
    static void AskOwner(Waiting& w);
    /// A routine on the stack asked to stop: it ends when it returns to its resume.
    static void RequestStop(RoutineState* state);
    /// Whether a due wait that is judged beyond its frame (time, predicate, signal) resumes
    /// now; a time wait that fell due within the frame goes to `late`.
    bool Judge(Waiting& entry, size_t index, uint64_t dueBelow, std::vector<Due>& late, RoutineState* outer);
    bool IsDue(const RoutineState& s) const;
    /// For a time wait: whether it is due, and where its deadline falls in this frame.
    bool TimeDue(const RoutineState& s, double& key) const;
    /// Every list that holds waits.
    auto Lists()
    {
        return std::array<WaitList*, 4>{&_waits, &_frameSink.list, &_endOfFrameWaits, &_endOfFrameIncoming};
    }
    auto Lists() const
    {
        return std::array<const WaitList*, 4>{&_waits, &_frameSink.list, &_endOfFrameWaits, &_endOfFrameIncoming};
    }

    const TimeState& _time;
    // Waits register in `_frameSink.list` (end-of-frame ones in `_endOfFrameIncoming`); a step
    // first moves what came in behind the waits it kept (in the common case, where every
    // entry resumed and waited again, a swap) and walks that, so whatever registers while a
    // step runs waits for a later one.
    detail::FrameWaitSink _frameSink;
    WaitList _waits;
    WaitList _endOfFrameWaits;
    WaitList _endOfFrameIncoming;
    RoutineState* _innermost = nullptr; // the routines on the stack, chained through `outer`
    // The steps whose entries ask their owners the next time they run.
    static constexpr uint8_t RoutineStepBit = 1;
    static constexpr uint8_t EndOfFrameStepBit = 2;
    uint8_t _ownersChanged = 0;
    // While a step runs: the key below which a frame wait is due, or 0 while the entries
    // ask their owners.
    uint64_t _dueBelow = 0;
    size_t _live = 0;          // routines started and not yet ended
    // How many waits can register in `_frameSink.list` before the next step takes them: one
    // for each routine alive when the last step took them, and one for each started since.
    size_t _pendingBound = 0;
    std::vector<Due> _due;         // scratch of ResumeDue: time waits due within the frame
    uint64_t _nextId = 1;
    uint64_t _step = 0;            // routine steps begun
};

} // namespace engine
