/*
 * Runs the handlers of a graph as flows, each with its own locals and a stack of frames over
 * blocks of steps. StartFlow creates a flow, and Run drives it step by step until it waits, ends
 * or fails; ResumeEventWaiters and ResumeFromClock hand a waiting flow back to Run. Steps take
 * values from the flow's locals, the runner's graph variables, the object's GraphVariables or
 * literals. Control travels in the bool a step returns, where false makes Run stop. A step can
 * raise events or call operations that end its own flow, so the flow's state is checked again
 * afterwards.
 */
#include "engine/graph/GraphRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/graph/Flow.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/GraphVariables.h"

namespace engine::graph
{

GraphRunner::GraphRunner() = default;

// A clock entry can outlive the runner, and its flow points back here. Ending the flows marks them
// Ended, which ResumeDue tests before it follows that pointer.
GraphRunner::~GraphRunner() { EndAllFlows(); }

void GraphRunner::SetGraph(std::shared_ptr<const GraphAsset> graph)
{
    // Operands address graph variables and component slots by index, so waiting flows of the old
    // graph must not resume over the tables of the new one. Setting the same graph again also ends
    // its flows and resets its variables.
    EndAllFlows();
    _graph = std::move(graph);
    _variables.clear();
    _components.clear();
    if (!_graph)
        return;
    // The values keep the order of the declarations. GetVariable, SetVariable and the indexes
    // stored in operands and targets rely on position i meaning the same variable in both.
    for (const VariableDeclaration& v : _graph->Variables())
        _variables.push_back(v.initial);
    // One empty cache entry per component type, addressed by a step's componentSlot. FindComponent
    // fills an entry when a call first needs it.
    _components.resize(_graph->ComponentTypes().size());
}

// The pointer aims into _variables, so later writes to the variable show through it, and it must
// not be kept across SetGraph, which clears that vector.
const Value* GraphRunner::GetVariable(std::string_view name) const
{
    if (!_graph)
        return nullptr;
    const auto& decls = _graph->Variables();
    for (size_t i = 0; i < decls.size(); ++i)
        if (decls[i].name == name)
            return &_variables[i];
    return nullptr;
}

bool GraphRunner::SetVariable(std::string_view name, Value value)
{
    if (!_graph)
        return false;
    const auto& decls = _graph->Variables();
    for (size_t i = 0; i < decls.size(); ++i)
        if (decls[i].name == name)
        {
            // The rule matches Write's for graph variables: an int given to a Float variable is
            // converted (3 becomes 3.0f), none fits every kind, and any other mismatch is refused.
            // There is no way back from float to int, so 2.5f for an Int variable returns false
            // and leaves the old value.
            const TypeInfo& t = decls[i].type;
            if (t.kind == ValueKind::Float && value.IfInt() != nullptr)
                value = Value(static_cast<float>(*value.IfInt()));
            if (t.kind != ValueKind::Any && !value.IsNone() && value.Kind() != t.kind)
                return false;
            _variables[i] = std::move(value);
            return true;
        }
    return false;
}

void GraphRunner::OnDisable() { EndAllFlows(); }

// ---------------------------------------------------------------------------------------
// Flow lifecycle

void GraphRunner::StartFlow(const Handler& handler, const std::vector<Value>& args, std::shared_ptr<FlowGroup>& group)
{
    // The flow shares ownership of the graph because its handler, frames and current step point
    // into it. They stay valid even when a step replaces the runner's graph while it runs.
    auto flow = std::make_shared<Flow>();
    flow->graph = _graph;
    flow->handler = &handler;
    flow->runner = this;
    // Parameters occupy the first locals, so localCount must be at least the number of parameters.
    // The vector keeps this size while the flow runs, since calls hold pointers to its elements.
    flow->locals.resize(handler.localCount);
    // Missing arguments read as none; extra ones are ignored, as a handler declares what it uses.
    for (size_t i = 0; i < handler.parameters.size() && i < args.size(); ++i)
        flow->locals[i] = args[i];
    flow->stack.push_back(Flow::Frame::Of(handler.steps));
    if (!group)
        group = std::make_shared<FlowGroup>();
    flow->group = group;
    // Count and list the flow before running it: a handler without a wait ends inside Run, and
    // EndFlow then takes it out of both again.
    group->Add();
    _flows.push_back(flow);
    Run(flow);
}

// Ends one flow and reports it to its group. Calling it twice is harmless, as the second call sees
// Ended and returns, so the group is counted down once. The locals are left alone because the
// current step may still point into them; Run clears them on its way out.
void GraphRunner::EndFlow(Flow& flow)
{
    if (flow.state == Flow::State::Ended)
        return;
    if (flow.state == Flow::State::WaitingEvent && _eventWaiters > 0)
        --_eventWaiters;
    flow.state = Flow::State::Ended;
    flow.stack.clear();
    std::shared_ptr<FlowGroup> group = std::move(flow.group);
    // The ending flow is most often the newest: search from the back.
    auto it = std::find_if(_flows.rbegin(), _flows.rend(), [&](const auto& f) { return f.get() == &flow; });
    std::shared_ptr<Flow> keep; // the flow may be ours to free; let it go after the erase
    if (it != _flows.rend())
    {
        keep = *it;
        // A reverse iterator's base lies one element further on, hence the std::next. With three
        // flows and the match at index 2, it.base() is the end, while std::next(it).base() is
        // index 2, the element to erase.
        _flows.erase(std::next(it).base());
    }
    // This comes last because removing the final flow of a group runs its callbacks, which may
    // start or end flows. By now this flow is out of the list and marked Ended.
    if (group)
        group->Remove();
}

void GraphRunner::EndAllFlows()
{
    if (_flows.empty())
        return;
    // Group callbacks run inside the loop and may start flows on this runner. Swapping the list
    // out first keeps such additions from disturbing the walk.
    std::vector<std::shared_ptr<Flow>> flows;
    flows.swap(_flows);
    for (const auto& f : flows)
    {
        // Already out of _flows: end them in place.
        if (f->state == Flow::State::Ended)
            continue;
        // A waiting flow lets go of what it held (a clock entry may keep its shell a while);
        // one running now does so when Run returns, as its step may still write a result.
        if (f->state != Flow::State::Running)
        {
            f->locals.clear();
            f->waitFilter.clear();
        }
        f->state = Flow::State::Ended;
        f->stack.clear();
        if (auto group = std::move(f->group))
            group->Remove();
    }
    _eventWaiters = 0;
}

// Waiting flows are picked by event name and by waitSeq below the raise's own number. If a raise
// drew 5, a flow that began waiting at 4 qualifies, while one that began at 6, during the raise,
// has to wait for the next raise.
bool GraphRunner::ResumeEventWaiters(std::string_view event, const std::vector<Value>& args, uint64_t seq)
{
    if (_eventWaiters == 0)
        return false;
    bool heard = false;
    // A resumed flow may end others or start new ones; walk a copy in waiting order.
    std::vector<std::shared_ptr<Flow>> waiting;
    for (const auto& f : _flows)
        if (f->state == Flow::State::WaitingEvent && f->waitSeq < seq && f->waitEvent == event)
            waiting.push_back(f);
    // _flows is in start order, which can differ from waiting order: an older flow may have begun
    // its present wait later than a newer one.
    std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a->waitSeq < b->waitSeq; });
    for (const auto& f : waiting)
    {
        if (f->state != Flow::State::WaitingEvent || !IsActiveAndEnabled())
            continue;
        bool match = true;
        // Each filter pair asks for an equal argument at that position. A position past the
        // arguments given counts as a mismatch, and the flow goes on waiting.
        for (const auto& [index, value] : f->waitFilter)
            match = match && index < args.size() && args[index].Equals(value);
        if (!match)
            continue;
        heard = true;
        // Undo the wait completely before Run, since the flow may begin another event wait in
        // there, which counts itself and fills the filter anew.
        --_eventWaiters;
        f->state = Flow::State::Running;
        f->waitFilter.clear();
        Run(f);
    }
    return heard;
}

