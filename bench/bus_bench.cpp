// links: gc_core gc_engine
// The bus against plain std::function calls: immediate delivery to 1, 10 and 100 listeners,
// and deferred delivery (post, then the frame that delivers), each beside the same number of
// plain calls measured in the same run; and a subscription made and taken back on chains of
// those lengths, beside a push and a pop on a plain vector.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageListener.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace
{

constexpr MessageID X = MessageID::Event_SceneChange_Start;

class Counter : public MessageListener
{
public:
    explicit Counter(int64_t* count) : _count(count) {}
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        ++*_count;
        benchmark::DoNotOptimize(data);
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(X);
    }

private:
    int64_t* _count;
};

// One engine with a runner and `listeners` counting listeners of X.
struct Bus
{
    explicit Bus(int listeners)
    {
        MessageManager::Instance().Clear();
        engine::GameObject::Create("runner")->AddComponent<MessageController>();
        for (int i = 0; i < listeners; ++i)
            engine::GameObject::Create("listener")->AddComponent<Counter>(&count);
    }
    ~Bus() { MessageManager::Instance().Clear(); }
    engine::Engine engine;
    int64_t count = 0;
};

using Handler = std::function<void(MessageID, MessageListener*, const engine::Payload&)>;

std::vector<Handler> PlainHandlers(int n, int64_t* count)
{
    std::vector<Handler> handlers;
    for (int i = 0; i < n; ++i)
        handlers.emplace_back([count](MessageID, MessageListener*, const engine::Payload& data) {
            ++*count;
            benchmark::DoNotOptimize(data);
        });
    return handlers;
}

void BM_PlainCalls(benchmark::State& state)
{
    int64_t count = 0;
    const auto handlers = PlainHandlers(static_cast<int>(state.range(0)), &count);
    const engine::Payload payload(1);
    for (auto _ : state)
    {
        for (const Handler& h : handlers)
            h(X, nullptr, payload);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_PlainCalls)->Arg(1)->Arg(10)->Arg(100);

void BM_Immediate(benchmark::State& state)
{
    Bus bus(static_cast<int>(state.range(0)));
    const engine::Payload payload(1);
    for (auto _ : state)
    {
        MessageManager::Instance().SendImmediate(X, nullptr, payload);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(bus.count);
}
BENCHMARK(BM_Immediate)->Arg(1)->Arg(10)->Arg(100);

constexpr int Batch = 1000;

// Baseline of the deferred case: one plain call per message of the batch.
void BM_DeferredBaseline(benchmark::State& state)
{
    int64_t count = 0;
    const auto handlers = PlainHandlers(1, &count);
    const engine::Payload payload(1);
    for (auto _ : state)
    {
        for (int i = 0; i < Batch; ++i)
            handlers[0](X, nullptr, payload);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_DeferredBaseline);

// A batch of deferred posts to one listener, delivered by one frame; the frame's own cost
// is spread over the batch.
void BM_Deferred(benchmark::State& state)
{
    Bus bus(1);
    for (auto _ : state)
    {
        for (int i = 0; i < Batch; ++i)
            MessageManager::SendMessage(X, 1);
        bus.engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(bus.count);
    if (bus.count != static_cast<int64_t>(state.iterations()) * Batch)
        state.SkipWithError("lost deferred messages");
}
BENCHMARK(BM_Deferred);

// One listener subscribing to a chain of 1, 10 or 100 and unsubscribing again, beside a push
// and a pop on a plain vector of handlers of that length: a screen full of listeners that come
// and go pays for each change, not for the chain's length.
void BM_SubscribeUnsubscribeBaseline(benchmark::State& state)
{
    int64_t count = 0;
    auto handlers = PlainHandlers(static_cast<int>(state.range(0)), &count);
    const Handler extra = handlers.front();
    for (auto _ : state)
    {
        handlers.push_back(extra);
        handlers.pop_back();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SubscribeUnsubscribeBaseline)->Arg(1)->Arg(10)->Arg(100);

void BM_SubscribeUnsubscribe(benchmark::State& state)
{
    Bus bus(static_cast<int>(state.range(0)));
    auto* extra = engine::GameObject::Create("extra")->AddComponent<Counter>(&bus.count);
    MessageManager& manager = MessageManager::Instance();
    manager.RemoveListener(X, extra);
    for (auto _ : state)
    {
        manager.AddListener(X, extra);
        manager.RemoveListener(X, extra);
    }
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(1)->Arg(10)->Arg(100);

// The frame alone, to tell its cost from the deliveries'.
void BM_EmptyFrame(benchmark::State& state)
{
    Bus bus(1);
    for (auto _ : state)
        bus.engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

} // namespace

BENCHMARK_MAIN();
