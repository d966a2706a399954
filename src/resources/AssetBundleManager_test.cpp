/*
 * Checks the bundle manager, its typed and asynchronous loads, and the asset types behind them,
 * using small files built in memory. The manager tests share the one `AssetBundleManager`
 * instance, call `Init` before a load that should succeed, and read the list of opened names to
 * tell a cached bundle from one opened again. Log reports are counted only where `GC_DEV_TOOLS` is
 * on; results and opens are checked in every build. The asynchronous test also drives frames,
 * since its callbacks come after the call. The last test needs no manager and hands broken bytes
 * straight to the asset types.
 */
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "resources/ResourceLoadAsync.h"
#include "resources/testing/BundleFolder.h"

#include "engine/AssetBundle.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>


namespace
{

namespace fs = std::filesystem;
using Lines = engine::testing::LogRecorder;

using boot_testing::PngHeader;

// 16-bit mono PCM silence of the given length.
std::string Wav(uint32_t rate, float seconds)
{
    // The sample count is cut to a whole number before doubling, so the data size is even and the
    // chunk needs no padding byte: 8000 Hz for 1 second gives 16000 bytes.
    const uint32_t data = static_cast<uint32_t>(rate * seconds) * 2;
    std::string wav = "RIFF";
    // Appends the low byte first, as RIFF fields are little-endian: `put(16, 4)` writes 10 00 00
    // 00 in hex.
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make the 36.
    put(36 + data, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    // Format tag 1 is PCM; the next field is the channel count.
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    // Bytes per second, the field `WavLength` divides by: one channel of 2-byte samples makes it
    // twice the rate.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(data, 4);
    wav.append(data, '\0');
    return wav;
}

// Tests write small folder bundles into a data folder of their own, and count every open.
class AssetBundleManagerTest : public engine::testing::EngineTest
{
protected:
    // Naming the folder after the running test keeps the tests' files apart. The test info is
    // available here because GoogleTest constructs the fixture as part of running the test.
    AssetBundleManagerTest()
        : _bundles(std::string("bundle_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        ResourceLoad::SetImageIndex({});
    }

    static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }
    void Write(const std::string& bundle, const std::map<std::string, std::string>& files) { _bundles.Write(bundle, files); }
    std::string PathOf(const std::string& bundle) const { return _bundles.PathOf(bundle); }

    boot_testing::BundleFolder _bundles;
    // Refers to the folder's own record, so opens made later in a test show up here without
    // copying.
    std::vector<std::string>& opened = _bundles.opened;
};

const std::string Skeleton = R"({"bones": [{"name": "root"}], "animations": [{"name": "Idle", "duration": 1}]})";

TEST_F(AssetBundleManagerTest, NothingOpensBeforeInitAndEachBundleOpensOnce)
{
    Write("aster", {{"note.txt", "hello"}});
    // Both entry points must give null even though the file is already on disk, which shows that
    // `Init` is the condition and not the file.
    EXPECT_EQ(Manager().Load("aster", "note"), nullptr);
    EXPECT_EQ(Manager().LoadAssetBundle("aster"), nullptr);
    EXPECT_TRUE(opened.empty()) << "no file is looked at before the content list is handed over";

    // An empty content list is enough to allow opening: "aster" is not listed and still loads.
    Manager().Init({});
    ASSERT_NE(Manager().Load("aster", "note"), nullptr);
    EXPECT_EQ(Manager().Load("aster", "note")->text, "hello");
    Manager().PreloadAssetBundle("aster");
    // Two loads and a preload leave a single entry, so the later calls used the cached bundle.
    EXPECT_EQ(opened, std::vector<std::string>{"aster"});
}

TEST_F(AssetBundleManagerTest, AMissingBundleIsReportedAndTriedAgain)
{
    Lines lines;
    Manager().Init({});
    EXPECT_EQ(Manager().LoadAssetBundle("later"), nullptr);
    EXPECT_EQ(Manager().Load("later", "x"), nullptr);
#if GC_DEV_TOOLS
    // `LoadAssetBundle` and `Load` each try the file and each report the failed open; only `Load`
    // adds the line with the arrow, as it alone asked for an asset.
    EXPECT_EQ(lines.Count("[ResourceNotFound] LoadAssetBundle:later/" + PathOf("later")), 2u);
    EXPECT_EQ(lines.Count("[ResourceNotFound] later->x"), 1u);
#endif
    // The download may put it in place later in the run.
    Write("later", {{"x.txt", "now"}});
    ASSERT_NE(Manager().Load("later", "x"), nullptr);
    // Failed attempts are recorded too: two misses, then the open that succeeds once the file
    // exists.
    EXPECT_EQ(opened, (std::vector<std::string>{"later", "later", "later"}));
}

TEST_F(AssetBundleManagerTest, UnsafeBundleNamesOpenNothingAndReportOnce)
{
    Manager().Init({});
    Write("inner", {{"x.txt", "inside"}});
    // Covers both kinds of slash, an absolute path, a drive prefix and the dot names. "x..y" would
    // not leave the folder, but it is refused as well because the rule looks for ".." anywhere in
    // the name.
    const std::vector<std::string> names = {"..", "../inner", "a/b", "a\\b", "/abs", "C:evil", "x..y", "."};
    for (const std::string& name : names)
    {
        Lines lines;
        EXPECT_EQ(Manager().Load<TextAsset>(name, "x"), nullptr) << name;
        EXPECT_EQ(Manager().LoadAsync<TextAsset>(name, "x"), nullptr) << name;
#if GC_DEV_TOOLS
        // The two reports are one from `Load` and one from `LoadAsync`. A refused name must not
        // also produce the bundle->asset line, which the next check confirms.
        EXPECT_EQ(lines.Count("[ResourceNotFound]"), 2u) << name << ": one report per call";
        EXPECT_EQ(lines.Count("->"), 0u) << name;
#endif
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(AssetBundleManagerTest, TypedLoadsPickTheFileOfTheirKind)
{
    // One name for an atlas, its plain sprite and more: each kind finds its own file.
    Write("aster", {{"full.png", PngHeader(64, 32)},
                    {"full.spriteatlas", R"({"sprites": ["full_body", "full_smile", "missing"]})"},
                    {"full_body.png", PngHeader(8, 8)},
                    {"full_smile.png", PngHeader(4, 4)},
                    {"sd_ally_aster_normal_SkeletonData.json", Skeleton},
                    {"sd_ally_aster_normal.object",
                     R"({"template": "Figure", "parameters": {"skeletonData": "sd_ally_aster_normal_SkeletonData", "scale": 2}})"},
                    {"voice.wav", Wav(44100, 2.0f)},
                    {"Font_ko.ttf", "font bytes"},
                    {"table", "enciphered"}});
    Manager().Init({});

    auto sprite = Manager().Load<Sprite>("aster", "full");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(std::pair(sprite->width, sprite->height), std::pair(64, 32));

    // The upper-case name shows that asset lookup ignores case; the same name in the sprite load
    // above gave the PNG instead of the atlas.
    auto atlas = Manager().Load<SpriteAtlas>("aster", "FULL");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->sprites.size(), 2u) << "a listed sprite the bundle lacks is left out";
    EXPECT_EQ(atlas->GetSprite("full_smile")->width, 4);
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);

    auto skeleton = Manager().Load<engine::skeleton::SkeletonData>("aster", "sd_ally_aster_normal_SkeletonData");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_NE(skeleton->FindAnimation("Idle"), nullptr);

    auto object = Manager().Load<ObjectAsset>("aster", "sd_ally_aster_normal");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->TemplateName(), "Figure");
    EXPECT_EQ(object->Parameter("skeletonData"), "sd_ally_aster_normal_SkeletonData");
    // The file holds the number 2, and parameters are kept as text, so it comes back as "2".
    EXPECT_EQ(object->Parameter("scale"), "2");

    auto clip = Manager().Load<engine::audio::AudioClip>("aster", "voice");
    ASSERT_NE(clip, nullptr);
    // 44100 samples a second for 2 seconds are 176400 bytes, divided by a byte rate of 88200.
    EXPECT_NEAR(clip->Length(), 2.0f, 1e-3f);

    auto font = Manager().Load<Font>("aster", "Font_ko");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->data.size(), 10u);