void GraphRunner::ResumeFromClock(const std::shared_ptr<Flow>& flow, uint64_t seq)
{
    // The number ties a clock entry to the one wait that made it, so an entry left over from an
    // ended or earlier wait does nothing.
    if (flow->state != Flow::State::WaitingTime || flow->waitSeq != seq || !IsActiveAndEnabled())
        return;
    flow->state = Flow::State::Running;
    Run(flow);
}

// ---------------------------------------------------------------------------------------
// Running

void GraphRunner::Run(const std::shared_ptr<Flow>& keep)
{
    Flow& flow = *keep;
    GraphContext& context = GraphContext::Current();
    const int64_t frame = Time::FrameCount();
    // The step count belongs to the frame, not to this call. A flow resumed several times in one
    // frame therefore draws on a single budget.
    if (flow.stepFrame != frame)
    {
        flow.stepFrame = frame;
        flow.stepsThisFrame = 0;
    }
    const int32_t limit = context.stepLimit;
    // Raise looks at the back of this stack to find which flow to fail when events nest too
    // deeply, so the pop below must match this push.
    context.running.push_back(&flow);
    const std::shared_ptr<Flow>* outer = std::exchange(_running, &keep); // raises may nest runs
    while (flow.state == Flow::State::Running)
    {
        if (flow.stack.empty())
        {
            EndFlow(flow);
            break;
        }
        Flow::Frame& top = flow.stack.back();
        // This block is used up. A loop frame is rewound for its next turn; a plain frame, or a
        // loop that is done, is popped and the frame beneath continues.
        if (top.next == top.end)
        {
            // A loop's turn counts as a step, so that even an empty body meets the limit.
            const Step* loop = top.loop;
            if (!AdvanceLoop(flow))
                flow.stack.pop_back();
            else if (++flow.stepsThisFrame > limit)
            {
                Fail(flow, *loop, "more than " + std::to_string(limit) + " steps in one frame without a wait");
                break;
            }
            continue;
        }
        // Advance before executing: the step may push a frame, which can move the stack's storage
        // and leave top dangling, and a flow that waits must resume behind this step.
        const Step& step = *top.next++;
        if (++flow.stepsThisFrame > limit)
        {
            Fail(flow, step, "more than " + std::to_string(limit) + " steps in one frame without a wait");
            break;
        }
        flow.step = &step;
        if (!(step.kind == Step::Kind::Call ? Call(flow, step) : Execute(flow, step)))
            break;
    }
    _running = outer;
    context.running.pop_back();
    if (flow.state == Flow::State::Ended)
        flow.locals.clear();
}

