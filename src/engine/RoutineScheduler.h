#pragma once
// The routine scheduler of one engine: started routines, their waits and their resumption.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine
{

class Component;

/// Keeps the suspended routines of one engine and resumes them at the frame's routine step
/// and its end-of-frame step. A routine belongs to its owner component: stopping the owner
/// (or destroying its object) ends it, its locals' destructors run.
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

    /// The routine step: resumes every wait that is due (not end-of-frame waits).
    void ResumeDue() { ResumeDue(_waits, false); }
    /// The end-of-frame step.
    void ResumeEndOfFrame() { ResumeDue(_endOfFrameWaits, true); }
    /// Ends every routine without resuming it.
    void Clear();

    /// Registers a routine that has just suspended on a wait.
    void Suspend(RoutineState& state, std::coroutine_handle<> top);

private:
    struct Waiting
    {
        Routine::Handle root;
        RoutineState* state;
    };

    void ResumeDue(std::vector<Waiting>& list, bool endOfFrame);
    void Resume(Waiting w);
    void Kill(Waiting w);
    bool IsDue(const RoutineState& s) const;

    const TimeState& _time;
    std::vector<Waiting> _waits;
    std::vector<Waiting> _endOfFrameWaits;
    Waiting _running{};
    uint64_t _nextId = 1;
};

} // namespace engine
