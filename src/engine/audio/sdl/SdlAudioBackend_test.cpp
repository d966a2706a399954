#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using engine::audio::AudioSource;
using engine::audio::SdlAudioBackend;
using Channel = SdlAudioBackend::ChannelState;
using Source = AudioSource::State;

// A mono 16-bit sine tone of `seconds` at 22050 Hz as a WAV file's bytes, so that the mixer
// converts it to the device's format on load.
std::vector<uint8_t> ToneBytes(float seconds)
{
    constexpr uint32_t Rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * Rate);
    std::vector<uint8_t> out;
    auto bytes = [&](const char* text) { out.insert(out.end(), text, text + 4); };
    auto le32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v & 0xFF)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    bytes("RIFF"); le32(36 + frames * 2); bytes("WAVE");
    bytes("fmt "); le32(16); le16(1); le16(1); le32(Rate); le32(Rate * 2); le16(2); le16(16);
    bytes("data"); le32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        le16(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / Rate))));
    return out;
}

// The tone written to a file.
std::filesystem::path WriteTone(const std::string& name, float seconds)
{
    // Per process: CTest runs each case in a process of its own, several at once, and one
    // must not read the file while another writes it.
    const auto path = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
    const std::vector<uint8_t> bytes = ToneBytes(seconds);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A clip as a bundle hands it over: the encoded file, decoded by whoever plays it.
class EncodedClip final : public engine::audio::AudioClip
{
public:
    EncodedClip(std::string name, std::vector<uint8_t> data) : AudioClip(std::move(name), 0.0f), _data(std::move(data)) {}
    const std::vector<uint8_t>* EncodedData() const override { return &_data; }

private:
    std::vector<uint8_t> _data;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class SdlAudioBackendTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        engine::audio::SdlAudioOptions options;
        options.silentDevice = true;
        options.mixerChannels = 4;
        auto opened = SdlAudioBackend::Open(options);
        ASSERT_NE(opened, nullptr) << "the dummy driver always opens";
        backend = opened.get();
        engine::audio::AudioBackend::SetCurrent(std::move(opened));
        tone = WriteTone("sdl_audio_tone.wav", 0.1f);
    }
    // Sources stop as the engine goes, while the backend still listens; the device closes
    // with the backend once the test's clips are gone.
    void TearDown() override
    {
        EngineTest::TearDown();
        engine::audio::AudioBackend::SetCurrent(nullptr);
        std::error_code ignored;
        std::filesystem::remove(tone, ignored);
    }

    AudioSource* NewSource(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }

    SdlAudioBackend* backend = nullptr;
    std::filesystem::path tone;
};

TEST_F(SdlAudioBackendTest, LoadsWaveFilesOnceWhileTheirClipsAreHeld)
{
    EXPECT_EQ(backend->DriverName(), "dummy");
    auto clip = backend->LoadClip("tone", tone);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f) << "the length of the converted samples";

    // Another name for the same file shares the decoded samples: a source playing either
    // clip is heard the same, and both read the same length.
    auto again = backend->LoadClip("tone_again", tone.parent_path() / "." / tone.filename());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), "tone_again");
    EXPECT_EQ(again->Length(), clip->Length());

    const auto text =
        std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_sdl_audio_not_a_sound.wav");
    std::ofstream(text) << "not a sound";
    EXPECT_EQ(backend->LoadClip("text", text), nullptr);
    std::filesystem::remove(text);
    EXPECT_EQ(backend->LoadClip("missing", tone.string() + ".missing"), nullptr);
}

TEST_F(SdlAudioBackendTest, SourceStatesReachTheMixerChannel)
{
    auto clip = backend->LoadClip("tone", tone);
    ASSERT_NE(clip, nullptr);
    AudioSource* music = NewSource("music");
    AudioSource* effect = NewSource("effect");
    music->SetClip(clip);
    music->SetLoop(true);

    struct Step
    {
        const char* what;
        void (*act)(AudioSource& music, AudioSource& effect);
        Source musicState;  // the source's own state afterwards
        Channel musicMixer; // what the mixer does for it
        int musicVolume;    // its channel's mixer volume (0..128); -1 without a channel
        Channel effectMixer;
    };
    // clang-format off
    const Step steps[] = {
        // what                      act                                                           music state      music mixer    volume effect mixer
        {"play the loop",            [](AudioSource& m, AudioSource&) { m.Play(); },               Source::Playing, Channel::Playing, 128, Channel::Stopped},
        {"pause it",                 [](AudioSource& m, AudioSource&) { m.Pause(); },              Source::Paused,  Channel::Paused,  128, Channel::Stopped},
        {"a second source plays",    [](AudioSource& m, AudioSource& e) { e.PlayOnce(m.Clip()); }, Source::Paused,  Channel::Paused,  128, Channel::Playing},
        {"resume the loop",          [](AudioSource& m, AudioSource&) { m.UnPause(); },            Source::Playing, Channel::Playing, 128, Channel::Playing},
        {"quieter; pitch is ignored", [](AudioSource& m, AudioSource&) { m.SetVolume(0.25f); m.SetPitch(1.5f); }, Source::Playing, Channel::Playing, 32, Channel::Playing},
        {"play again: restarts",     [](AudioSource& m, AudioSource&) { m.Play(); },               Source::Playing, Channel::Playing, 32,  Channel::Playing},
        {"stop the effect",          [](AudioSource&, AudioSource& e) { e.Stop(); },               Source::Playing, Channel::Playing, 32,  Channel::Stopped},
        {"stop the loop",            [](AudioSource& m, AudioSource&) { m.Stop(); },               Source::Stopped, Channel::Stopped, -1,  Channel::Stopped},
        {"play, then disable",       [](AudioSource& m, AudioSource&) { m.Play(); m.GameObject().SetActive(false); }, Source::Stopped, Channel::Stopped, -1, Channel::Stopped},
    };
    // clang-format on
    for (const Step& step : steps)
    {
        step.act(*music, *effect);
        EXPECT_EQ(music->GetState(), step.musicState) << step.what;
        EXPECT_EQ(backend->StateOf(*music), step.musicMixer) << step.what;
        EXPECT_EQ(backend->StateOf(*effect), step.effectMixer) << step.what;
        const int channel = backend->ChannelOf(*music);
        EXPECT_EQ(channel < 0 ? -1 : Mix_Volume(channel, -1), step.musicVolume) << step.what;
        if (step.musicMixer != Channel::Stopped && step.effectMixer != Channel::Stopped)
            EXPECT_NE(backend->ChannelOf(*music), backend->ChannelOf(*effect)) << step.what;
    }
}

