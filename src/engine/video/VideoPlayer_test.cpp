// The cut-in player: preparation answered a frame later, errors for clips that cannot be
// opened, playback on real time at the playback speed, loops, pauses and stops.

#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"

namespace engine::video
{
namespace
{

namespace fs = std::filesystem;

class VideoPlayerTest : public engine::testing::EngineTest
{
protected:
    VideoPlayerTest()
    {
        dir = fs::temp_directory_path() / ("gc_video_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "cutin_30002.mp4") << "not decoded by the stand-in";
        std::ofstream(dir / "empty.mp4");
        player = GameObject::Create("cutin")->AddComponent<VideoPlayer>();
        player->AddPrepareCompleted([this](VideoPlayer&) { events.push_back("prepared"); });
        player->AddLoopPointReached([this](VideoPlayer&) { events.push_back("end"); });
        player->AddErrorReceived([this](VideoPlayer&, const std::string& m) { events.push_back("error: " + m); });
    }
    ~VideoPlayerTest() override { fs::remove_all(dir); }

    fs::path dir;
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
        engine->TimeData().timeScale = c.timeScale;
        player->SetUrl((dir / c.file).string());
        player->SetPlaybackSpeed(c.speed);
        player->Play();
        EXPECT_FALSE(player->IsPlaying()) << c.name << ": preparation answers a frame later";
        RunFrames(1);
        if (c.error)
        {
            ASSERT_EQ(events.size(), 1u) << c.name;
            EXPECT_EQ(events[0].rfind("error: ", 0), 0u) << c.name;
            EXPECT_FALSE(player->IsPlaying()) << c.name;
            EXPECT_TRUE(player->Texture().empty()) << c.name;
            continue;
        }
        EXPECT_EQ(events, std::vector<std::string>{"prepared"}) << c.name;
        EXPECT_TRUE(player->IsPlaying()) << c.name;
        EXPECT_EQ(player->Texture(), std::string("video:") + c.file) << c.name;
        RunFrames(c.framesToEnd - 1);
        EXPECT_TRUE(player->IsPlaying()) << c.name << ": one frame before the end";
        RunFrames(1);
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"})) << c.name;
        player->Stop();
    }
}

TEST_F(VideoPlayerTest, LoopsPausesAndStops)
{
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
    EXPECT_EQ(events.back(), "prepared");
    EXPECT_NEAR(player->Time(), 0.0, 1e-9);
}

} // namespace
} // namespace engine::video