// Rewinds a loop frame for another turn, or returns false when there is none. EnterLoop has set up
// turn 0, so repeat 3 gets index 1, then 2, and stops at 3 >= 3. A list's size is read again each
// turn, so items appended by the body are walked too.
bool GraphRunner::AdvanceLoop(Flow& flow)
{
    Flow::Frame& top = flow.stack.back();
    if (top.loop == nullptr)
        return false;
    const int32_t next = top.index + 1;
    if (top.list ? next >= static_cast<int32_t>(top.list->size()) : next >= top.count)
        return false;
    top.index = next;
    top.next = top.block->data();
    if (top.list && top.loop->itemLocal >= 0)
        flow.locals[static_cast<size_t>(top.loop->itemLocal)] = (*top.list)[static_cast<size_t>(next)];
    if (top.loop->indexLocal >= 0)
        flow.locals[static_cast<size_t>(top.loop->indexLocal)] = Value(next);
    return true;
}

// Sets up the first turn and pushes the body's frame. A non-null list decides the length and count
// is ignored; otherwise count does. An empty list, or a count of zero or less, pushes nothing, so
// the body is skipped and the loop's locals keep their values.
void GraphRunner::EnterLoop(Flow& flow, const Step& step, std::shared_ptr<Value::List> list, int32_t count)
{
    if (list ? list->empty() : count <= 0)
        return;
    if (list && step.itemLocal >= 0)
        flow.locals[static_cast<size_t>(step.itemLocal)] = list->front();
    if (step.indexLocal >= 0)
        flow.locals[static_cast<size_t>(step.indexLocal)] = Value(0);
    Flow::Frame frame = Flow::Frame::Of(step.body);
    frame.loop = &step;
    frame.count = count;
    // The frame shares ownership of the list, so the walk goes on over the same list even if the
    // body assigns something else to the variable it came from.
    frame.list = std::move(list);
    flow.stack.push_back(std::move(frame));
}

