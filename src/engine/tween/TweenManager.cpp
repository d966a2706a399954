/*
 * Keeps tweens in the order they were added and steps them by the game or the real delta, as each
 * one asks. Killing only marks a core; the list shrinks solely in the sweep that ends Update, so
 * callbacks can kill, query and add while a loop walks it. Tweens taken over by a sequence are
 * passed over when stepping, killing and counting, and are swept out too, because the sequence
 * drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween
{

TweenManager::TweenManager(Engine& engine)
{
    // The step captures this, so the manager has to stay at one address for as long as the step
    // can run.
    engine.AddAfterUpdateStep([this] { Update(); });
}

TweenManager::~TweenManager()
{
    // Without completing: the objects they moved are gone already.
    for (auto& core : _tweens)
        core->KillNow();
}

TweenManager* TweenManager::Instance()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Local<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Existing()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->FindLocal<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) { _tweens.push_back(std::move(core)); }

void TweenManager::Update()
{
    const double realDelta = Time::UnscaledDeltaTime();
    const double gameDelta = Time::DeltaTime();
    const int64_t frame = Time::FrameCount();

    // By index up to the count at the start: callbacks may add tweens, which wait for the next
    // frame; only the sweep below removes any, so each stays alive while it is visited.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
    {
        // An Add from a callback may reallocate the vector, but that moves only the shared_ptrs.
        // The core stays where it is, so this pointer holds for the whole pass.
        detail::TweenCore* core = _tweens[i].get();
        if (core->killed || core->sequenced)
            continue;
        if (!core->target.Alive())
        {
            core->KillNow();
            continue;
        }
        if (core->paused || core->completed || core->createdFrame >= frame)
            continue;
        try
        {
            core->Advance(core->realTime ? realDelta : gameDelta);
        }
        catch (...)
        {
            Engine::LogException(std::current_exception(), "tween callback");
            // The loop goes on with the next tween, so a throwing callback costs only the
            // top-level tween that ran it.
            core->KillNow();
        }
    }
    std::erase_if(_tweens, [](const auto& core) { return core->killed || core->sequenced; });
}

int TweenManager::KillTarget(const Target& target, bool complete)
{
    if (!target.IsSet())
        return 0;
    const void* key = target.Key();
    int killed = 0;
    auto killOne = [&](detail::TweenCore& core) {
        if (core.killed || core.target.Key() != key)
            return;
        // Completing may already auto-kill the tween; KillNow then does nothing and the tween
        // still counts once. An endless loop has no end to jump to and is just killed.
        if (complete)
            core.CompleteNow();
        core.KillNow();
        ++killed;
    };
    // By index up to the count at the start: completing may run callbacks that add tweens.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
    {
        detail::TweenCore* core = _tweens[i].get();
        if (core->killed || core->sequenced)
            continue;
        if (core->target.Key() == key)
        {
            killOne(*core);
            continue;
        }
        // A sequence with another target survives; only its matching children are killed and
        // counted.
        core->ForEachChild(killOne);
    }
    return killed;
}

int TweenManager::KillAll(bool complete)
{
    int killed = 0;
    // The count is fixed first, so tweens made by an OnComplete during this call survive it.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
    {
        detail::TweenCore* core = _tweens[i].get();
        if (core->killed || core->sequenced)
            continue;
        if (complete)
            core->CompleteNow();
        core->KillNow();
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Target& target) const
{
    if (!target.IsSet())
        return false;
    bool found = false;
    for (const auto& core : _tweens)
    {
        if (core->killed || core->sequenced || core->paused || core->completed)
            continue;
        if (core->target.Key() == target.Key())
            return true;
        core->ForEachChild([&](detail::TweenCore& child) {
            if (!child.killed && !child.completed && child.target.Key() == target.Key())
                found = true;
        });
        if (found)
            return true;
    }
    return false;
}

int TweenManager::ActiveCount() const
{
    // Killed tweens stay in the list until the next sweep, so its size would be too high. Paused
    // tweens and completed ones that were kept do count.
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& core) {
        return !core->killed && !core->sequenced;
    }));
}

} // namespace engine::tween