    // "table" has no extension, so a text load must also find a file by its bare name.
    EXPECT_EQ(Manager().Load<TextAsset>("aster", "table")->text, "enciphered");
    // Kinds do not stand in for each other.
    EXPECT_EQ(Manager().Load<Sprite>("aster", "table"), nullptr);
    // "full" exists as a sprite and an atlas but not as an object, and "full_body" only as a
    // sprite, so both loads must miss rather than fall back to another kind.
    EXPECT_EQ(Manager().Load<ObjectAsset>("aster", "full"), nullptr);
    EXPECT_EQ(Manager().Load<SpriteAtlas>("aster", "full_body"), nullptr);
    // Two loads share one object.
    EXPECT_EQ(Manager().Load<Sprite>("aster", "full"), sprite);
}

TEST_F(AssetBundleManagerTest, ClosingKeepsLoadedAssetsAndTheContentList)
{
    Write("aster", {{"portrait.png", PngHeader(16, 24)}});
    Data_Asset entry;
    entry.BundleName = "aster";
    Manager().Init({entry});

    Manager().UnloadAssetBunlde("never_opened"); // nothing happens
    auto sprite = Manager().Load<Sprite>("aster", "portrait");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(Manager().IsOpen("aster"));

    // `sprite` is still held across the close, which is what lets the checks below show that
    // closing drops the cache and not the asset.
    Manager().UnloadAllAssetBunles();
    EXPECT_FALSE(Manager().IsOpen("aster"));
    EXPECT_TRUE(Manager().IsInit());
    EXPECT_EQ(Manager().AssetDatas().size(), 1u);
    // The screen that shows it keeps its picture: the sprite owns its data.
    EXPECT_EQ(sprite->height, 24);
    EXPECT_EQ(sprite->png.size(), PngHeader(16, 24).size());

    ASSERT_NE(Manager().Load<Sprite>("aster", "portrait"), nullptr); // opened again on use
    Manager().UnloadAssetBunlde("aster");
    EXPECT_FALSE(Manager().IsOpen("aster"));
    // One open for the first load and one for the load after `UnloadAllAssetBunles`. Unloading a
    // name that was never opened adds none.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AssetBundleManagerTest, LoadAllMatchesAFolderOfThatNameAtAnyDepth)
{
    // Only the first two files lie in a folder called exactly "fx". "fxx" and "my_fx" fail because
    // the name needs a slash on both sides, and in "fx.txt" and "other/fx" it is the file that has
    // the name.
    Write("data", {{"fx/a.txt", "a"},
                   {"deep/er/fx/b.txt", "b"},
                   {"fxx/c.txt", "c"},
                   {"my_fx/d.txt", "d"},
                   {"fx.txt", "e"},
                   {"other/fx", "f"}});
    Manager().Init({});
    std::vector<std::string> found;
    for (const auto& text : Manager().LoadAll<TextAsset>("data", "fx"))
        found.push_back(text->text);
    // Sorted so that the check does not depend on the order in which the bundle lists its files.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Manager().LoadAll<TextAsset>("absent", "fx").empty());
    EXPECT_TRUE(Manager().LoadAll<Sprite>("data", "fx").empty()) << "only assets of the asked kind";
}

TEST_F(AssetBundleManagerTest, LoadAllAssetBundleReportsAHighQualityNameAndGoesOn)
{
    // A high-quality entry is stored on disk without "_high_" and opened later by its stored name.
    Write("aster", {{"x.txt", "x"}});
    // No file is written for "aster_high_", so that entry fails to open while the two after it
    // must still be tried.
    Write("brielle", {{"x.txt", "x"}});
    std::vector<Data_Asset> entries(4);
    entries[0].BundleName = "aster_high_";
    entries[1].BundleName = "cut_in";
    entries[1].AssetType = Data_Asset::Type_Asset::Video;
    entries[2].BundleName = "brielle";
    entries[3].BundleName = "aster";
    Lines lines;
    Manager().Init(entries);
    Manager().LoadAllAssetBundle();
#if GC_DEV_TOOLS
    EXPECT_EQ(lines.Count("[ResourceNotFound] LoadAssetBundle:aster_high_/"), 1u);
#endif
    // The order is that of the content list, with the failed name included and the video entry
    // skipped.
    EXPECT_EQ(opened, (std::vector<std::string>{"aster_high_", "brielle", "aster"})) << "videos are not bundles";
    EXPECT_TRUE(Manager().IsOpen("brielle"));
    EXPECT_TRUE(Manager().IsOpen("aster"));
}

TEST_F(AssetBundleManagerTest, AsyncLoadsCallBackOnceInALaterFrame)
{
    Write("aster", {{"illustration_full_ally_aster_.png", PngHeader(40, 80)},
                    {"illustration_move_ally_aster_normal.object", R"({"template": "Illustration"})"}});
    Manager().Init({});
    ResourceLoadAsync* async = ResourceLoadAsync::Instance();
    ASSERT_NE(async, nullptr);

    struct Case
    {
        const char* what;
        std::string key;
        bool full; // the full illustration, else the animated one
        int calls; // callbacks expected
    };
    // The last two cases expect no callback at all: one has a bundle that is not there, the other
    // has no key to build a name from.
    const std::vector<Case> cases = {
        {"full illustration sprite", "aster", true, 1},
        {"animated illustration object", "aster", false, 1},
        {"a bundle that cannot be opened", "nobody", true, 0},
        {"an empty key", "", false, 0},
    };
    for (const Case& c : cases)
    {
        int calls = 0;
        engine::Payload received;
        auto callback = [&](const engine::Payload& asset) {
            ++calls;
            received = asset;
        };
        if (c.full)
            async->LoadCharacterFullIllustImage(c.key, 0, callback);
        else
            async->LoadCharacterSpineIllustImage(c.key, 0, callback);
        // Checked before any frame runs, so callers can rely on the callback not arriving while
        // they are still inside the load call.
        EXPECT_EQ(calls, 0) << c.what << ": never inside the call";
        // The decode runs on a worker thread: give it real time between frames.
        RunUntil(c.calls > 0 ? 2000 : 20, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return calls > 0;
        });
        // Extra frames after the first callback would expose a second one, or a late one in the
        // cases that expect none.
        RunFrames(3);
        EXPECT_EQ(calls, c.calls) << c.what;
        if (c.calls == 1 && c.full)
            EXPECT_EQ(received.As<Sprite>()->height, 80) << c.what;
        if (c.calls == 1 && !c.full)
            EXPECT_EQ(received.As<ObjectAsset>()->TemplateName(), "Illustration") << c.what;
    }

    // A request that produced nothing logs an error instead of calling back.
    int calls = 0;
    // A missing asset differs from a missing bundle: the request is created and finishes with a
    // null asset, whereas a missing bundle gives a null request.
    auto request = Manager().LoadAsync<Sprite>("aster", "absent");
    ASSERT_NE(request, nullptr) << "the bundle is open, so the request starts";
    async->Load<Sprite>("absent", request, [&](const engine::Payload&) { ++calls; });
    EXPECT_TRUE(RunUntil(2000, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // `isDone` also collects the result: the first poll after the decode takes it from the
        // future, and later polls keep answering true. The loader and this test can therefore poll
        // the same request.
        return request->isDone();
    }));
    // Gives the loader frames in which to notice the finished request, so that a wrong callback
    // would be counted.
    RunFrames(3);
    EXPECT_EQ(calls, 0);
}

} // namespace

