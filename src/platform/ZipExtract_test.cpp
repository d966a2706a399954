/*
 * Tests the unpacking functions against real archives on disk. Each file test builds its archive
 * in memory, writes it to a folder of its own, unpacks it into the "data" subfolder and compares
 * both the result and the files left there. The refusal tests run tables of cases and also check
 * that a refused archive changed nothing. The entry name rule is tested directly, without files.
 */
#include "platform/ZipExtract.h"
#include "platform/ZipTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

using Entry = platform::testing::ZipEntry;

// Room for every archive of these tests.
constexpr platform::ZipEntryLimits Limits{.maxBytes = 4096, .maxEntries = 8};

// The stream closes when this returns, so the archive is complete on disk before a test opens it.
void WriteZip(const fs::path& path, const std::vector<Entry>& entries)
{
    const std::vector<uint8_t> bytes = platform::testing::ZipBytes(entries);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh folder and removes it afterwards. Archives go into the root and unpacked
// files into "data", so a test can check "data" for emptiness while its archive lies beside it.
class ZipExtractTest : public ::testing::Test
{
protected:
    ZipExtractTest()
    {
        // The process id and the test name keep tests that run at the same time in separate
        // processes out of each other's folders.
        _root = fs::temp_directory_path() /
                ("gc-unzip-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(_root);
        fs::create_directories(_root / "data");
    }
    ~ZipExtractTest() override { fs::remove_all(_root); }

    fs::path _root;
};

// The older file is longer than the new one, so bytes left over from it would show in the
// comparison.
TEST_F(ZipExtractTest, UnpacksFilesAndFoldersReplacingOlderFilesWithoutLeavingTemporaries)
{
    {
        std::ofstream old(_root / "data" / "fx", std::ios::binary);
        old << "an older and longer file";
    }
    // "sub/" is a folder entry, while "sub/deep" has no entry of its own and must be created for
    // the clip.
    WriteZip(_root / "a.zip", {{"fx", "new fx"}, {"sub/", ""}, {"sub/deep/clip.mp4", "video"}});
    const platform::ZipExtractResult result = platform::ExtractZip(_root / "a.zip", _root / "data", Limits);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFile(_root / "data" / "fx"), "new fx");
    EXPECT_EQ(ReadFile(_root / "data" / "sub" / "deep" / "clip.mp4"), "video");
    // Two files count; the folder entry does not.
    EXPECT_EQ(result.written.size(), 2u);
    for (const auto& item : fs::recursive_directory_iterator(_root / "data"))
        EXPECT_NE(item.path().extension(), ".new") << item.path();
}

// Each archive starts with a harmless entry. An unpack that checked entries one by one while
// writing would leave "first" behind, and the folder would not be empty.
TEST_F(ZipExtractTest, AnEntryLeavingTheFolderOrALinkFailsTheUnpackBeforeAnythingIsWritten)
{
    const struct
    {
        const char* label;
        Entry bad;
    } cases[] = {
        {"climbs out", {"../prefs.db", "x"}},
        {"climbs out from a folder", {"sub/../../prefs.db", "x"}},
        {"climbs out with backslashes", {"sub\\..\\..\\prefs.db", "x"}},
        {"absolute", {"/tmp/prefs.db", "x"}},
        {"drive letter", {"C:/prefs.db", "x"}},
        {"symbolic link", {"fx", "/etc/passwd", true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fs::remove_all(_root / "data");
        fs::create_directories(_root / "data");
        WriteZip(_root / "bad.zip", {{"first", "written first"}, c.bad});
        const platform::ZipExtractResult result = platform::ExtractZip(_root / "bad.zip", _root / "data", Limits);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(fs::is_empty(_root / "data"));
        // Both "../prefs.db" and "sub/../../prefs.db", taken from "data", would land here in the
        // root.
        EXPECT_FALSE(fs::exists(_root / "prefs.db"));
    }
}

// In the second case each entry of 600 bytes fits the bound of 1000 alone; only their sum of 1200
// breaks it.
TEST_F(ZipExtractTest, AnArchiveOverItsBoundsFailsBeforeAnythingIsWritten)
{
    const struct
    {
        const char* label;
        std::vector<Entry> entries;
        platform::ZipEntryLimits limits;
    } cases[] = {
        {"more entries than allowed", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {.maxBytes = 4096, .maxEntries = 2}},
        {"declared bytes over the bound together", {{"a", std::string(600, 'x')}, {"b", std::string(600, 'y')}},
         {.maxBytes = 1000, .maxEntries = 8}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fs::remove_all(_root / "data");
        fs::create_directories(_root / "data");
        WriteZip(_root / "big.zip", c.entries);
        const platform::ZipExtractResult result = platform::ExtractZip(_root / "big.zip", _root / "data", c.limits);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(fs::is_empty(_root / "data"));
    }
}

// The junk file starts with the signature of a zip entry header but has no directory of entries,
// so opening it must fail just as for a missing file.
TEST_F(ZipExtractTest, ACorruptOrMissingArchiveFails)
{
    {
        std::ofstream junk(_root / "junk.zip", std::ios::binary);
        junk << "PK\x03\x04 this is not a zip archive";
    }
    for (const char* name : {"junk.zip", "missing.zip"})
    {
        const platform::ZipExtractResult result = platform::ExtractZip(_root / name, _root / "data", Limits);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(result.error.empty()) << name;
    }
}

// "a/../b" is refused although it would end up inside the folder, because a ".." part fails
// wherever it stands. "a..b" passes, since its dots are only part of a longer name.
TEST(ZipEntryName, ContainedNames)
{
    const std::pair<const char*, bool> cases[] = {
        {"data", true},   {"sub/data", true}, {"a..b", true},     {"..", false},  {"../x", false},
        {"a/../b", false}, {"/x", false},      {"\\x", false},     {"C:x", false}, {"", false},
        {"x/..", false},
    };
    for (const auto& [name, contained] : cases)
        EXPECT_EQ(platform::IsContainedEntryName(name), contained) << name;
}

} // namespace

// The bound of 6 bytes is exactly the length of "new fx", so the first case also shows that the
// limit itself is allowed and the seven bytes of "new fx!" are not.
TEST_F(ZipExtractTest, OneNamedEntryWithinItsBoundsIsUnpackedAndEveryOtherArchiveRefused)
{
    // 8 MiB of zeros against a bound of 1 MiB in the case below; the declared size already refuses
    // it.
    const std::string zeros(8 << 20, '\0'); // inflates from a few kilobytes
    const struct
    {
        const char* name;
        std::vector<Entry> entries;
        platform::ZipEntryLimits limits;
        // The text also pins which check fires. Three entries under a limit of 2 fail on the count
        // before names are compared, and the link has room for 64 bytes so that size is not the
        // reason.
        const char* error; // a part of the error; null: unpacked
    } cases[] = {
        {"the named entry", {{"fx", "new fx"}}, {6, 16}, nullptr},
        {"an extra entry", {{"fx", "new fx"}, {"credential.dat", "planted"}}, {6, 16}, "beside"},
        {"an extra entry first", {{"../prefs.db", "x"}, {"fx", "new fx"}}, {6, 16}, "beside"},
        {"a folder entry", {{"sub/", ""}, {"fx", "new fx"}}, {6, 16}, "beside"},
        {"no such entry", {{"ui", "ui"}}, {6, 16}, "beside"},
        {"over its size", {{"fx", "new fx!"}}, {6, 16}, "declares 7 bytes"},
        {"a bomb", {{"fx", zeros}}, {1 << 20, 16}, "declares"},
        {"too many entries", {{"a", ""}, {"b", ""}, {"fx", "new fx"}}, {6, 2}, "3 entries"},
        {"a link", {{"fx", "/etc/passwd", true}}, {64, 16}, "is a link"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // Written anew for each case, so the "old fx" check does not depend on what the case
            // before left.
            std::ofstream old(_root / "data" / "fx", std::ios::binary | std::ios::trunc);
            old << "old fx";
        }
        WriteZip(_root / "a.zip", c.entries);
        const platform::ZipExtractResult result =
            platform::ExtractEntry(_root / "a.zip", "fx", _root / "data" / "fx", c.limits);
        if (c.error == nullptr)
        {
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(ReadFile(_root / "data" / "fx"), "new fx");
        }
        else
        {
            EXPECT_FALSE(result.ok);
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_EQ(ReadFile(_root / "data" / "fx"), "old fx");
        }
        // Nothing else is ever written.
        size_t files = 0;
        // A forgotten temporary or a planted extra file would raise the count above the one target
        // file.
        for (const auto& item : fs::recursive_directory_iterator(_root / "data"))
            files += item.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1u);
    }
}

TEST_F(ZipExtractTest, AnEntryComesWithItsCheckedChecksumAndBytesThatDoNotMatchItFail)
{
    // Too short to shrink, so the archive keeps the bytes as they are and one can be changed.
    const std::string payload = "123456789";
    std::vector<uint8_t> bytes = platform::testing::ZipBytes({{"fx", payload}});
    // The lambda lets the result be const while the archive is written first. The unnamed stream
    // closes at the end of its statement, so the file is complete before it is read.
    const platform::ZipExtractResult result = [&]
    {
        std::ofstream(_root / "a.zip", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return platform::ExtractEntry(_root / "a.zip", "fx", _root / "data" / "fx", Limits);
    }();
    ASSERT_TRUE(result.ok) << result.error;
    // The well-known CRC-32 check value for the text "123456789".
    EXPECT_EQ(result.crc32, 0xcbf43926u);
    EXPECT_EQ(result.bytes, payload.size());

    // Finds the stored payload inside the archive. The byte at offset 4 is then changed from '5'
    // to '0', giving "123406789" while the recorded checksum stays the same.
    const auto at = std::search(bytes.begin(), bytes.end(), payload.begin(), payload.end());
    ASSERT_NE(at, bytes.end()) << "the entry was compressed";
    *(at + 4) = '0';
    {
        std::ofstream(_root / "b.zip", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const platform::ZipExtractResult changed = platform::ExtractEntry(_root / "b.zip", "fx", _root / "data" / "fx", Limits);
    EXPECT_FALSE(changed.ok);
    // The failed unpack must leave the file from the first, successful one in place.
    EXPECT_EQ(ReadFile(_root / "data" / "fx"), payload);
}
