#pragma once
// The audio device seam.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::audio
{

class AudioSource;

/// The audio device behind every AudioSource. Sources tell it when they start, stop, pause,
/// resume or change volume and pitch; it loads clips from files. One backend is current for
/// the process: a silent one until the client or a test sets another. Main thread only.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    /// Loads the sound file `file` as a clip named `name`; null when it cannot be decoded.
    virtual std::shared_ptr<const AudioClip> LoadClip(std::string_view name, const std::filesystem::path& file) = 0;

    virtual void OnPlay(const AudioSource& source) = 0;
    virtual void OnStop(const AudioSource& source) = 0;
    virtual void OnPause(const AudioSource& source) = 0;
    virtual void OnUnPause(const AudioSource& source) = 0;
    /// Volume or pitch of a source changed.
    virtual void OnChanged(const AudioSource& source) = 0;

    static AudioBackend& Current();
    /// Makes `backend` current; null restores the silent backend.
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);
};

} // namespace engine::audio
