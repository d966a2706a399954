#pragma once
// Internal to the graph runtime: the state of one handler run, and the per-engine clock
// that resumes flows waiting for time or frames.

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/graph/GraphAsset.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/Value.h"

namespace engine
{
class Engine;
}

namespace engine::graph
{

class GraphRunner;

/// One run of a handler: its locals and where it stands in its (nested) blocks.
struct Flow
{
    struct Frame
    {
        static Frame Of(const Block& b) { return Frame{b.data(), b.data() + b.size(), &b}; }

        const Step* next = nullptr; // the next step of the block
        const Step* end = nullptr;
        const Block* block = nullptr;
        const Step* loop = nullptr; // the ForEach or Repeat step whose body this is
        int32_t index = 0;
        int32_t count = 0;
        std::shared_ptr<Value::List> list;
    };
    enum class State : uint8_t
    {
        Running,
        WaitingTime,
        WaitingEvent,
        Ended,
    };

    std::shared_ptr<const GraphAsset> graph; // kept alive while the flow runs
    GraphRunner* runner = nullptr;           // its owner; valid while the flow has not ended
    const Step* step = nullptr;              // the step running now, for error lines
    const Handler* handler = nullptr;
    std::vector<Value> locals;
    Value sink; // receives the results and outputs a step does not keep
    std::vector<Frame> stack;
    State state = State::Running;
    std::shared_ptr<FlowGroup> group;

    uint64_t waitSeq = 0; // identifies the current wait; a stale clock entry does not match
    std::string waitEvent;
    std::vector<std::pair<uint32_t, Value>> waitFilter;

    int64_t stepFrame = -1;
    int32_t stepsThisFrame = 0;
};

/// The graph runtime's state in one engine (engine-local state): its limits, the raise nesting, the flows
/// running on the call stack, and the waits for time and frames, resumed in the routine
/// step in deadline order (ties in the order they began).
struct GraphContext
{
    enum class Clock : uint8_t
    {
        Frames,
        GameSeconds,
        RealSeconds,
    };
    struct Entry
    {
        double deadline = 0; // the frame number for frame waits
        int64_t resumeFrame = 0;
        uint64_t seq = 0;
        // Keeps the flow's shell alive, not its runner: a runner ends its flows when it goes
        // (which empties their locals), and an ended flow is skipped.
        std::shared_ptr<Flow> flow;
        bool operator>(const Entry& o) const { return deadline != o.deadline ? deadline > o.deadline : seq > o.seq; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

    int32_t stepLimit = GraphRuntime::DefaultStepLimit;
    int32_t nestingLimit = GraphRuntime::DefaultNestingLimit;
    int32_t raiseDepth = 0;
    std::vector<Flow*> running; // innermost last
    uint64_t nextSeq = 1;
    Heap heaps[3];

    /// Without an engine: limits only, nothing resumes.
    GraphContext() = default;
    /// Starts the routine that resumes the engine's due waits each frame.
    explicit GraphContext(Engine& engine);
    GraphContext(const GraphContext&) = delete;
    GraphContext& operator=(const GraphContext&) = delete;

    void AddWait(Clock clock, double deadline, int64_t resumeFrame, const std::shared_ptr<Flow>& flow);
    /// Called once per frame from the routine step.
    void ResumeDue();

    /// The current engine's context, made (with the routine that drives it) on first use.
    static GraphContext& Current();
};

} // namespace engine::graph
