#pragma once
// The component that runs one graph on its object. An object may carry several runners
// (each hears every event raised on the object, in component order) beside one
// GraphVariables and the components whose operations its graphs call.
//
//   auto* runner = object->AddComponent<engine::graph::GraphRunner>();
//   runner->SetGraph(library.Get("skill_10101"));
//
// Flows (handler runs) end for good when the runner is disabled or its object is
// deactivated or destroyed; a flow that deactivates its own object ends after that step.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/graph/GraphAsset.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/Value.h"

namespace engine::graph
{

struct Flow;
class GraphVariables;

class GraphRunner : public Component
{
public:
    GraphRunner();
    ~GraphRunner() override;

    /// Sets the graph to run (null: none). Ends the flows of the previous graph and resets
    /// the graph variables to their defaults.
    void SetGraph(std::shared_ptr<const GraphAsset> graph);
    const std::shared_ptr<const GraphAsset>& Graph() const { return _graph; }
    bool Handles(std::string_view event) const { return _graph && _graph->FindHandler(event) != nullptr; }

    /// A graph-scope variable of this runner; null when the graph declares none so named.
    const Value* GetVariable(std::string_view name) const;
    /// Sets a declared graph variable; false when undeclared or of another kind.
    bool SetVariable(std::string_view name, Value value);

    /// Flows started and not yet ended.
    size_t FlowCount() const { return _flows.size(); }

protected:
    void OnDisable() override;

private:
    friend class GraphRuntime;
    friend struct GraphContext;

    struct CachedComponent
    {
        Component* component = nullptr;
        std::shared_ptr<const LifeToken> token;
    };

    /// Starts a flow of `handler` with the raise's arguments and runs it to its first wait.
    void StartFlow(const Handler& handler, const std::vector<Value>& args, std::shared_ptr<FlowGroup>& group);
    /// Resumes the flows that waited for `event` since before `seq` and whose filters match.
    bool ResumeEventWaiters(std::string_view event, const std::vector<Value>& args, uint64_t seq);
    void ResumeFromClock(const std::shared_ptr<Flow>& flow, uint64_t seq);

    void Run(const std::shared_ptr<Flow>& flow);
    /// Runs one step; false when the flow stops running (a wait, an end or a failure).
    bool Execute(Flow& flow, const Step& step);
    bool Call(Flow& flow, const Step& step);
    bool Invoke(Flow& flow, const Step& step, Component* self, const Value* const* args, Value* result,
                Value* const* outs);
    bool AdvanceLoop(Flow& flow);
    void EnterLoop(Flow& flow, const Step& step, std::shared_ptr<Value::List> list, int32_t count);
    /// The value an operand reads; null after a failure (the flow is ended).
    const Value* Read(Flow& flow, const Step& step, const Operand& operand, Value& scratch);
    bool Write(Flow& flow, const Step& step, const Target& target, Value value);
    void Fail(Flow& flow, const Step& step, std::string_view message);
    void EndFlow(Flow& flow);
    void EndAllFlows();
    /// The component a call of the graph's component type `slot` runs on. A component
    /// destroyed this frame still serves until the frame ends, as it would a direct call; a
    /// new lookup happens only once it is really gone.
    Component* FindComponent(int32_t slot)
    {
        const CachedComponent& cached = _components[static_cast<size_t>(slot)];
        if (cached.component != nullptr && cached.token->alive)
            return cached.component;
        return LookUpComponent(slot);
    }
    Component* LookUpComponent(int32_t slot);
    GraphVariables* Variables();

    std::shared_ptr<const GraphAsset> _graph;
    std::vector<Value> _variables;
    std::vector<std::shared_ptr<Flow>> _flows; // in start order
    size_t _eventWaiters = 0;
    std::vector<CachedComponent> _components;
    Ref<GraphVariables> _objectVariables;
    const std::shared_ptr<Flow>* _running = nullptr; // the flow Run is running now
};

} // namespace engine::graph
