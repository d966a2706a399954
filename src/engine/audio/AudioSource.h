#pragma once
// A component that plays one clip at a time.

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio
{

/// Plays a clip, looped or once, with a volume and a pitch, through the current backend. A
/// new Play replaces what the source was playing. The source stops when its object is
/// disabled or destroyed.
class AudioSource : public Component
{
public:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    AudioSource();

    /// A number that tells sources apart in logs and recordings.
    uint32_t Id() const { return _id; }

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Plays the clip from its start; nothing without a clip.
    void Play();
    /// Plays `clip` once (no loop), replacing the source's clip.
    void PlayOnce(std::shared_ptr<const AudioClip> clip);
    void Stop();
    void Pause();
    void UnPause();

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }

protected:
    void OnDisable() override;

private:
    uint32_t _id;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    State _state = State::Stopped;
};

} // namespace engine::audio
