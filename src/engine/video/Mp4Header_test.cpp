// The header reader of .mp4 clips: the length and picture size of a plain clip, and no answer
// for anything it does not vouch for (the caller then asks a decoder).

#include "engine/video/Mp4Header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <unistd.h>

#include "buildpaths/BuildPaths.h"

namespace engine::video
{
namespace
{

namespace fs = std::filesystem;

/// One second of a moving test pattern, 64 × 36, MPEG-4 video with one edit.
const fs::path Clip = fs::path(GC_SOURCE_DIR) / "src/engine/video/ffmpeg/testdata/moving.mp4";

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The clip's bytes with one change made to them.
std::string Changed(const std::function<void(std::string&)>& change)
{
    std::string bytes = Bytes(Clip);
    change(bytes);
    return bytes;
}

TEST(Mp4HeaderTest, APlainClipGivesItsLengthAndSizeAndAnythingElseNone)
{
    const fs::path dir = fs::temp_directory_path() / ("gc_mp4_header_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto at = [](const std::string& bytes, const char* type) { return bytes.find(type); };
    const struct
    {
        const char* what;
        std::string bytes;
        bool answered;
    } cases[] = {
        {"the clip as it is", Bytes(Clip), true},
        {"an edit that starts past the media's beginning",
         Changed([&](std::string& b) { b[at(b, "elst") + 4 + 4 + 4 + 4 + 3] = 5; }), false},
        {"a codec it does not know", Changed([&](std::string& b) { b.replace(at(b, "mp4v"), 4, "zzzz"); }), false},
        {"no video handler", Changed([&](std::string& b) { b.replace(at(b, "vide"), 4, "soun"); }), false},
        {"a media length of zero",
         Changed([&](std::string& b) { b.replace(at(b, "mdhd") + 4 + 16, 4, std::string(4, '\0')); }), false},
        {"a movie box larger than the file",
         Changed([&](std::string& b) { b[at(b, "moov") - 2] = '\x7f'; }), false},
        {"cut off inside the media", Bytes(Clip).substr(0, 200), false},
        {"no movie box", Changed([&](std::string& b) { b.replace(at(b, "moov"), 4, "skip"); }), false},
        {"empty", std::string(), false},
        {"words", std::string("this is no video at all, only some words"), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "clip.mp4";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto info = ReadMp4Header(file.string());
        ASSERT_EQ(info.has_value(), c.answered);
        if (info)
        {
            EXPECT_FLOAT_EQ(info->length, 1.0f);
            EXPECT_EQ(info->width, 64);
            EXPECT_EQ(info->height, 36);
        }
    }
    EXPECT_FALSE(ReadMp4Header((dir / "missing.mp4").string()));
    fs::remove_all(dir);
}

} // namespace
} // namespace engine::video