// Returns a pointer to the value where it lives, or to scratch for a literal list. Scratch must
// therefore outlive the use of the result, and a caller that runs other code in between should
// copy the value first.
const Value* GraphRunner::Read(Flow& flow, const Step& step, const Operand& operand, Value& scratch)
{
    switch (operand.source)
    {
    case Operand::Source::Literal:
        if (const auto* list = operand.literal.IfList())
        {
            // Lists are shared by reference: each use of a literal list gets its own copy.
            scratch = Value::MakeList(**list);
            return &scratch;
        }
        return &operand.literal;
    case Operand::Source::Local: return &flow.locals[operand.index];
    case Operand::Source::GraphVariable: return &_variables[operand.index];
    case Operand::Source::ObjectVariable:
    {
        GraphVariables* vars = Variables();
        const Value* v = vars != nullptr ? vars->Get(operand.name) : nullptr;
        if (v == nullptr)
        {
            // An unset object variable is a failure rather than none, unlike a missing handler
            // argument.
            Fail(flow, step, "object variable \"" + operand.name + "\" is not set");
            return nullptr;
        }
        return v;
    }
    }
    return nullptr;
}

// The value comes in as a copy, so setting a variable from itself is fine. Only graph variables
// are checked against a declared type here; locals take whatever they are given. A false result
// means the flow has been stopped, usually through Fail.
bool GraphRunner::Write(Flow& flow, const Step& step, const Target& target, Value value)
{
    switch (target.source)
    {
    case Operand::Source::Local: flow.locals[target.index] = std::move(value); return true;
    case Operand::Source::GraphVariable:
    {
        const TypeInfo& t = target.type;
        if (t.kind == ValueKind::Float && value.IfInt() != nullptr)
            value = Value(static_cast<float>(*value.IfInt()));
        if (t.kind != ValueKind::Any && !value.IsNone() && value.Kind() != t.kind)
        {
            Fail(flow, step, "variable \"" + target.name + "\" is a " + t.Name() + ", not " + value.DebugText());
            return false;
        }
        _variables[target.index] = std::move(value);
        return true;
    }
    case Operand::Source::ObjectVariable:
    {
        GraphVariables* vars = Variables();
        if (vars == nullptr)
        {
            Fail(flow, step, "the object has no GraphVariables for \"" + target.name + "\"");
            return false;
        }
        vars->Set(target.name, std::move(value));
        return true;
    }
    case Operand::Source::Literal: break;
    }
    return false;
}

bool GraphRunner::Call(Flow& flow, const Step& step)
{
    const Operation& op = *step.operation;
    Component* self = nullptr;
    if (step.componentSlot >= 0)
    {
        self = FindComponent(step.componentSlot);
        if (self == nullptr)
        {
            Fail(flow, step, "no " + op.componentName + " on the object for \"" + op.name + "\"");
            return false;
        }
    }
    // Results go straight into their locals; what the step does not keep, into the sink.
    Value* result = nullptr;
    if (op.result.kind != ValueKind::None)
        result = step.resultLocal >= 0 ? &flow.locals[static_cast<size_t>(step.resultLocal)] : &flow.sink;
    const size_t n = step.args.size();
    const size_t outputs = step.outputLocals.size();
    // The short path fills fixed arrays and allocates nothing. It treats every operand that is not
    // a local as a plain literal, so directArgs may be set only for steps whose operands are
    // locals or literals other than lists, with argument and output counts within the two array
    // sizes.
    if (step.directArgs)
    {
        const Value* args[Step::DirectArgs];
        for (size_t i = 0; i < n; ++i)
        {
            const Operand& a = step.args[i];
            args[i] = a.source == Operand::Source::Local ? &flow.locals[a.index] : &a.literal;
        }
        Value* outs[Step::DirectOutputs];
        for (size_t k = 0; k < outputs; ++k)
            outs[k] = step.outputLocals[k] >= 0 ? &flow.locals[static_cast<size_t>(step.outputLocals[k])] : &flow.sink;
        return Invoke(flow, step, self, args, result, outs);
    }

    std::vector<const Value*> args(n);
    std::vector<Value> copies; // literal lists, copied per use
    // The reserve is required for correctness: args holds pointers to elements of copies, and a
    // reallocation would leave the earlier ones dangling. At most n copies are added.
    copies.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        Value copy;
        const Value* v = Read(flow, step, step.args[i], copy);
        if (v == nullptr)
            return false;
        // The copy dies with this turn of the loop, so a literal list moves into copies, which
        // lasts until Invoke has returned.
        if (v == &copy)
        {
            copies.push_back(std::move(copy));
            v = &copies.back();
        }
        args[i] = v;
    }
    std::vector<Value*> outs(outputs);
    for (size_t k = 0; k < outputs; ++k)
        outs[k] = step.outputLocals[k] >= 0 ? &flow.locals[static_cast<size_t>(step.outputLocals[k])] : &flow.sink;
    return Invoke(flow, step, self, args.data(), result, outs.data());
}

