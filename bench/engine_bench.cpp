// links: gc_engine
// The engine's per-frame costs, each beside the bare C++ it is built on:
//   - the frame loop's cost per component that overrides Update, for 100 and 1000
//     components, beside a loop of the same number of virtual calls on heap objects;
//     and beside three such calls per object (the frame's Update, LateUpdate and the
//     check of each, the aim being within three times of that);
//   - a frame of 1000 components of which one in ten overrides Update (the rest are data,
//     as most of a battle's are), beside a loop of 100 virtual calls: the loop visits only
//     the components that have an Update, so the two stay close;
//   - the cost of resuming a routine that waits NextFrame, with 1000 routines, beside
//     resuming 1000 hand-written std::coroutine_handles;
//   - instantiating a 1,000-object template and destroying it in a frame, beside making
//     and freeing the same number of plain heap objects in a tree;
//   - destroying every child of one parent, 1,000 and 20,000 of them: the "per_object"
//     counter stays flat when destruction is linear.
// Figures per component and per resume are in the "per_component" and "per_resume"
// counters; an empty frame is measured too, since its fixed cost is in both.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Templates.h"

namespace
{

int64_t g_work = 0;

class Counting final : public engine::Component
{
protected:
    void Update() override { ++g_work; }
};

// The baseline's objects: the same virtual call, without the engine around it.
class Plain
{
public:
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

class PlainCounting final : public Plain
{
public:
    void Update() override { ++g_work; }
};

class Owner final : public engine::Component
{
};

benchmark::Counter PerItem(const benchmark::State& state, int64_t itemsPerIteration)
{
    return benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(itemsPerIteration),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameEmpty(benchmark::State& state)
{
    engine::Engine engine;
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameEmpty);

void BM_FrameUpdate(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("Unit")->AddComponent<Counting>();
    engine.Frame(1.0 / 60.0);   // Start runs in the first frame; measure steady frames
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(g_work);
    state.counters["per_component"] = PerItem(state, count);
}
BENCHMARK(BM_FrameUpdate)->Arg(100)->Arg(1000);

void BM_BaselineVirtualUpdate(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(std::make_unique<PlainCounting>());
    for (auto _ : state)
    {
        for (const auto& o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(g_work);
    state.counters["per_component"] = PerItem(state, count);
}
BENCHMARK(BM_BaselineVirtualUpdate)->Arg(100)->Arg(1000);

class DataOnly final : public engine::Component
{
};

void BM_FrameTenthUpdate(benchmark::State& state)
{
    constexpr int Count = 1000;
    engine::Engine engine;
    for (int i = 0; i < Count; ++i)
    {
        engine::GameObject* o = engine::GameObject::Create("Unit");
        if (i % 10 == 0)
            o->AddComponent<Counting>();
        else
            o->AddComponent<DataOnly>();
    }
    engine.Frame(1.0 / 60.0); // Start runs in the first frame; measure steady frames
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(g_work);
    state.counters["per_update"] = PerItem(state, Count / 10);
}
BENCHMARK(BM_FrameTenthUpdate);

class PlainHooks
{
public:
    virtual ~PlainHooks() = default;
    virtual bool Active() const = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};

class PlainThreeHooks final : public PlainHooks
{
public:
    bool Active() const override { return g_work >= 0; }
    void Update() override { ++g_work; }
    void LateUpdate() override { ++g_work; }
};

void BM_BaselineThreeVirtualCalls(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainHooks>> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(std::make_unique<PlainThreeHooks>());
    for (auto _ : state)
    {
        for (const auto& o : objects)
            if (o->Active())
            {
                o->Update();
                o->LateUpdate();
            }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(g_work);
    state.counters["per_component"] = PerItem(state, count);
}
BENCHMARK(BM_BaselineThreeVirtualCalls)->Arg(100)->Arg(1000);

constexpr int TemplateObjects = 1000;

void BM_InstantiateAndDestroy(benchmark::State& state)
{
    engine::Engine engine;
    // 1,000 objects: a root with 333 rows of a row object and two children, each with a
    // component.
    engine::Templates::Register("Bench/List", [](engine::GameObject& root) {
        root.AddComponent<Owner>();
        for (int i = 0; i < (TemplateObjects - 1) / 3; ++i)
        {
            engine::GameObject* row = engine::GameObject::Create("Row", &root);
            row->AddComponent<Counting>();
            engine::GameObject::Create("Icon", row)->AddComponent<Owner>();
            engine::GameObject::Create("Label", row)->AddComponent<Owner>();
        }
    });
    for (auto _ : state)
    {
        engine::GameObject* list = engine::Templates::Instantiate("Bench/List");
        engine::GameObject::Destroy(list);
        engine.Frame(1.0 / 60.0);
    }
    state.counters["per_object"] = PerItem(state, TemplateObjects);
}
BENCHMARK(BM_InstantiateAndDestroy);

struct PlainNode
{
    std::string name;
    std::vector<std::unique_ptr<PlainNode>> children;
    std::unique_ptr<Plain> component;
};

void BM_BaselinePlainTree(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto root = std::make_unique<PlainNode>();
        root->component = std::make_unique<PlainCounting>();
        for (int i = 0; i < (TemplateObjects - 1) / 3; ++i)
        {
            auto row = std::make_unique<PlainNode>();
            row->name = "Row";
            row->component = std::make_unique<PlainCounting>();
            for (const char* name : {"Icon", "Label"})
            {
                auto leaf = std::make_unique<PlainNode>();
                leaf->name = name;
                leaf->component = std::make_unique<PlainCounting>();
                row->children.push_back(std::move(leaf));
            }
            root->children.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["per_object"] = PerItem(state, TemplateObjects);
}
BENCHMARK(BM_BaselinePlainTree);

void BM_DestroyEveryChild(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    for (auto _ : state)
    {
        state.PauseTiming();
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        std::vector<engine::GameObject*> children;
        children.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            children.push_back(engine::GameObject::Create("Child", parent));
        state.ResumeTiming();
        for (engine::GameObject* child : children)
            engine::GameObject::Destroy(child);
        engine.Frame(1.0 / 60.0);
        state.PauseTiming();
        engine::GameObject::Destroy(parent);
        engine.Frame(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["per_object"] = PerItem(state, count);
}
BENCHMARK(BM_DestroyEveryChild)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

constexpr int RoutineCount = 1000;

engine::Routine Tick()
{
    for (;;)
    {
        ++g_work;
        co_await engine::NextFrame();
    }
}

void BM_RoutineResumeNextFrame(benchmark::State& state)
{
    engine::Engine engine;
    Owner* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        owner->StartRoutine(Tick());
    engine.Frame(1.0 / 60.0);
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(g_work);
    state.counters["per_resume"] = PerItem(state, count);
}
BENCHMARK(BM_RoutineResumeNextFrame)->Arg(100)->Arg(RoutineCount);

// The smallest coroutine that can be resumed again and again: no scheduler, no state.
struct BareTask
{
    struct promise_type
    {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareTask BareTick()
{
    for (;;)
    {
        ++g_work;
        co_await std::suspend_always{};
    }
}

void BM_BaselineCoroutineResume(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<BareTask::promise_type>> handles;
    for (int i = 0; i < count; ++i)
        handles.push_back(BareTick().handle);
    for (auto _ : state)
    {
        for (auto h : handles)
            h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles)
        h.destroy();
    benchmark::DoNotOptimize(g_work);
    state.counters["per_resume"] = PerItem(state, count);
}
BENCHMARK(BM_BaselineCoroutineResume)->Arg(100)->Arg(RoutineCount);

} // namespace

BENCHMARK_MAIN();