namespace
{

// Downloaded files of the wrong shape give a safe default, never a read past their end.
TEST(AssetBundleManagerFiles, MalformedAssetsGiveSafeDefaults)
{
    auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    std::string hugeChunk = Wav(8000, 1.0f);
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = '\xff'; // "fmt " claims 4 GB
    std::string cut = Wav(8000, 1.0f);
    // The header still declares 16000 bytes but 8000 remain; at 16000 bytes a second that is the
    // 0.5 expected below.
    cut.resize(44 + 8000); // half of the declared data
    const struct
    {
        const char* what;
        std::string file;
        float length;
    } sounds[] = {
        {"whole file", Wav(8000, 1.0f), 1.0f},
        {"cut short: what it holds", cut, 0.5f},
        {"a chunk larger than the file", hugeChunk, 0.0f},
        {"header only", Wav(8000, 1.0f).substr(0, 20), 0.0f},
        {"not a wave", "OggS....", 0.0f},
        {"empty", "", 0.0f},
    };
    for (const auto& s : sounds)
        EXPECT_NEAR(BundleAudioClip("clip", bytes(s.file)).Length(), s.length, 1e-3f) << s.what;

    // The last text is 23 bytes long, one short of the 24 that reach the end of the height field,
    // so its size must not be read.
    for (const std::string& png : {std::string(), std::string("\x89PNG"), PngHeader(3, 5).substr(0, 23)})
        EXPECT_EQ(Sprite::FromPng("p", bytes(png))->width, 0);
    EXPECT_EQ(Sprite::FromPng("p", bytes(PngHeader(3, 5)))->height, 5);

    // In order: no text, an array, no template, an empty name, a name that is a number, and JSON
    // cut off before its closing brace.
    for (const char* object : {"", "[]", "{}", R"({"template": ""})", R"({"template": 5})", "{\"template\": \"A\""})
        EXPECT_EQ(ObjectAsset::Parse("o", object), nullptr) << object;
    auto parsed = ObjectAsset::Parse("o", R"({"template": "A", "parameters": {"n": 1.5, "flag": true, "list": [1]}})");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->Parameter("n"), "1.5");
    EXPECT_EQ(parsed->Parameter("flag"), "true");
    EXPECT_EQ(parsed->Parameter("list"), "") << "parameters are texts, numbers or switches";
}

} // namespace
