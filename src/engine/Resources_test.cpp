#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace
{

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A resource root with a file beside it, outside the root, that no resource path may reach.
class ResourcesTest : public ::testing::Test
{
protected:
    ResourcesTest()
        : _folder(fs::temp_directory_path() / ("gc-resources-" + std::to_string(std::random_device()()))),
          _previousRoot(engine::Resources::Root())
    {
        const fs::path root = _folder / "Resources";
        WriteFile(root / "Data/Table.txt", "table text");
        WriteFile(root / "Data/Table.json", "{}");
        WriteFile(root / "Data/Only.csv", "a,b");
        WriteFile(root / "Data/Raw.bytes", std::string_view("\0\1\2\xff", 4));
        WriteFile(root / "Font/Main.ttc", "font");
        WriteFile(root / "Sound/hit.wav", "wav");
        WriteFile(root / "Exact", "no extension");
        WriteFile(root / "Exact.txt", "with extension");
        WriteFile(root / "Image.png", "png");
        fs::create_directories(root / "Image"); // a folder never resolves, its namesake file does
        WriteFile(root / "..notes.txt", "dots in a name are not a parent segment");
        WriteFile(_folder / "Secret.txt", "outside the root");
        engine::Resources::SetRoot(root);
    }
    ~ResourcesTest() override
    {
        engine::Resources::SetRoot(_previousRoot);
        fs::remove_all(_folder);
    }

    fs::path _folder;
    fs::path _previousRoot;
};

TEST_F(ResourcesTest, ResolvesTheExactPathFirstThenEachExtensionInOrder)
{
    const struct
    {
        const char* request;
        const char* resolved; // relative to the root; null when nothing may resolve
    } cases[] = {
        {"Data/Table", "Data/Table.txt"},       // .txt comes before .json
        {"Data/Table.json", "Data/Table.json"}, // an extension given is used as is
        {"Data/Only", "Data/Only.csv"},
        {"Data/Raw", "Data/Raw.bytes"},
        {"Font/Main", "Font/Main.ttc"}, // the last extension of the list
        {"Sound/hit", "Sound/hit.wav"},
        {"Exact", "Exact"},         // the exact file wins over Exact.txt
        {"Image", "Image.png"},     // the folder "Image" is skipped
        {"..notes", "..notes.txt"}, // ".." inside a name is allowed
        {"Data/Missing", nullptr},
        {"Data", nullptr}, // a folder
        {"", nullptr},
        {"../Secret", nullptr},         // climbs out of the root
        {"Data/../../Secret", nullptr}, // climbs out halfway
        {"Data/../Data/Table", nullptr}, // any ".." segment is refused, even one that stays in
        {"Data\\..\\..\\Secret", nullptr},
        {"Data/..", nullptr},
        {"/Data/Table", nullptr}, // absolute
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.request);
        const std::optional<fs::path> resolved = engine::Resources::Resolve(c.request);
        EXPECT_EQ(engine::Resources::Exists(c.request), c.resolved != nullptr);
        if (c.resolved)
            EXPECT_EQ(resolved, engine::Resources::Root() / c.resolved);
        else
            EXPECT_EQ(resolved, std::nullopt);
    }
}

TEST_F(ResourcesTest, RefusesAnAbsolutePathEvenToAFileInsideTheRoot)
{
    const std::string absolute = (engine::Resources::Root() / "Data/Table.txt").string();
    EXPECT_FALSE(engine::Resources::Exists(absolute));
    EXPECT_EQ(engine::Resources::LoadText(absolute), std::nullopt);
    EXPECT_EQ(engine::Resources::LoadText((_folder / "Secret.txt").string()), std::nullopt);
}

TEST_F(ResourcesTest, LoadsTextAndBytesOfTheResolvedFile)
{
    EXPECT_EQ(engine::Resources::LoadText("Data/Table"), "table text");
    EXPECT_EQ(engine::Resources::LoadText("Exact"), "no extension");
    EXPECT_EQ(engine::Resources::LoadBytes("Data/Raw"), (std::vector<uint8_t>{0, 1, 2, 0xff}));
    EXPECT_EQ(engine::Resources::LoadText("Data/Missing"), std::nullopt);
    EXPECT_EQ(engine::Resources::LoadBytes("../Secret"), std::nullopt);
}

TEST_F(ResourcesTest, ListsTheNamesOfOneKindInAFolderSortedAndNothingOutsideTheRoot)
{
    WriteFile(_folder / "Resources/Pictures/b.png", "png");
    WriteFile(_folder / "Resources/Pictures/a.png", "png");
    WriteFile(_folder / "Resources/Pictures/a.txt", "not a picture");
    WriteFile(_folder / "Resources/Pictures/Inner/c.png", "one folder deeper");
    EXPECT_EQ(engine::Resources::List("Pictures", ".png"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(engine::Resources::List("Missing", ".png").empty());
    EXPECT_TRUE(engine::Resources::List("..", ".txt").empty());
}

TEST_F(ResourcesTest, NothingResolvesWithoutARoot)
{
    engine::Resources::SetRoot({});
    EXPECT_FALSE(engine::Resources::Exists("Data/Table"));
}

} // namespace
