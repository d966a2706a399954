// The FFmpeg source: the clip's facts from the demuxer, errors for what cannot play, the
// decoded pictures in time order, and a player timed by the demuxed length.

#include "engine/video/ffmpeg/FfmpegVideoSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"

namespace engine::video
{
namespace
{

namespace fs = std::filesystem;

// Whether a library whose file name holds `name` is mapped into this process.
bool Mapped(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// Before any test has run: the program starts without FFmpeg.
const bool MappedAtStart = Mapped("libavformat");

/// testdata/moving.mp4: one second of a moving test pattern, 64 × 36 at 10 pictures a second.
const std::string Clip = std::string(GC_SOURCE_DIR) + "/src/engine/video/ffmpeg/testdata/moving.mp4";

class FfmpegVideoSourceTest : public engine::testing::EngineTest
{
protected:
    FfmpegVideoSourceTest() : dir(fs::temp_directory_path() / ("gc_ffmpeg_" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
        std::ofstream(dir / "empty.mp4");
        std::ofstream(dir / "text.mp4") << "this is no video at all, only some words";
        // A real header cut off after its first bytes.
        std::ifstream in(Clip, std::ios::binary);
        std::string head(200, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir / "cut.mp4", std::ios::binary) << head;
    }
    ~FfmpegVideoSourceTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FfmpegVideoSourceTest, TheDemuxerGivesLengthAndSizeOrAnError)
{
    FfmpegVideoSource source(false);
    std::string error;
    const auto info = source.Open(Clip, error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->length, 1.0f, 0.01f);
    EXPECT_EQ(info->width, 64);
    EXPECT_EQ(info->height, 36);
    EXPECT_EQ(source.OpenFrames(Clip), nullptr); // headless: nothing is decoded

    for (const std::string& bad : {(dir / "missing.mp4").string(), (dir / "empty.mp4").string(),
                                   (dir / "text.mp4").string(), (dir / "cut.mp4").string(), std::string(),
                                   // Other protocols never open: a name is a local file's name.
                                   "concat:" + Clip + "|" + Clip, std::string("pipe:0"), "subfile,,start,0,end,0,,:" + Clip})
    {
        error.clear();
        EXPECT_FALSE(source.Open(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(FfmpegVideoSourceTest, PicturesAreDecodedInTimeOrderAndStartOverForAnEarlierTime)
{
    FfmpegVideoSource source(true);
    EXPECT_EQ(source.OpenFrames((dir / "text.mp4").string()), nullptr);
    std::unique_ptr<VideoFrameReader> reader = source.OpenFrames(Clip);
    ASSERT_NE(reader, nullptr);
    const struct
    {
        double at;
        int64_t number;
    } cases[] = {{0.0, 0}, {0.05, 0}, {0.1, 1}, {0.55, 5}, {0.99, 9}, {5.0, 9}, {0.1, 1}, {0.6, 6}};
    std::map<int64_t, std::vector<uint8_t>> seen; // a picture's bytes by its number
    for (const auto& c : cases)
    {
        const VideoFrame* frame = reader->FrameAt(c.at);
        ASSERT_NE(frame, nullptr) << c.at;
        EXPECT_EQ(frame->number, c.number) << c.at;
        EXPECT_EQ(frame->width, 64);
        EXPECT_EQ(frame->height, 36);
        ASSERT_EQ(frame->rgba.size(), 64u * 36u * 4u);
        // Starting over gives the same pictures again.
        if (const auto before = seen.find(frame->number); before != seen.end())
            EXPECT_EQ(frame->rgba, before->second) << c.at;
        seen[frame->number] = frame->rgba;
    }
    EXPECT_NE(seen[0], seen[5]) << "the pattern moves";
}

TEST_F(FfmpegVideoSourceTest, APlayerIsTimedByTheDemuxedLength)
{
    auto* player = GameObject::Create("cutin")->AddComponent<VideoPlayer>();
    player->SetSource(std::make_shared<FfmpegVideoSource>(false));
    player->SetUrl(Clip);
    player->SetPlaybackSpeed(2.0f);
    player->Play();
    RunFrames(1);
    ASSERT_TRUE(player->IsPlaying());
    RunFrames(29); // half a second of real time at speed 2: the whole clip
    EXPECT_TRUE(player->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FfmpegVideoSourceTest, TheLibrariesAreLoadedWhenTheFirstClipOpensForPictures)
{
    EXPECT_FALSE(MappedAtStart) << "nothing links FFmpeg";
    FfmpegVideoSource source(true);
    std::string error;
    ASSERT_TRUE(source.Open(Clip, error).has_value()) << error;
    EXPECT_TRUE(Mapped("libavformat"));
    EXPECT_TRUE(Mapped("libavcodec"));
}

// A headless run learns a plain clip's length from its header: the same facts as the
// demuxer's, and the libraries never loaded (checked in a fresh process, as another test of
// this program may have loaded them).
TEST_F(FfmpegVideoSourceTest, AHeadlessRunTimesAPlainClipByItsHeader)
{
    std::string error;
    const auto demuxed = FfmpegVideoSource(true).Open(Clip, error);
    ASSERT_TRUE(demuxed) << error;
    const auto read = FfmpegVideoSource(false).Open(Clip, error);
    ASSERT_TRUE(read) << error;
    EXPECT_NEAR(read->length, demuxed->length, 0.001f);
    EXPECT_EQ(read->width, demuxed->width);
    EXPECT_EQ(read->height, demuxed->height);
}

TEST_F(FfmpegVideoSourceTest, AHeadlessRunOfAPlainClipLeavesTheLibrariesUnloaded)
{
    // The fresh process runs this test alone, up to the statement: nothing before it loads them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string childError;
            const bool opened = FfmpegVideoSource(false).Open(Clip, childError).has_value();
            std::exit(opened && !Mapped("libavformat") && !Mapped("libavcodec") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::video
