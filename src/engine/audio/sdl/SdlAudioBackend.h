#pragma once
// The SDL2_mixer audio backend: every playing source has a mixer channel of its own.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

// SDL_mixer's types stay opaque here, so that including this header does not pull in SDL.
struct Mix_Chunk;

namespace engine::audio
{

/// How an SdlAudioBackend opens the audio device.
struct SdlAudioOptions
{
    /// Opens SDL's "dummy" audio driver (unless the SDL_AUDIODRIVER environment variable
    /// names another one): the mixer runs, clips play and end in real time, nothing is
    /// heard. For headless runs and tests, which have no sound card.
    bool silentDevice = false;
    /// Mixer channels, that is how many sources can sound at once; a Play with every
    /// channel busy is dropped.
    int mixerChannels = 64;
};

/// Plays sources through SDL2_mixer. Clips are WAV or OGG files decoded whole into the
/// device's format; a file is decoded once for as long as any clip of it is held, whatever
/// name the clip is loaded under. A source gets a free mixer channel on Play and keeps it
/// until it stops, plays again or its one-shot clip plays out.
///
/// The device is opened once per process: a second backend shares the open one (with the
/// first one's options), and the device closes when the last backend and the last clip
/// loaded by one are gone, so clips may outlive their backend.
///
/// Pitch is ignored: SDL_mixer has no resampling per channel, so sources play at their
/// clip's own speed whatever their pitch.
class SdlAudioBackend final : public AudioBackend
{
public:
    /// What the mixer is doing for a source, which can differ from the source's own state:
    /// a one-shot clip that has played out reads Stopped while its source still says Playing.
    enum class ChannelState
    {
        Stopped,
        Playing,
        Paused,
    };

    /// Opens the device and the mixer; null (after one warning line saying why) when no
    /// audio device opens.
    static std::unique_ptr<SdlAudioBackend> Open(const SdlAudioOptions& options);
    /// Makes an SdlAudioBackend current when a device opens, otherwise the silent backend
    /// (Open's warning being the one line about it). True when sound plays through SDL.
    static bool Install(const SdlAudioOptions& options);

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::shared_ptr<const AudioClip> LoadClip(std::string_view name, const std::filesystem::path& file) override;
    void OnPlay(const AudioSource& source) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source) override;
    void OnUnPause(const AudioSource& source) override;
    void OnChanged(const AudioSource& source) override;

    ChannelState StateOf(const AudioSource& source) const;
    /// The mixer channel a source plays on, -1 when none.
    int ChannelOf(const AudioSource& source) const;
    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    std::string DriverName() const;

private:
    struct Device;

    explicit SdlAudioBackend(std::shared_ptr<Device> device);

    void Release(int channel);
    /// The samples of a clip this backend did not load: decoded from its encoded file on its
    /// first play and kept while the clip lives; null when it has none or it cannot be read.
    Mix_Chunk* DecodedChunk(const std::shared_ptr<const AudioClip>& clip);

    std::shared_ptr<Device> _device;
    // Decoded files by path, shared by every clip loaded from them.
    std::unordered_map<std::string, std::weak_ptr<Mix_Chunk>> _chunks;
    // Decoded bundle clips, by clip; an entry goes once its clip is gone.
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> _decoded;
    // Which source a channel was last given to (0: none) and the reverse. A channel whose
    // one-shot clip ended stays listed until it is given to another source.
    std::vector<uint32_t> _ownerOf;
    std::unordered_map<uint32_t, int> _channelOf;
};

} // namespace engine::audio
