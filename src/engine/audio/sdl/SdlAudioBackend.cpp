#include "engine/audio/sdl/SdlAudioBackend.h"


#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/sdl/SdlCalls.h"

namespace engine::audio
{

// The open device and mixer. Backends and decoded chunks hold it, so that it closes only
// after the last chunk is freed (a chunk freed after Mix_CloseAudio would touch a closed
// mixer).
struct SdlAudioBackend::Device
{
    int frequency = 0;
    int outputChannels = 0;
    uint16_t format = 0;
    int mixerChannels = 0;

    ~Device()
    {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Release SDL's remaining global state once nothing of it is in use.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }

    float Seconds(uint32_t bytes) const
    {
        const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * outputChannels;
        if (frameBytes <= 0 || frequency <= 0)
            return 0.0f;
        return static_cast<float>(bytes / static_cast<uint32_t>(frameBytes)) / static_cast<float>(frequency);
    }

    // The open device, or a newly opened one; null with `error` set when none opens.
    static std::shared_ptr<Device> Acquire(const SdlAudioOptions& options, std::string& error);
};

namespace
{

// A clip of this backend: the decoded samples, shared by every clip of the same file.
class SdlAudioClip final : public AudioClip
{
public:
    SdlAudioClip(std::string name, float length, std::shared_ptr<Mix_Chunk> chunk)
        : AudioClip(std::move(name), length), _chunk(std::move(chunk))
    {
    }
    Mix_Chunk* Chunk() const { return _chunk.get(); }

private:
    std::shared_ptr<Mix_Chunk> _chunk;
};

int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::shared_ptr<SdlAudioBackend::Device> SdlAudioBackend::Device::Acquire(const SdlAudioOptions& options,
                                                                          std::string& error)
{
    static std::weak_ptr<Device> open;
    if (auto device = open.lock())
        return device;

    // SDL and its mixer (with the decoders and synthesiser it pulls in) are loaded now.
    if (!sdl::SdlLibraries::Load(sdl::SdlLibrary::Mixer, error))
        return nullptr;
    // A normal-priority hint yields to an SDL_AUDIODRIVER environment variable. The driver
    // is chosen at initialisation; the hint is dropped right after.
    if (options.silentDevice)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const int status = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (options.silentDevice)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (status != 0)
    {
        error = SDL_GetError();
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
        return nullptr;
    }
    // OGG needs its decoder loaded; WAV is built in. Without OGG, OGG files fail to load.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
        return nullptr;
    }
    // Mix_Pause marks a channel with the tick count of the moment, and a count of 0 reads as
    // not paused; SDL's ticks start at 0 when it initialises, so the first millisecond
    // could not pause.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    auto device = std::make_shared<Device>();
    Mix_QuerySpec(&device->frequency, &device->format, &device->outputChannels);
    device->mixerChannels = Mix_AllocateChannels(std::max(1, options.mixerChannels));
    open = device;
    return device;
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<Device> device)
    : _device(std::move(device)), _ownerOf(static_cast<size_t>(_device->mixerChannels), 0)
{
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const SdlAudioOptions& options)
{
    std::string error;
    std::shared_ptr<Device> device = Device::Acquire(options, error);
    if (!device)
    {
        Log::Warning("no audio device could be opened (" + error + "); sound is off");
        return nullptr;
    }
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(device)));
}

bool SdlAudioBackend::Install(const SdlAudioOptions& options)
{
    std::unique_ptr<SdlAudioBackend> backend = Open(options);
    const bool opened = backend != nullptr;
    AudioBackend::SetCurrent(std::move(backend));
    return opened;
}

SdlAudioBackend::~SdlAudioBackend()
{
    // The device may stay open for clips still held; nothing this backend started goes on.
    for (size_t channel = 0; channel < _ownerOf.size(); ++channel)
        if (_ownerOf[channel] != 0)
            Mix_HaltChannel(static_cast<int>(channel));
}

std::shared_ptr<const AudioClip> SdlAudioBackend::LoadClip(std::string_view name, const std::filesystem::path& file)
{
    std::erase_if(_chunks, [](const auto& entry) { return entry.second.expired(); });
    const std::string key = file.lexically_normal().string();
    std::shared_ptr<Mix_Chunk> chunk = _chunks[key].lock();
    if (!chunk)
    {
        // The file is closed here, not by the mixer: SDL_mixer 2.6 leaks it when it cannot
        // tell the format.
        SDL_RWops* in = SDL_RWFromFile(key.c_str(), "rb");
        Mix_Chunk* loaded = nullptr;
        if (in != nullptr)
        {
            loaded = Mix_LoadWAV_RW(in, 0);
            SDL_RWclose(in);
        }
        if (loaded == nullptr)
        {
            _chunks.erase(key);
            return nullptr;
        }
        // The deleter keeps the device open for as long as the samples exist.
        chunk = std::shared_ptr<Mix_Chunk>(loaded, [device = _device](Mix_Chunk* c) { Mix_FreeChunk(c); });
        _chunks[key] = chunk;
    }
    const float length = _device->Seconds(chunk->alen);
    return std::make_shared<const SdlAudioClip>(std::string(name), length, std::move(chunk));
}

