#pragma once
// Test support: an audio backend that records what the sources do.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio
{

/// Plays nothing and records every source event in order. Clips load only under the names
/// registered with AddClip, with the registered length, whatever the file holds.
class RecordingAudioBackend final : public AudioBackend
{
public:
    enum class Kind
    {
        Play,
        Stop,
        Pause,
        UnPause,
        Changed,
    };
    struct Event
    {
        Kind kind;
        uint32_t source;
        std::string clip; // the source's clip name, empty without a clip
        bool loop;
        float volume;
        float pitch;
    };

    void AddClip(std::string name, float length) { _lengths[std::move(name)] = length; }

    std::shared_ptr<const AudioClip> LoadClip(std::string_view name, const std::filesystem::path& file) override;
    void OnPlay(const AudioSource& source) override { Record(Kind::Play, source); }
    void OnStop(const AudioSource& source) override { Record(Kind::Stop, source); }
    void OnPause(const AudioSource& source) override { Record(Kind::Pause, source); }
    void OnUnPause(const AudioSource& source) override { Record(Kind::UnPause, source); }
    void OnChanged(const AudioSource& source) override { Record(Kind::Changed, source); }

    const std::vector<Event>& Events() const { return _events; }
    /// The events of one kind, in order.
    std::vector<Event> EventsOf(Kind kind) const;
    /// The clip names of the Play events, in order.
    std::vector<std::string> PlayedClips() const;
    /// How many clips were loaded (each load counts).
    int LoadCount() const { return _loads; }
    void Clear() { _events.clear(); }

private:
    void Record(Kind kind, const AudioSource& source);

    std::map<std::string, float, std::less<>> _lengths;
    std::vector<Event> _events;
    int _loads = 0;
};

} // namespace engine::audio
