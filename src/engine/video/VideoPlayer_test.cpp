// The cut-in player: preparation answered a frame later, errors for clips that cannot be
// opened, playback on real time at the playback speed, loops, pauses and stops.

#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/testing/EngineFixture.h"

namespace engine::video
{
namespace
{

namespace fs = std::filesystem;

// Each test starts with a fresh player and a directory holding two clips, one with some bytes and
// one empty. The callbacks append to one list, so a test can check which answers came and in what
// order.
class VideoPlayerTest : public engine::testing::EngineTest
{
protected:
    VideoPlayerTest()
    {
        // The process id keeps test processes that run side by side from sharing, and then
        // deleting, each other's directory.
        dir = fs::temp_directory_path() / ("gc_video_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "cutin_30002.mp4") << "not decoded by the stand-in";
        // The temporary stream is destroyed at the end of the statement, which leaves a file of
        // zero bytes on disk.
        std::ofstream(dir / "empty.mp4");
        player = GameObject::Create("cutin")->AddComponent<VideoPlayer>();
        player->AddPrepareCompleted([this](VideoPlayer&) { events.push_back("prepared"); });
        player->AddLoopPointReached([this](VideoPlayer&) { events.push_back("end"); });
        player->AddErrorReceived([this](VideoPlayer&, const std::string& m) { events.push_back("error: " + m); });
    }
    ~VideoPlayerTest() override { fs::remove_all(dir); }

    fs::path dir;
    // Points to the component the game object created; the fixture does not delete it.
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, ClipsPlayForTheirLengthAtThePlaybackSpeedOrReportAnError)
{
    struct Case
    {
        const char* name;
        const char* file;
        float speed;
        float timeScale;     // game time scale: a cut-in runs on real time
        int framesToEnd;     // 60 frames a second; -1: never ends
        bool error;
    };
    const std::vector<Case> cases = {
        {"normal speed", "cutin_30002.mp4", 1.0f, 1.0f, 180, false},
        {"battle speed 1.8", "cutin_30002.mp4", 1.8f, 1.8f, 100, false},
        {"game paused", "cutin_30002.mp4", 1.0f, 0.0f, 180, false},
        {"missing file", "missing.mp4", 1.0f, 1.0f, -1, true},
        {"empty file", "empty.mp4", 1.0f, 1.0f, -1, true},
    };
    for (const Case& c : cases)
    {
        events.clear();
        // The paused case sets 0 here and still expects 180 frames, so playback that followed game
        // time would fail it.
        engine->TimeData().timeScale = c.timeScale;
        player->SetUrl((dir / c.file).string());
        player->SetPlaybackSpeed(c.speed);
        player->Play();
        EXPECT_FALSE(player->IsPlaying()) << c.name << ": preparation answers a frame later";
        RunFrames(1);
        if (c.error)
        {
            ASSERT_EQ(events.size(), 1u) << c.name;
            // Only the prefix added by the fixture's callback is checked, which leaves the wording
            // of the message free.
            EXPECT_EQ(events[0].rfind("error: ", 0), 0u) << c.name;
            EXPECT_FALSE(player->IsPlaying()) << c.name;
            EXPECT_TRUE(player->Texture().empty()) << c.name;
            continue;
        }
        EXPECT_EQ(events, std::vector<std::string>{"prepared"}) << c.name;
        EXPECT_TRUE(player->IsPlaying()) << c.name;
        // The expected name carries the clip's file name alone, although the URL holds the whole
        // path.
        EXPECT_EQ(player->Texture(), std::string("video:") + c.file) << c.name;
        // Stopping one frame short and then running the last one pins the end to an exact frame:
        // 179 and 1 at normal speed, 99 and 1 at speed 1.8.
        RunFrames(c.framesToEnd - 1);
        EXPECT_TRUE(player->IsPlaying()) << c.name << ": one frame before the end";
        RunFrames(1);
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"})) << c.name;
        // Forgets the prepared clip, so the next case has to prepare again even when it plays the
        // same file.
        player->Stop();
    }
}

TEST_F(VideoPlayerTest, LoopsPausesAndStops)
{
    // Half a second is 30 frames a run, short enough to pass the loop point several times in one
    // test.
    player->SetSource(std::make_shared<StandInVideoSource>(0.5f));
    player->SetUrl((dir / "cutin_30002.mp4").string());
    player->SetLooping(true);
    player->Prepare();
    RunFrames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    RunFrames(75); // two and a half runs: the loop point twice
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end", "end"}));
    // 75 frames are 1.25 seconds; two runs of 0.5 take away 1.0 and leave 0.25. The time past a
    // loop point must therefore carry over into the next run. The tolerance allows for the
    // rounding of 75 added steps.
    EXPECT_NEAR(player->Time(), 1.25 - 1.0, 1e-3);

    player->Pause();
    RunFrames(60);
    EXPECT_NEAR(player->Time(), 0.25, 1e-3);
    player->Play();
    RunFrames(1);
    EXPECT_TRUE(player->IsPlaying());

    // Deactivating stops it; the next play prepares again.
    player->GameObject().SetActive(false);
    EXPECT_FALSE(player->IsPrepared());
    player->GameObject().SetActive(true);
    player->Play();
    RunFrames(1);
    // The last event before this was a loop point, so finding "prepared" at the back proves that a
    // second preparation took place.
    EXPECT_EQ(events.back(), "prepared");
    // The frame that answers the preparation does not move the clip forward, hence a time of
    // exactly zero here.
    EXPECT_NEAR(player->Time(), 0.0, 1e-9);
}

/// A renderer that only notes the pictures handed to it: "set <texture> <number>", "clear <texture>".
class PictureNotes final : public RenderBackend
{
public:
    // Holds a reference, so the test can still read the notes after the renderer itself has been
    // moved into the engine.
    explicit PictureNotes(std::vector<std::string>& notes) : _notes(notes) {}
    bool IsVisual() const override { return true; }
    Vector2 ScreenSize() const override { return {1280, 720}; }
    bool PollEvents(Engine&) override { return true; }
    void BeginFrame(Color) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawImage(const Rect&, std::string_view, Color, bool) override {}
    void DrawText(const Rect&, std::string_view, const TextStyle&, Color, TextAlign) override {}
    Vector2 MeasureText(std::string_view, const TextStyle&) const override { return {}; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    void SetVideoFrame(std::string_view texture, int width, int height, const uint8_t* rgba) override
    {
        // The number is the first byte of the pixels, where CountingSource puts it, so a note
        // shows which picture's bytes arrived. The first note reads "set video:cutin_30002.mp4 0
        // 2x1".
        _notes.push_back("set " + std::string(texture) + " " + std::to_string(rgba[0]) + " " +
                         std::to_string(width) + "x" + std::to_string(height));
    }
    void ClearVideoFrame(std::string_view texture) override { _notes.push_back("clear " + std::string(texture)); }

private:
    std::vector<std::string>& _notes;
};

/// Four pictures a second, numbered in their first byte.
class CountingSource final : public VideoSource
{
public:
    // Reports one second and 2 by 1 pixels without looking at the URL or reading a file.
    std::optional<VideoClipInfo> Open(const std::string&, std::string&) override { return VideoClipInfo{1.0f, 2, 1}; }
    std::unique_ptr<VideoFrameReader> OpenFrames(const std::string&) override
    {
        class Reader final : public VideoFrameReader
        {
        public:
            const VideoFrame* FrameAt(double seconds) override
            {
                // At 0.6 seconds 0.6 * 4 = 2.4 gives picture 2. At 1.0 the product is 4, which the
                // limit turns into 3, the last picture.
                _frame.number = std::min<int64_t>(static_cast<int64_t>(seconds * 4.0), 3);
                _frame.width = 2;
                _frame.height = 1;
                // Two pixels in one row at four bytes each make the 8 bytes.
                _frame.rgba.assign(8, static_cast<uint8_t>(_frame.number));
                return &_frame;
            }

        private:
            VideoFrame _frame;
        };
        return std::make_unique<Reader>();
    }
};

TEST_F(VideoPlayerTest, EachNewPictureGoesToTheRendererUntilThePlayerStops)
{
    std::vector<std::string> notes;
    engine->SetRenderBackend(std::make_unique<PictureNotes>(notes));
    player->SetSource(std::make_shared<CountingSource>());
    player->SetUrl((dir / "cutin_30002.mp4").string());
    player->Play();
    // Even 40 full frames reach only 0.667 seconds, and picture 3 starts at 0.75. Many frames fall
    // within one picture, so three notes mean that repeats are not handed over.
    RunFrames(40); // two thirds of a second: pictures 0, 1 and 2, each handed over once
    EXPECT_EQ(notes, (std::vector<std::string>{"set video:cutin_30002.mp4 0 2x1", "set video:cutin_30002.mp4 1 2x1",
                                               "set video:cutin_30002.mp4 2 2x1"}));
    player->Stop();
    // No frame runs in between: Stop itself has to clear the texture.
    EXPECT_EQ(notes.back(), "clear video:cutin_30002.mp4");

    // The default source of the engine's new players.
    VideoPlayer::SetDefaultSource(std::make_shared<StandInVideoSource>(0.25f));
    // Created after the default source was set and given none of its own, so its length must come
    // from that source: 0.25 instead of 3.
    auto* second = GameObject::Create("second")->AddComponent<VideoPlayer>();
    second->SetUrl((dir / "cutin_30002.mp4").string());
    second->Play();
    // The length stays 0 until this frame answers the preparation.
    RunFrames(1);
    EXPECT_FLOAT_EQ(static_cast<float>(second->Length()), 0.25f);
}

} // namespace
} // namespace engine::video