TEST_F(SdlAudioBackendTest, AOneShotPlaysOutWhileALoopGoesOnAndBusyChannelsDropPlays)
{
    auto clip = backend->LoadClip("tone", tone);
    ASSERT_NE(clip, nullptr);
    AudioSource* loop = NewSource("loop");
    loop->SetClip(clip);
    loop->SetLoop(true);
    loop->Play();
    AudioSource* once = NewSource("once");
    once->PlayOnce(clip);

    // Two more fill the four channels; a fifth finds none and stays silent.
    AudioSource* third = NewSource("third");
    AudioSource* fourth = NewSource("fourth");
    AudioSource* fifth = NewSource("fifth");
    third->PlayOnce(clip);
    fourth->PlayOnce(clip);
    fifth->PlayOnce(clip);
    EXPECT_EQ(backend->StateOf(*fourth), Channel::Playing);
    EXPECT_EQ(backend->StateOf(*fifth), Channel::Stopped);
    EXPECT_EQ(backend->ChannelOf(*fifth), -1);

    // The dummy driver mixes in real time: 0.1 s clips end well within the bound.
    const int onceChannel = backend->ChannelOf(*once);
    auto playedOut = [&] {
        for (AudioSource* source : {once, third, fourth})
            if (backend->StateOf(*source) != Channel::Stopped)
                return false;
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!playedOut() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(playedOut());
    EXPECT_EQ(once->GetState(), Source::Playing) << "the source is not told; the game times its clean-ups";
    EXPECT_EQ(backend->StateOf(*loop), Channel::Playing);

    // The first played-out channel goes to the next Play, and its old source loses it, so
    // stopping that source touches no one.
    fifth->PlayOnce(clip);
    EXPECT_EQ(backend->ChannelOf(*fifth), onceChannel);
    EXPECT_EQ(backend->ChannelOf(*once), -1);
    once->Stop();
    EXPECT_EQ(backend->StateOf(*fifth), Channel::Playing);
}

TEST_F(SdlAudioBackendTest, ClipsReadFromBundlesPlayFromTheirBytes)
{
    engine::testing::LogRecorder log;
    auto bundled = std::make_shared<const EncodedClip>("voice", ToneBytes(0.5f));
    auto broken = std::make_shared<const EncodedClip>("broken", std::vector<uint8_t>{'n', 'o', 'p', 'e'});
    AudioSource* voice = NewSource("voice");
    AudioSource* other = NewSource("other");
    voice->PlayOnce(bundled);
    EXPECT_EQ(backend->StateOf(*voice), Channel::Playing);
    // A second play of the same clip reuses its samples; an unreadable one stays silent,
    // with one warning however often it is played.
    other->PlayOnce(bundled);
    EXPECT_EQ(backend->StateOf(*other), Channel::Playing);
    other->PlayOnce(broken);
    other->PlayOnce(broken);
    EXPECT_EQ(backend->StateOf(*other), Channel::Stopped);
    EXPECT_EQ(log.Count("broken cannot be decoded", engine::LogType::Warning), 1u);
    voice->Stop();
    EXPECT_EQ(backend->StateOf(*voice), Channel::Stopped);
}

TEST(SdlAudioBackendFallback, NoDeviceLeavesTheSilentBackendWithOneWarning)
{
    engine::testing::LogRecorder log;
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    engine::audio::SdlAudioOptions options;
    options.silentDevice = true;
    EXPECT_FALSE(SdlAudioBackend::Install(options));
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(&engine::audio::AudioBackend::Current()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("no audio device could be opened", engine::LogType::Warning), 1u);
}

} // namespace
