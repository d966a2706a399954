/*
 * Delivers events to the graph runners of an object and wakes flows whose time waits are due.
 * Raise first starts matching handlers, then resumes flows that were already waiting for the
 * event, and collects the started flows in one FlowGroup. Time waits enter through AddWait and sit
 * in one heap per clock until ResumeDue, called once a frame, hands them back to their runners.
 * One counter in GraphContext numbers raises and waits, which settles their order and exposes
 * stale clock entries.
 */
#include "engine/graph/GraphRuntime.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/graph/Flow.h"
#include "engine/graph/GraphRunner.h"

namespace engine::graph
{

// ---------------------------------------------------------------------------------------
// Flow groups

void FlowGroup::OnEnded(std::function<void()> callback)
{
    if (!callback)
        return;
    if (Ended())
        Engine::Guard("graph flows ended", callback);
    else
        _callbacks.push_back(std::move(callback));
}

// Called once per ended flow. The callbacks are swapped out before they run, so each runs once and
// may register others without disturbing the loop. While Raise is still starting flows the count
// can touch zero early, but the caller has no group to register on yet.
void FlowGroup::Remove()
{
    if (_live > 0)
        --_live;
    if (_live > 0 || _callbacks.empty())
        return;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(_callbacks);
    for (auto& c : callbacks)
        Engine::Guard("graph flows ended", c);
}

void RaiseResult::OnAllEnded(std::function<void()> callback) const
{
    // No group exists when no handler was started, and the callback then runs at once. Waiting
    // flows that the raise merely resumed are not covered, as they belong to the group of the
    // raise that started them.
    if (flows)
        flows->OnEnded(std::move(callback));
    else if (callback)
        Engine::Guard("graph flows ended", callback);
}

// ---------------------------------------------------------------------------------------
// The per-engine context and its clock

namespace
{
// Runs in the engine's routine step of every frame. The engine owns it (no owner component)
// and ends it before its local state, the context, goes.
Routine ClockRoutine(GraphContext* context)
{
    for (;;)
    {
        co_await NextFrame();
        context->ResumeDue();
    }
}
} // namespace

GraphContext::GraphContext(Engine& engine) { engine.StartRoutine(nullptr, ClockRoutine(this)); }

GraphContext& GraphContext::Current() { return Engine::CurrentLocal<GraphContext>(); }

void GraphContext::AddWait(Clock clock, double deadline, int64_t resumeFrame, const std::shared_ptr<Flow>& flow)
{
    // The number goes into both the flow and the entry. They match only while the flow is still in
    // this very wait.
    flow->waitSeq = nextSeq++;
    heaps[static_cast<size_t>(clock)].push(Entry{deadline, resumeFrame, flow->waitSeq, flow});
}

void GraphContext::ResumeDue()
{
    const int64_t frame = Time::FrameCount();
    // The order must follow the Clock enum, whose values index heaps.
    const double now[3] = {static_cast<double>(frame), Time::GameTime(), Time::RealtimeSinceStartup()};
    // Frame waits first, then game time, then real time; each in deadline order. Entries
    // whose deadline passed in the frame they were made wait for the next frame.
    std::vector<Entry> due;
    for (size_t k = 0; k < 3; ++k)
    {
        Heap& heap = heaps[k];
        // Entries that may not resume yet are set aside and pushed back after the loop; put back
        // at once, they would return to the top and the loop would not finish.
        std::vector<Entry> early;
        while (!heap.empty() && heap.top().deadline <= now[k])
        {
            Entry e = heap.top();
            heap.pop();
            (e.resumeFrame <= frame ? due : early).push_back(std::move(e));
        }
        for (Entry& e : early)
            heap.push(std::move(e));
    }
    // Resuming starts only after all heaps are drained, because resumed flows add new waits. The
    // state is tested again since a flow resumed earlier in this loop may have ended a later one.
    for (const Entry& e : due)
        if (e.flow->state == Flow::State::WaitingTime && e.flow->waitSeq == e.seq)
            e.flow->runner->ResumeFromClock(e.flow, e.seq);
}

// ---------------------------------------------------------------------------------------
// Raising

RaiseResult GraphRuntime::Raise(GameObject* object, std::string_view event, std::vector<Value> args)
{
    RaiseResult result;
    if (object == nullptr || object->IsDestroyPending() || !object->ActiveInHierarchy())
        return result;
    GraphContext& context = GraphContext::Current();
    // With a limit of 2, a raise and one nested in it go through, and a third inside those is
    // refused. The innermost running flow is failed for it, which breaks endless mutual raising.
    if (context.raiseDepth >= context.nestingLimit)
    {
        const std::string message = "raise of \"" + std::string(event) + "\" nested deeper than " +
                                    std::to_string(context.nestingLimit);
        if (!context.running.empty() && context.running.back()->step != nullptr)
        {
            Flow* flow = context.running.back();
            flow->runner->Fail(*flow, *flow->step, message);
            return result;
        }
        Log::Error("Graph event \"" + std::string(event) + "\" on \"" + object->Name() + "\": " + message);
        return result;
    }
    ++context.raiseDepth;
    // Restores the depth on every way out, including an exception.
    struct DepthGuard
    {
        int32_t& depth;
        ~DepthGuard() { --depth; }
    } guard{context.raiseDepth};

    // Waits that begin during this raise are not resumed by it.
    const uint64_t seq = context.nextSeq++;
    // The count is taken once, so components added by the handlers do not hear this raise. Whether
    // the object is active is tested before each component, since a handler may deactivate it.
    const size_t count = object->Components().size();
    for (size_t i = 0; i < count && object->ActiveInHierarchy() && !object->IsDestroyPending(); ++i)
    {
        auto* runner = dynamic_cast<GraphRunner*>(object->Components()[i].get());
        if (runner == nullptr || !runner->IsActiveAndEnabled() || !runner->_graph)
            continue;
        if (const Handler* handler = runner->_graph->FindHandler(event))
        {
            result.heard = true;
            runner->StartFlow(*handler, args, result.flows);
        }
    }
    for (size_t i = 0; i < count && object->ActiveInHierarchy() && !object->IsDestroyPending(); ++i)
    {
        auto* runner = dynamic_cast<GraphRunner*>(object->Components()[i].get());
        if (runner != nullptr && runner->IsActiveAndEnabled() && runner->ResumeEventWaiters(event, args, seq))
            result.heard = true;
    }
    return result;
}

// Limits are held at 1 or more; at zero every step or raise would fail. Run reads the step limit
// when it begins, so a change made by a step applies from the next run on.
void GraphRuntime::SetStepLimit(int32_t steps) { GraphContext::Current().stepLimit = std::max(1, steps); }
int32_t GraphRuntime::StepLimit() { return GraphContext::Current().stepLimit; }
void GraphRuntime::SetNestingLimit(int32_t depth) { GraphContext::Current().nestingLimit = std::max(1, depth); }
int32_t GraphRuntime::NestingLimit() { return GraphContext::Current().nestingLimit; }

// Entries of flows that have ended stay in their heap until their deadline, so this can exceed the
// number of flows really waiting.
size_t GraphRuntime::PendingTimeWaits()
{
    const GraphContext& context = GraphContext::Current();
    size_t n = 0;
    for (const auto& heap : context.heaps)
        n += heap.size();
    return n;
}

} // namespace engine::graph
