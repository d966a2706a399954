/*
 * Plays an effect through a particle system found in Awake; without one, playing does nothing and
 * the effect does not loop.
 */
#include "battle/view/fx/Fx_Particle.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void Fx_Particle::Awake()
{
    _particleSystem = GameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    // Turns off the system's own start, leaving OnEnable and PlayImpl to start it.
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->SetPlayOnStart(false);
}

void Fx_Particle::OnEnable()
{
    PlayImpl();
}

void Fx_Particle::PlayImpl()
{
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Play();
}

bool Fx_Particle::IsLoop() const
{
    const engine::ParticleSystem* particles = _particleSystem.Get();
    return particles != nullptr && particles->Loop();
}
