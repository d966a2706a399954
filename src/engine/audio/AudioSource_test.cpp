/*
 * Checks which events a source sends to its backend, using a recorder in place of a device, and
 * how the silent backend measures a WAV file written by the test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using Kind = engine::audio::RecordingAudioBackend::Kind;

class AudioSourceTest : public engine::testing::EngineTest
{
protected:
    AudioSourceTest()
    {
        auto owned = std::make_unique<engine::audio::RecordingAudioBackend>();
        // Taken before the move, because SetCurrent takes ownership; the pointer is valid until
        // another backend is made current.
        backend = owned.get();
        backend->AddClip("beep", 1.5f);
        engine::audio::AudioBackend::SetCurrent(std::move(owned));
    }
    // Destroys the recorder and runs before the base fixture's destructor, so nothing done there
    // is recorded.
    ~AudioSourceTest() override { engine::audio::AudioBackend::SetCurrent(nullptr); }

    engine::audio::RecordingAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, StatesReachTheBackendOnce)
{
    auto* object = engine::GameObject::Create("src");
    auto* source = object->AddComponent<engine::audio::AudioSource>();
    source->Play(); // no clip: nothing
    source->SetClip(backend->LoadClip("beep", {}));
    source->SetLoop(true);
    source->Play();
    source->Pause();
    // Already paused, so this sends no second Pause event.
    source->Pause();
    source->UnPause();
    source->SetVolume(2.0f); // clamped
    // 2.0 clamps to 1.0, which the volume already was, so the only Changed event comes from the
    // 0.5 below.
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(0.5f);
    object->SetActive(false); // stops with its object
    // Disabling the object has already stopped the source, so this adds no event.
    source->Stop();

    std::vector<Kind> kinds;
    for (const auto& e : backend->Events())
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause, Kind::Changed, Kind::Stop}));
    EXPECT_TRUE(backend->Events().front().loop);
    EXPECT_EQ(backend->Events().front().clip, "beep");
    EXPECT_EQ(backend->Events()[3].volume, 0.5f);
    EXPECT_EQ(source->GetState(), engine::audio::AudioSource::State::Stopped);
}

TEST(SilentAudioBackend, ReadsTheLengthOfWaveFiles)
{
    // The process id keeps test processes running at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("gc_engine_audio_test_" + std::to_string(::getpid()) + ".wav");
    {
        // 8000 bytes per second, 12000 bytes of data: 1.5 seconds.
        std::ofstream out(path, std::ios::binary);
        auto le32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
        auto le16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
        // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the
        // data header and 12000 of data.
        out.write("RIFF", 4); le32(36 + 12000); out.write("WAVE", 4);
        // After the format tag and one channel come the sample rate and the byte rate, equal here
        // because a frame is one 8-bit sample.
        out.write("fmt ", 4); le32(16); le16(1); le16(1); le32(8000); le32(8000); le16(1); le16(8);
        out.write("data", 4); le32(12000);
        out << std::string(12000, '\0');
    }
    // The stream went out of scope above, so the whole file is written before it is loaded.
    engine::audio::AudioBackend::SetCurrent(nullptr);
    auto clip = engine::audio::AudioBackend::Current().LoadClip("wave", path);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_EQ(clip->Name(), "wave");
    EXPECT_FALSE(engine::audio::AudioBackend::Current().LoadClip("none", path.string() + ".missing"));
    std::filesystem::remove(path);
}

} // namespace
