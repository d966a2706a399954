// links: gc_engine_graph
// The graph runtime's costs, each beside what it stands on:
//   - a raised handler making 100 calls of a trivial component operation (one int argument),
//     beside 100 direct calls of a std::function doing the same work; "per_call" is the
//     figure per call, so the ratio of the two is the interpreter's cost per step;
//   - 1000 flows that each wait 0 game seconds in a loop, beside 1000 engine routines doing
//     the same with WaitSeconds(0); "per_resume" is the figure per wait and resume, frame
//     included.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphRuntime.h"

namespace
{

int64_t g_work = 0;

class Adder final : public engine::Component
{
public:
    void Add(int32_t amount) { g_work += amount; }
};

benchmark::Counter PerItem(const benchmark::State& state, int64_t itemsPerIteration)
{
    return benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(itemsPerIteration),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DirectFunctionCalls(benchmark::State& state)
{
    Adder adder;
    std::function<void(int32_t)> add = [&adder](int32_t amount) { adder.Add(amount); };
    benchmark::DoNotOptimize(add);
    for (auto _ : state)
    {
        for (int i = 0; i < 100; ++i)
            add(1);
        benchmark::ClobberMemory();
    }
    state.counters["per_call"] = PerItem(state, 100);
}
BENCHMARK(BM_DirectFunctionCalls);

void BM_GraphHandlerCalls(benchmark::State& state)
{
    engine::Engine engine;
    engine::graph::OperationRegistry registry;
    registry.Method("Add", &Adder::Add, {"amount"});
    std::string steps;
    for (int i = 0; i < 100; ++i)
        steps += std::string(i > 0 ? "," : "") + R"({"call": "Add", "args": [1]})";
    const auto loaded = engine::graph::GraphLoader::Parse(
        "calls", R"({"format": 1, "events": {"Go": {"steps": [)" + steps + "]}}}", registry);
    engine::GameObject* object = engine::GameObject::Create("graph");
    object->AddComponent<Adder>();
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(loaded.asset);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::graph::GraphRuntime::Raise(object, "Go").heard);
    state.counters["per_call"] = PerItem(state, 100);
}
BENCHMARK(BM_GraphHandlerCalls);

class Owner final : public engine::Component
{
};

engine::Routine WaitForever()
{
    for (;;)
        co_await engine::WaitSeconds(0);
}

constexpr int Waiters = 1000;

void BM_RoutineWaitAndResume(benchmark::State& state)
{
    engine::Engine engine;
    auto* owner = engine::GameObject::Create("routines")->AddComponent<Owner>();
    for (int i = 0; i < Waiters; ++i)
        owner->StartRoutine(WaitForever());
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.counters["per_resume"] = PerItem(state, Waiters);
}
BENCHMARK(BM_RoutineWaitAndResume);

void BM_FlowWaitAndResume(benchmark::State& state)
{
    engine::Engine engine;
    engine::graph::OperationRegistry registry;
    const auto loaded = engine::graph::GraphLoader::Parse(
        "waits", R"({"format": 1, "events": {"Go": {"steps": [
            {"repeat": 2147483647, "do": [{"wait": {"seconds": 0}}]}]}}})",
        registry);
    engine::GameObject* object = engine::GameObject::Create("graph");
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(loaded.asset);
    for (int i = 0; i < Waiters; ++i)
        engine::graph::GraphRuntime::Raise(object, "Go");
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.counters["per_resume"] = PerItem(state, Waiters);
}
BENCHMARK(BM_FlowWaitAndResume);

} // namespace

BENCHMARK_MAIN();
