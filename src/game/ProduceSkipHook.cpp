#include "game/ProduceSkipHook.h"

#include "engine/Engine.h"

namespace
{
struct HookState
{
    ProduceSkipHook::Receiver receiver;
};
} // namespace

void ProduceSkipHook::Install(Receiver receiver)
{
    engine::Engine::CurrentLocal<HookState>().receiver = std::move(receiver);
}

void ProduceSkipHook::Hand(Data_Option::Value_Produce produceSkip)
{
    // Copied first: a receiver may install another one while it runs.
    Receiver receiver = engine::Engine::CurrentLocal<HookState>().receiver;
    if (receiver)
        receiver(produceSkip);
}
