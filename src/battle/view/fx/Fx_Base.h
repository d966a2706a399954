#pragma once
// The component of every effect object: how it starts, how long it lasts, whether it loops.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

class ObjectSpawnPool;

/// Hides whether an effect is a frame animation, a particle system or a skeletal animation.
/// The base starts nothing, never loops and lasts 10 seconds.
class Fx_Base : public engine::Component
{
public:
    static constexpr float DefaultDuration = 10.0f;

    /// Records the pool that played the effect, then starts it.
    void Play(ObjectSpawnPool* pool);

    virtual void PlayImpl() {}
    virtual bool IsLoop() const { return false; }
    virtual float GetDuration() const { return DefaultDuration; }

    ObjectSpawnPool* SpawnPool() const { return _spawnPool.Get(); }
    /// How often the effect was played: a holder of an earlier showing compares it to tell
    /// that the pooled instance has since been handed to someone else.
    uint64_t PlayCount() const { return _playCount; }

private:
    engine::Ref<ObjectSpawnPool> _spawnPool;
    uint64_t _playCount = 0;
};