int SdlAudioBackend::ChannelOf(const AudioSource& source) const
{
    auto it = _channelOf.find(source.Id());
    if (it == _channelOf.end() || _ownerOf[static_cast<size_t>(it->second)] != source.Id())
        return -1;
    return it->second;
}

void SdlAudioBackend::Release(int channel)
{
    if (channel < 0)
        return;
    const uint32_t owner = _ownerOf[static_cast<size_t>(channel)];
    _ownerOf[static_cast<size_t>(channel)] = 0;
    if (auto it = _channelOf.find(owner); it != _channelOf.end() && it->second == channel)
        _channelOf.erase(it);
}

Mix_Chunk* SdlAudioBackend::DecodedChunk(const std::shared_ptr<const AudioClip>& clip)
{
    const std::vector<uint8_t>* data = clip ? clip->EncodedData() : nullptr;
    if (data == nullptr || data->empty())
        return nullptr;
    std::erase_if(_decoded, [](const auto& entry) { return entry.first.expired(); });
    const std::weak_ptr<const AudioClip> key = clip;
    if (auto it = _decoded.find(key); it != _decoded.end())
        return it->second.get();
    SDL_RWops* in = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    Mix_Chunk* loaded = nullptr;
    if (in != nullptr)
    {
        loaded = Mix_LoadWAV_RW(in, 0);
        SDL_RWclose(in);
    }
    if (loaded == nullptr)
    {
        Log::Warning("the sound " + clip->Name() + " cannot be decoded (" + Mix_GetError() + "); it stays silent");
        // Remembered as silent, so that every play of it does not decode and warn again.
        _decoded.emplace(key, nullptr);
        return nullptr;
    }
    auto chunk = std::shared_ptr<Mix_Chunk>(loaded, [device = _device](Mix_Chunk* c) { Mix_FreeChunk(c); });
    _decoded.emplace(key, chunk);
    return chunk.get();
}

void SdlAudioBackend::OnPlay(const AudioSource& source)
{
    // A new Play replaces what the source was playing.
    if (const int playing = ChannelOf(source); playing >= 0)
    {
        Mix_HaltChannel(playing);
        Release(playing);
    }
    Mix_Chunk* chunk = nullptr;
    if (const auto* clip = dynamic_cast<const SdlAudioClip*>(source.Clip().get()))
        chunk = clip->Chunk();
    else
        chunk = DecodedChunk(source.Clip());
    if (chunk == nullptr)
        return; // a clip another backend loaded has no samples here

    // A paused channel still counts as playing, so a paused source keeps its channel. The
    // volume is set before the clip starts, so that its first samples have it.
    int channel = -1;
    for (int c = 0; c < static_cast<int>(_ownerOf.size()); ++c)
        if (Mix_Playing(c) == 0)
        {
            channel = c;
            break;
        }
    if (channel < 0)
        return;
    Release(channel);
    Mix_Volume(channel, MixVolume(source.Volume()));
    if (Mix_PlayChannel(channel, chunk, source.Loop() ? -1 : 0) < 0)
        return;
    _ownerOf[static_cast<size_t>(channel)] = source.Id();
    _channelOf[source.Id()] = channel;
}

void SdlAudioBackend::OnStop(const AudioSource& source)
{
    const int channel = ChannelOf(source);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    Release(channel);
}

void SdlAudioBackend::OnPause(const AudioSource& source)
{
    if (const int channel = ChannelOf(source); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::OnUnPause(const AudioSource& source)
{
    if (const int channel = ChannelOf(source); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::OnChanged(const AudioSource& source)
{
    // Pitch has nothing to reach: only the volume applies.
    if (const int channel = ChannelOf(source); channel >= 0)
        Mix_Volume(channel, MixVolume(source.Volume()));
}

SdlAudioBackend::ChannelState SdlAudioBackend::StateOf(const AudioSource& source) const
{
    const int channel = ChannelOf(source);
    if (channel < 0 || Mix_Playing(channel) == 0)
        return ChannelState::Stopped;
    return Mix_Paused(channel) != 0 ? ChannelState::Paused : ChannelState::Playing;
}

std::string SdlAudioBackend::DriverName() const
{
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

} // namespace engine::audio
