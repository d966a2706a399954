#pragma once
// A particle-system stand-in: the timing of an effect's particles, drawn as a placeholder.

#include "engine/WorldRenderer.h"

namespace engine
{

/// Plays like a particle system without simulating particles: it emits for `Duration`
/// seconds of game time (again and again when looping) once played, and its particles
/// live `StartLifetime` seconds after emission ends, so it stays alive that long after a
/// stop or the end of a run. With play-on-start it plays whenever its object becomes
/// active; deactivating stops and clears it. While alive it draws a labelled placeholder
/// of `Size` world units centred on its object.
class ParticleSystem : public WorldRenderer
{
public:
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnStart() const { return _playOnStart; }
    void SetPlayOnStart(bool play) { _playOnStart = play; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles out live on (`clear`: they go at once).
    void Stop(bool clear = false);
    /// Emitting now.
    bool IsPlaying() const { return _emitting; }
    /// Emitting, or particles still alive.
    bool IsAlive() const;
    /// Seconds into the current run (0 to Duration).
    float Time() const { return _time; }

    void DrawWorld(RenderBackend& backend, const Camera& camera) override;
    std::string DebugText() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _loop = true;
    bool _playOnStart = true;
    float _duration = 5.0f;
    float _startLifetime = 1.0f;
    Color _color{1.0f, 0.6f, 0.2f, 0.7f};
    Vector2 _size{1.0f, 1.0f};
    bool _emitting = false;
    float _time = 0.0f;
    float _sinceEmission = 0.0f; // seconds since emission ended
    bool _hasParticles = false;
};

} // namespace engine