bool GraphRunner::Invoke(Flow& flow, const Step& step, Component* self, const Value* const* args, Value* result,
                         Value* const* outs)
{
    const Operation& op = *step.operation;
    // An operation that returns false must have stored the position of the rejected argument in
    // bad, as it indexes both op.inputs and args below.
    int bad = -1;
    bool ok = false;
    // Exceptions stop here and end only this flow. Passing through Run, one would skip the lines
    // that restore _running and pop the context's stack.
    try
    {
        ok = op.invoke(op, self, args, result, outs, bad);
    }
    catch (const std::exception& e)
    {
        Fail(flow, step, "\"" + op.name + "\" threw: " + e.what());
        return false;
    }
    catch (...)
    {
        Fail(flow, step, "\"" + op.name + "\" threw");
        return false;
    }
    if (!ok)
    {
        const Parameter& p = op.inputs[static_cast<size_t>(bad)];
        Fail(flow, step, "argument \"" + p.name + "\" of \"" + op.name + "\" must be a " + p.type.Name() + ", not " +
                             args[bad]->DebugText());
        return false;
    }
    // false when the operation ended this flow (its object was deactivated)
    return flow.state == Flow::State::Running;
}

bool GraphRunner::Execute(Flow& flow, const Step& step)
{
    if (step.kind == Step::Kind::Call)
        return Call(flow, step);
    Value scratch;
    switch (step.kind)
    {
    case Step::Kind::Call: break;
    case Step::Kind::Set:
    {
        const Value* v = Read(flow, step, step.value, scratch);
        return v != nullptr && Write(flow, step, step.target, *v);
    }
    case Step::Kind::If:
    {
        const Value* v = Read(flow, step, step.value, scratch);
        if (v == nullptr)
            return false;
        const bool* b = v->IfBool();
        if (b == nullptr)
        {
            Fail(flow, step, "the condition must be a bool, not " + v->DebugText());
            return false;
        }
        // The current frame already points past the If, so the flow continues there once the
        // branch's frame is used up. No value but a bool is accepted as a condition.
        const Block& branch = *b ? step.body : step.otherwise;
        if (!branch.empty())
            flow.stack.push_back(Flow::Frame::Of(branch));
        return true;
    }
    case Step::Kind::ForEach:
    {
        const Value* v = Read(flow, step, step.value, scratch);
        if (v == nullptr)
            return false;
        if (v->IsNone())
            return true; // no list: nothing to walk
        const auto* list = v->IfList();
        if (list == nullptr)
        {
            Fail(flow, step, "foreach needs a list, not " + v->DebugText());
            return false;
        }
        EnterLoop(flow, step, *list, 0);
        return true;
    }
    case Step::Kind::Repeat:
    {
        const Value* v = Read(flow, step, step.value, scratch);
        if (v == nullptr)
            return false;
        const int32_t* count = v->IfInt();
        if (count == nullptr)
        {
            Fail(flow, step, "repeat needs an int, not " + v->DebugText());
            return false;
        }
        EnterLoop(flow, step, nullptr, *count);
        return true;
    }
    case Step::Kind::Raise:
    {
        const Value* name = Read(flow, step, step.value, scratch);
        if (name == nullptr)
            return false;
        if (name->IfString() == nullptr)
        {
            Fail(flow, step, "an event name must be text, not " + name->DebugText());
            return false;
        }
        // Name and arguments are copied because the handlers run inside Raise and may change the
        // variables they were read from.
        const std::string event = *name->IfString();
        std::vector<Value> args;
        args.reserve(step.args.size());
        for (const Operand& a : step.args)
        {
            Value copy;
            const Value* v = Read(flow, step, a, copy);
            if (v == nullptr)
                return false;
            args.push_back(*v);
        }
        GraphRuntime::Raise(&GameObject(), event, std::move(args));
        // The raise may have ended this flow, for instance by disabling the runner or by reaching
        // the nesting limit, which fails the raising flow.
        return flow.state == Flow::State::Running;
    }
    case Step::Kind::Wait:
    {
        const Value* v = Read(flow, step, step.value, scratch);
        if (v == nullptr)
            return false;
        GraphContext& context = GraphContext::Current();
        const int64_t frame = Time::FrameCount();
        if (step.waitFor == Step::WaitFor::Event)
        {
            if (v->IfString() == nullptr)
            {
                Fail(flow, step, "an event name must be text, not " + v->DebugText());
                return false;
            }
            // Filter operands are read now, when the wait begins. Later changes to a variable used
            // there do not alter what the flow waits for.
            flow.waitFilter.clear();
            for (const auto& [index, operand] : step.filter)
            {
                Value copy;
                const Value* f = Read(flow, step, operand, copy);
                if (f == nullptr)
                    return false;
                flow.waitFilter.emplace_back(index, *f);
            }
            flow.waitEvent = *v->IfString();
            // Raises draw from the same counter, which makes the two numbers comparable in
            // ResumeEventWaiters.
            flow.waitSeq = context.nextSeq++;
            flow.state = Flow::State::WaitingEvent;
            ++_eventWaiters;
            return false;
        }
        // The clock needs shared ownership, while Execute has only a reference. Run keeps _running
        // on the flow whose step is executing, also after nested runs, so this is valid only
        // beneath Run.
        const std::shared_ptr<Flow>& shared = *_running;
        if (step.waitFor == Step::WaitFor::Frames)
        {
            const int32_t* frames = v->IfInt();
            if (frames == nullptr)
            {
                Fail(flow, step, "a frame wait needs an int, not " + v->DebugText());
                return false;
            }
            // At least one frame passes: in frame 100, a wait of 0 or -5 is due in frame 101 and a
            // wait of 3 in frame 103.
            const int64_t at = frame + std::max<int64_t>(1, *frames);
            flow.state = Flow::State::WaitingTime;
            context.AddWait(GraphContext::Clock::Frames, static_cast<double>(at), at, shared);
            return false;
        }
        float seconds = 0;
        if (const float* f = v->IfFloat())
            seconds = *f;
        else if (const int32_t* i = v->IfInt())
            seconds = static_cast<float>(*i);
        if ((v->IfFloat() == nullptr && v->IfInt() == nullptr) || std::isnan(seconds))
        {
            // NaN would never come due and would break the clock's deadline order.
            Fail(flow, step, "a time wait needs seconds, not " + v->DebugText());
            return false;
        }
        // The resume frame is the next one at the earliest, so a wait of zero or negative seconds
        // still yields until then.
        flow.state = Flow::State::WaitingTime;
        if (step.waitFor == Step::WaitFor::GameSeconds)
            context.AddWait(GraphContext::Clock::GameSeconds, Time::GameTime() + seconds, frame + 1, shared);
        else
            context.AddWait(GraphContext::Clock::RealSeconds, Time::RealtimeSinceStartup() + seconds, frame + 1, shared);
        return false;
    }
    case Step::Kind::End: EndFlow(flow); return false;
    }
    return false;
}

