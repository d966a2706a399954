/*
 * Keeps a source's playback state and reports changes to the current backend. Each change is
 * stored before the backend is told, because the callback receives the source itself and reads the
 * new values from it. Calls that change nothing send no event, except Play, which reports again
 * even while playing so that the clip restarts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine::audio
{

namespace
{
uint32_t NextId()
{
    static uint32_t next = 0;
    // The first id is 1, which leaves 0 free to mean no source in a backend's channel table.
    return ++next;
}
} // namespace

AudioSource::AudioSource() : _id(NextId()) {}

void AudioSource::SetVolume(float volume)
{
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped == _volume)
        return;
    _volume = clamped;
    AudioBackend::Current().OnChanged(*this);
}

void AudioSource::SetPitch(float pitch)
{
    if (pitch == _pitch)
        return;
    _pitch = pitch;
    AudioBackend::Current().OnChanged(*this);
}

void AudioSource::Play()
{
    if (!_clip)
        return;
    _state = State::Playing;
    AudioBackend::Current().OnPlay(*this);
}

void AudioSource::PlayOnce(std::shared_ptr<const AudioClip> clip)
{
    _clip = std::move(clip);
    // Stays off afterwards, so a later Play does not loop until SetLoop turns it on again.
    _loop = false;
    Play();
}

void AudioSource::Stop()
{
    if (_state == State::Stopped)
        return;
    _state = State::Stopped;
    AudioBackend::Current().OnStop(*this);
}

void AudioSource::Pause()
{
    if (_state != State::Playing)
        return;
    _state = State::Paused;
    AudioBackend::Current().OnPause(*this);
}

void AudioSource::UnPause()
{
    if (_state != State::Paused)
        return;
    _state = State::Playing;
    AudioBackend::Current().OnUnPause(*this);
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace engine::audio
