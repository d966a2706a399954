/*
 * Runs an effect as two clocks: _time while emitting, then _sinceEmission while the last particles
 * fade. Play and Stop switch between the phases, Update advances them by the frame's delta, and
 * DrawWorld draws as long as either phase lasts.
 */
#include "engine/ParticleSystem.h"

#include <fmt/format.h>

#include "engine/EffectClip.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"

namespace engine
{

void ParticleSystem::Play()
{
    if (_emitting)
        return;
    _emitting = true;
    _hasParticles = true;
    _time = 0.0f;
    _sinceEmission = 0.0f;
}

// Leaves _time where it was, so a fading effect keeps drawing the clip at the point where emission
// stopped.
void ParticleSystem::Stop(bool clear)
{
    _emitting = false;
    _sinceEmission = 0.0f;
    if (clear)
        _hasParticles = false;
}

bool ParticleSystem::IsAlive() const { return _emitting || _hasParticles; }

void ParticleSystem::OnEnable()
{
    if (_playOnStart)
        Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Update()
{
    const float dt = Time::DeltaTime();
    if (_emitting)
    {
        _time += dt;
        if (_time >= _duration)
        {
            // Subtracts whole runs, so a long frame keeps its phase: with a duration of 5, a time
            // of 12 becomes 2. The check on _duration also prevents a division by zero.
            if (_loop && _duration > 0.0f)
                _time -= _duration * static_cast<float>(static_cast<int>(_time / _duration));
            else
            {
                // The run is over; what it emitted lives on for the rest of the frame's time.
                const float over = _time - _duration;
                _time = _duration;
                Stop();
                // Must follow Stop, which zeroes this clock. With a duration of 5, a time of 5.2
                // leaves 0.2 seconds already faded.
                _sinceEmission = over;
            }
        }
    }
    else if (_hasParticles)
    {
        _sinceEmission += dt;
    }
    // Also runs in the frame that ended the run, so a lifetime no longer than the overshoot ends
    // at once.
    if (!_emitting && _hasParticles && _sinceEmission >= _startLifetime)
        _hasParticles = false;
}

void ParticleSystem::DrawWorld(RenderBackend& backend, const Camera& camera)
{
    if (!IsAlive())
        return;
    // The object's name selects the clip; without a match the labelled placeholder is drawn.
    if (const EffectClip* clip = EffectClip::Find(GameObject().Name()))
    {
        const Vector2 size{_size.x * clip->scale, _size.y * clip->scale};
        const Rect rect = ScreenRect(camera, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
        if (rect.width > 0.0f && rect.height > 0.0f)
            backend.DrawImage(rect, clip->FrameAt(_time, _loop), Color(1, 1, 1, _color.a));
        return;
    }
    DrawPlaceholder(backend, camera, {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y}, _color,
                    "fx:" + GameObject().Name());
}

std::string ParticleSystem::DebugText() const
{
    return fmt::format("particles {} t={:g}/{:g}{}", _emitting ? "playing" : IsAlive() ? "fading" : "stopped", _time,
                       _duration, _loop ? " loop" : "");
}

} // namespace engine