void GraphRunner::Fail(Flow& flow, const Step& step, std::string_view message)
{
    // Log before ending, so the error precedes anything the group's callbacks log.
    Log::Error("Graph \"" + (flow.graph ? flow.graph->Name() : std::string()) + "\" " + step.where + " on \"" +
               GameObject().Name() + "\": " + std::string(message));
    EndFlow(flow);
}

// The life token is stored with the component so that FindComponent can tell whether the pointer
// still holds without touching it. A failed lookup leaves a null entry, so the next call searches
// again and finds a component added meanwhile.
Component* GraphRunner::LookUpComponent(int32_t slot)
{
    CachedComponent& cached = _components[static_cast<size_t>(slot)];
    Component* found = _graph->ComponentTypes()[static_cast<size_t>(slot)].find(GameObject());
    cached.component = found;
    cached.token = found != nullptr ? found->Token() : nullptr;
    return found;
}

GraphVariables* GraphRunner::Variables()
{
    GraphVariables* vars = _objectVariables.Get();
    // Look again when there is none yet or the known one is about to be destroyed; the result may
    // still be null, which Read and Write turn into a failure.
    if (vars == nullptr || vars->IsDestroyPending())
    {
        vars = GameObject().GetComponent<GraphVariables>();
        _objectVariables = vars;
    }
    return vars;
}

} // namespace engine::graph
