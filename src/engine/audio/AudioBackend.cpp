/*
 * Holds the process-wide current backend in one slot and supplies the silent backend that fills it
 * by default. Each call to Current reads the slot afresh, so a swap takes effect from the next
 * call, and it destroys the replaced backend, which ends any reference taken from Current earlier.
 * The silent backend ignores source events and only measures WAV files, dividing the size of the
 * data chunk by the byte rate from the fmt chunk.
 */
#include "engine/audio/AudioBackend.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine::audio
{

namespace
{
// Plays nothing. Clips still have their lengths (read from a WAV header; other formats
// load with length 0), so timing that depends on them works headless.
class SilentBackend final : public AudioBackend
{
public:
    std::shared_ptr<const AudioClip> LoadClip(std::string_view name, const std::filesystem::path& file) override
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return nullptr;
        return std::make_shared<const AudioClip>(std::string(name), WavLength(in));
    }
    void OnPlay(const AudioSource&) override {}
    void OnStop(const AudioSource&) override {}
    void OnPause(const AudioSource&) override {}
    void OnUnPause(const AudioSource&) override {}
    void OnChanged(const AudioSource&) override {}

private:
    // The top byte is widened to unsigned before its shift, because a set high bit would not fit
    // in an int.
    static uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

    // The length of a RIFF/WAVE file from its "fmt " and "data" chunks; 0 when not one.
    static float WavLength(std::ifstream& in)
    {
        std::array<unsigned char, 12> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
            std::memcmp(header.data(), "RIFF", 4) != 0 || std::memcmp(header.data() + 8, "WAVE", 4) != 0)
            return 0.0f;
        // Stays 0 until a fmt chunk is read, so a data chunk that comes first gives length 0, not
        // a division by zero.
        uint32_t byteRate = 0;
        // Bounds the walk: a file with no data chunk among its first 64 chunks gets length 0.
        for (int chunk = 0; chunk < 64; ++chunk)
        {
            std::array<unsigned char, 8> head{};
            if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
                return 0.0f;
            const uint32_t size = Le32(head.data() + 4);
            if (std::memcmp(head.data(), "fmt ", 4) == 0 && size >= 16)
            {
                std::array<unsigned char, 16> fmt{};
                if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                    return 0.0f;
                byteRate = Le32(fmt.data() + 8);
                // Chunks are padded to an even size and 16 bytes are already read: size 18 skips 2
                // more, size 17 skips 1 and a pad byte.
                in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
            }
            else if (std::memcmp(head.data(), "data", 4) == 0)
                return byteRate == 0 ? 0.0f : static_cast<float>(size) / static_cast<float>(byteRate);
            else
                in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        return 0.0f;
    }
};

std::unique_ptr<AudioBackend>& Slot()
{
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    return backend;
}
} // namespace

AudioBackend& AudioBackend::Current()
{
    return *Slot();
}

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend)
{
    Slot() = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

} // namespace engine::audio
