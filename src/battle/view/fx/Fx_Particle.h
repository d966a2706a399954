#pragma once
// An effect played by a particle system.

#include "battle/view/fx/Fx_Base.h"

namespace engine
{
class ParticleSystem;
}

/// Takes over the particle system's start: it plays whenever the effect object is switched
/// on again and on every Play. Lasts the base's 10 seconds, whatever the particles' length.
class Fx_Particle : public Fx_Base
{
public:
    void PlayImpl() override;
    bool IsLoop() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
