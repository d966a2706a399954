/*
 * Checks the reading of skeleton data through both entries: Load, by resource path with its cache,
 * and Parse, straight from text. The fixture gives a test its own temporary resource root and
 * afterwards resets the cache and the root, which are shared by the whole process. Faulty text is
 * checked for what survives and for its single error line, and a skeleton is then built from
 * whatever was read. The final test does without the fixture and parses the figures in the source
 * tree's content directory.
 */
#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/testing/EngineFixture.h"

namespace engine::skeleton
{
namespace
{

class SkeletonDataTest : public engine::testing::EngineTest
{
protected:
    // The cache is keyed by path, so without the clear a later test writing the same path could be
    // handed this test's data. A test that only parses text never made the directory, and
    // remove_all then does nothing.
    ~SkeletonDataTest() override
    {
        SkeletonData::ClearCache();
        Resources::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    void WriteResource(const std::string& path, const std::string& text)
    {
        const auto file = _root / path;
        // An ofstream does not make missing parent folders. The stream below is a temporary, so
        // the file is flushed and closed at the end of its statement, before a Load can read it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        Resources::SetRoot(_root);
    }

private:
    // The test's name keeps the directories of different tests apart; GoogleTest sets the current
    // test before it constructs the fixture, so the initialiser can ask for it.
    std::filesystem::path _root = std::filesystem::temp_directory_path() /
                                  ("skeleton_data_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SkeletonDataTest, LoadsByResourcePathOnceAndNamesTheDataAfterItsFile)
{
    WriteResource("Characters/aria/sd_ally_aria_SkeletonData.json",
                  R"({"bones": [{"name": "root"}], "animations": [{"name": "Stand", "duration": 1, "loop": true}]})");
    auto a = SkeletonData::Load("Characters/aria/sd_ally_aria_SkeletonData");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "sd_ally_aria_SkeletonData");
    // Shared pointers compare by address, so a second object with equal content would fail here.
    EXPECT_EQ(SkeletonData::Load("Characters/aria/sd_ally_aria_SkeletonData"), a) << "cached";
    ASSERT_NE(a->FindAnimation("Stand"), nullptr);
    EXPECT_TRUE(a->FindAnimation("Stand")->loop);
    EXPECT_EQ(SkeletonData::Load("Characters/aria/sd_ally_nobody_SkeletonData"), nullptr);
    EXPECT_EQ(log.Count("Skeleton data"), 0u) << "a missing resource is not an error of the data";
}

TEST_F(SkeletonDataTest, BadDataGivesDefaultsAndOneErrorLine)
{
    // The two counts are the entries that must survive: of five bones two remain, and of three
    // animations two, the bare 7 not being an object. Null is expected only when the text is not
    // JSON or its top level is not an object.
    struct Case
    {
        const char* json;
        bool valid;
        size_t bones;
        size_t animations;
    } cases[] = {
        {"not json", false, 0, 0},
        {"[1, 2]", false, 0, 0},
        // a bone without a name, one with a number for a name, a duplicate, an unknown parent
        {R"({"bones": [{"name": "root"}, {}, {"name": 3}, {"name": "root"}, {"name": "arm", "parent": "leg"}]})", true, 2, 0},
        // a negative duration, an event past the end, an animation of the wrong shape
        {R"({"animations": [{"name": "A", "duration": -1}, {"name": "B", "duration": 1, "events": [{"name": "e", "time": 5}]}, 7]})", true, 0, 2},
        {R"({"bones": "many", "skins": [{"name": "s", "attachments": {"slot": 4}}]})", true, 0, 0},
    };
    for (const Case& c : cases)
    {
        log.Clear();
        auto data = SkeletonData::Parse("broken", c.json);
        // One line for each text, however many faults it holds. The log is cleared for every case,
        // or the counts would add up.
        EXPECT_EQ(log.Count("Skeleton data broken", LogType::Error), 1u) << c.json;
        ASSERT_EQ(data != nullptr, c.valid) << c.json;
        if (!data)
            continue;
        EXPECT_EQ(data->Bones().size(), c.bones) << c.json;
        EXPECT_EQ(data->Animations().size(), c.animations) << c.json;
        for (const AnimationData& a : data->Animations())
        {
            EXPECT_GE(a.duration, 0.0f);
            // An event past the end may be moved or dropped: for B, of duration 1 with an event at
            // 5, either passes.
            for (const EventData& e : a.events)
                EXPECT_LE(e.time, a.duration);
        }
        Skeleton skeleton(data); // whatever was read makes a usable skeleton
        EXPECT_EQ(skeleton.FindBone("nothing"), nullptr);
    }
}

TEST_F(SkeletonDataTest, CombinedSkinsAndTheSetupPose)
{
    auto data = SkeletonData::Parse("lines", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "line1", "bone": "root", "attachment": "off"}, {"name": "line2", "bone": "root", "attachment": "off"}],
      "skins": [{"name": "line1/line01_2", "attachments": {"line1": "grade2"}},
                {"name": "line2/line02_3", "attachments": {"line2": "grade3"}}]
    })");
    ASSERT_NE(data, nullptr);
    Skin mix("mixSkin");
    // The data has no third skin of this list, so FindSkin gives null and the mix holds the other
    // two, which fill different slots.
    for (const char* name : {"line1/line01_2", "line2/line02_3", "line3/line03_1"})
        if (const Skin* s = data->FindSkin(name))
            mix.AddSkin(*s);
    Skeleton skeleton(data);
    skeleton.SetSkin(mix);
    // No reset to the setup pose comes before this: setting the skin alone must turn the slots
    // from "off" to their grades.
    EXPECT_EQ(skeleton.GetAttachment("line1"), "grade2");
    EXPECT_EQ(skeleton.GetAttachment("line2"), "grade3");
    skeleton.SetSkin(Skin("bare"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.GetAttachment("line1"), "off");
}

} // namespace
} // namespace engine::skeleton

namespace engine::skeleton
{
namespace
{

// The content pack's figures: every data file reads without an error, and the battle
// figures carry the bones and animations the battle units look up.
TEST(ContentSkeletonsTest, EveryFigureOfTheContentIsWellFormed)
{
    // Has to exist before the first Parse, so that the count at the end covers every figure.
    engine::testing::LogRecorder log;
    const std::filesystem::path root = std::filesystem::path(GC_SOURCE_DIR) / "content" / "resources";
    int figures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root))
    {
        const std::string name = file.path().stem().string();
        if (file.path().extension() != ".json" || !name.ends_with("_SkeletonData"))
            continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto data = SkeletonData::Parse(name, text);
        ASSERT_NE(data, nullptr) << file.path();
        ++figures;
        // Battle figures of heroines and monsters (the hex figure only idles).
        if (!name.starts_with("sd_ally_") && !name.starts_with("sd_enemy_"))
            continue;
        for (const char* bone : {"root", "Fix_Body", "UI_Head_top"})
            EXPECT_GE(data->FindBoneIndex(bone), 0) << name << " " << bone;
        for (const char* animation : {"Stand", "Idle", "Damage", "Dead"})
            EXPECT_NE(data->FindAnimation(animation), nullptr) << name << " " << animation;
    }
    // Without a matching file none of the checks in the loop would run, and the test would pass on
    // nothing.
    EXPECT_GT(figures, 0);
    // Data with dropped entries is still not null, so this count is what catches a partly faulty
    // figure.
    EXPECT_EQ(log.Count("Skeleton data"), 0u);
}

} // namespace
} // namespace engine::skeleton
