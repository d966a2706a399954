/*
 * Checks asset bundles end to end by writing real folders and zip archives to a temporary place,
 * opening them through AssetBundle::LoadFromFile and reading the entries back. One parameterised
 * suite runs the same lookups on folder and zip forms, so both must behave alike. The other tests
 * feed in hostile names, files that are no bundle, cut archives and entries with changed bytes or
 * sizes, and expect a refusal or a missing asset, not wrong content.
 */
#include "engine/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <random>
#include <utility>

#include "engine/testing/EngineFixture.h"

namespace
{

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>; // relative name, content

void WriteFile(const fs::path& file, std::string_view content)
{
    // Names such as "UI/Icons/Star.png" need their parent folders first, since opening a stream
    // creates none.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be opened right after.
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a zip archive with libzip; entries are stored uncompressed so that tests can find
// and damage their bytes.
void WriteZip(const fs::path& file, const Files& files)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const auto& [name, content] : files)
    {
        // The buffers outlive zip_close, which is when libzip reads them.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name << ": " << zip_strerror(archive);
        // Without this libzip would deflate the entry by default, and a search for its text in the
        // archive's bytes would fail.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive only here, so a failure to write shows up in this result and not
    // in the calls above.
    ASSERT_EQ(zip_close(archive), 0);
}

// Owns a randomly named folder for one test and deletes it with everything inside. Declare it
// before any bundle opened from it: destruction runs in reverse, so the bundle is released before
// its files go.
class TempFolder
{
public:
    TempFolder() : _path(fs::temp_directory_path() / ("gc-bundle-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(_path);
    }
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Holds two deliberate clashes: both Common.txt files share a stem, and the path "Icon" of the
// top-level Icon.png is also the stem of UI/Icon.txt.
const Files BundleFiles = {
    {"UI/Icons/Star.png", "star"},
    {"Data/Stage.txt", "stage"},
    {"b/Common.txt", "second"}, // listed before its namesake: sorted paths decide, not order
    {"a/Common.txt", "first"},
    {"Icon.png", "top icon"},
    {"UI/Icon.txt", "ui icon"},
};

// How a test's bundle is stored: the file or folder it is opened from, and its name.
struct BundleForm
{
    // Becomes part of the gtest test name, so it must be unique and use only letters, digits and
    // underscores.
    const char* label;
    const char* fileName;
    bool zip;
};

class AssetBundleForms : public ::testing::TestWithParam<BundleForm>
{
protected:
    // The members are built before this body runs, so the folder already exists. A bundle that
    // fails to open leaves a null pointer, which is why the tests assert on it first.
    AssetBundleForms()
    {
        const fs::path path = _temp.Path() / GetParam().fileName;
        if (GetParam().zip)
            WriteZip(path, BundleFiles);
        else
            for (const auto& [name, content] : BundleFiles)
                WriteFile(path / name, content);
        _bundle = engine::AssetBundle::LoadFromFile(path);
    }

    TempFolder _temp;
    std::shared_ptr<engine::AssetBundle> _bundle;
};

INSTANTIATE_TEST_SUITE_P(Bundles, AssetBundleForms,
                         ::testing::Values(BundleForm{"Folder", "ui.bundle", false},
                                           BundleForm{"Zip", "ui.zip", true},
                                           // downloaded bundles may have no extension at all
                                           BundleForm{"ZipWithoutExtension", "ui", true}),
                         [](const auto& form) { return std::string(form.param.label); });

TEST_P(AssetBundleForms, FindsAssetsByPathOrStemIgnoringCase)
{
    ASSERT_NE(_bundle, nullptr);
    const struct
    {
        const char* name;
        const char* content; // null: not in the bundle
    } cases[] = {
        {"UI/Icons/Star.png", "star"}, // full path
        {"ui/icons/star.PNG", "star"},
        {"UI/Icons/Star", "star"}, // full path without extension
        {"Star", "star"},          // stem
        {"sTaR", "star"},
        {"Icons/Star", nullptr}, // part of a path is neither
        {"Data/Stage", "stage"},
        {"stage", "stage"},
        {"Common", "first"}, // two stems alike: the path that sorts first
        {"b/common", "second"},
        {"Icon", "top icon"}, // a path match beats the stem of UI/Icon.txt
        {"UI/Icon", "ui icon"},
        {"Missing", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All three calls must agree on each name: present in all of them or absent from all.
        EXPECT_EQ(_bundle->Contains(c.name), c.content != nullptr);
        const std::optional<std::string> text = _bundle->LoadText(c.name);
        const std::optional<std::vector<uint8_t>> bytes = _bundle->LoadBytes(c.name);
        if (c.content)
        {
            EXPECT_EQ(text, c.content);
            // The length comes from strlen, so the terminating null is not expected: "star" must
            // give exactly four bytes.
            EXPECT_EQ(bytes, std::vector<uint8_t>(c.content, c.content + std::strlen(c.content)));
        }
        else
        {
            EXPECT_EQ(text, std::nullopt);
            EXPECT_EQ(bytes, std::nullopt);
        }
    }
}

TEST_P(AssetBundleForms, ListsEveryAssetByPathAndIsNamedAfterItsFile)
{
    ASSERT_NE(_bundle, nullptr);
    EXPECT_EQ(_bundle->Name(), "ui");
    // The comparison includes order, which is by byte value: capitals come before small letters,
    // and "UI/Icon.txt" before "UI/Icons/Star.png" because '.' is less than 's'.
    EXPECT_EQ(_bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Data/Stage.txt", "Icon.png", "UI/Icon.txt", "UI/Icons/Star.png",
                                        "a/Common.txt", "b/Common.txt"}));
}

TEST(AssetBundle, IgnoresZipEntriesNamedOutsideTheArchive)
{
    TempFolder temp;
    const fs::path file = temp.Path() / "bundle.zip";
    // Each bad name leaves the root in its own way: a plain parent step, one more step up than
    // down ("UI/../../" goes into UI, back to the root, then above it), an absolute path, and a
    // backslash as separator.
    WriteZip(file, {{"../evil.txt", "evil"},
                    {"UI/../../climb.txt", "evil"},
                    {"/absolute.txt", "evil"},
                    {"..\\backslash.txt", "evil"},
                    {"good.txt", "good"}});
    engine::testing::LogRecorder log;
    const auto bundle = engine::AssetBundle::LoadFromFile(file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"good.txt"});
    for (const char* name : {"evil", "../evil", "../evil.txt", "climb", "absolute", "/absolute", "backslash"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bundle->Contains(name));
        EXPECT_EQ(bundle->LoadText(name), std::nullopt);
    }
    // The bad entries are left out one by one; they do not cost the archive its good entry.
    EXPECT_EQ(bundle->LoadText("good"), "good");
    EXPECT_EQ(log.Count("ignored 4 entries", engine::LogType::Error), 1u);
}

TEST(AssetBundle, RefusesWhatIsNotABundle)
{
    TempFolder temp;
    // The cases stop at different checks in LoadFromFile. The missing file fails the file type
    // test, the plain text has the wrong first bytes, the empty file is too short to supply four,
    // and "fake.zip" has a valid signature, so ZipAssetBundle::Open must refuse it.
    const struct
    {
        const char* fileName;
        const char* content; // null: the file does not exist
    } cases[] = {
        {"missing.zip", nullptr},
        {"data", "plain text, no archive"},
        {"empty.zip", ""},
        {"fake.zip", "PK\x03\x04 not really an archive"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fileName);
        if (c.content)
            WriteFile(temp.Path() / c.fileName, c.content);
        // A new recorder for each case, so the single error counted below belongs to this load
        // alone.
        engine::testing::LogRecorder log;
        EXPECT_EQ(engine::AssetBundle::LoadFromFile(temp.Path() / c.fileName), nullptr);
        EXPECT_EQ(log.Count("", engine::LogType::Error), 1u);
    }
}

TEST(AssetBundle, ATruncatedZipOpensAsNothingOrReadsNothingWrong)
{
    TempFolder temp;
    const fs::path whole = temp.Path() / "whole.zip";
    // Different letters make bytes taken from the wrong entry show up as a mismatch.
    const Files files = {{"first.txt", std::string(3000, 'a')}, {"second.txt", std::string(3000, 'b')}};
    WriteZip(whole, files);
    const std::string archive = ReadFile(whole);
    engine::testing::LogRecorder log; // each refusal logs a line; keep them off the test output

    // Four bytes keep just the signature, 30 the fixed part of the first local header. Taking 30
    // off the end removes the 22-byte end record and the last 8 bytes of the central directory;
    // taking one off clips only the end record.
    for (size_t length : {size_t{4}, size_t{30}, archive.size() / 2, archive.size() - 30, archive.size() - 1})
    {
        SCOPED_TRACE(length);
        const fs::path cut = temp.Path() / ("cut" + std::to_string(length));
        WriteFile(cut, std::string_view(archive).substr(0, length));
        const auto bundle = engine::AssetBundle::LoadFromFile(cut);
        // Refusing a cut archive is a correct outcome, so there is nothing more to check for this
        // length.
        if (!bundle)
            continue;
        // Whatever still opens must read each entry whole or not at all.
        for (const auto& [name, content] : files)
        {
            const std::optional<std::string> text = bundle->LoadText(name);
            EXPECT_TRUE(!text || *text == content) << name;
        }
    }
}

// A single stored entry whose bytes and size fields a test can damage in place.
class DamagedZipEntry : public ::testing::Test
{
protected:
    static constexpr std::string_view Content = "0123456789abcdef";

    DamagedZipEntry() : _file(_temp.Path() / "bundle.zip")
    {
        WriteZip(_file, {{"entry.txt", std::string(Content)}});
        _intact = ReadFile(_file);
        _archive = _intact;
    }

    // Sets the uncompressed size in the local header and in the central directory.
    void DeclareSize(uint32_t size)
    {
        const auto put = [this, size](size_t headerAt, size_t offset) {
            // In a lambda this assertion returns from the lambda only; it keeps a missing header
            // from turning into a write at a meaningless index.
            ASSERT_NE(headerAt, std::string::npos);
            // Zip fields are little-endian, lowest byte first: a size of 12 is written as 0c 00 00
            // 00.
            for (int i = 0; i < 4; ++i)
                _archive[headerAt + offset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
        };
        // The uncompressed size lies 22 bytes into a local header and 24 into a central one. The
        // compressed sizes, four bytes earlier, keep their value, so the two disagree for this
        // stored entry.
        put(_archive.find("PK\x03\x04"), 22);
        put(_archive.find("PK\x01\x02"), 24);
    }

    // Gives nullopt both when the archive is refused and when only the entry cannot be read; a
    // test that must tell them apart has to look at the log.
    std::optional<std::string> Read()
    {
        WriteFile(_file, _archive);
        const auto bundle = engine::AssetBundle::LoadFromFile(_file);
        return bundle ? bundle->LoadText("entry") : std::nullopt;
    }

    engine::testing::LogRecorder _log;
    TempFolder _temp;
    fs::path _file;
    // The untouched archive, from which a test can restore _archive between damages.
    std::string _intact;
    std::string _archive; // what Read() writes and opens
};

TEST_F(DamagedZipEntry, ReadsAnIntactEntry)
{
    EXPECT_EQ(Read(), Content);
}

TEST_F(DamagedZipEntry, AChangedByteFailsTheChecksum)
{
    const size_t at = _archive.find(Content);
    ASSERT_NE(at, std::string::npos);
    // Turns the '5' (0x35) into 0x15. The length stays the same, so only the checksum can reveal
    // the change.
    _archive[at + 5] ^= 0x20;
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_EQ(_log.Count("entry.txt is damaged", engine::LogType::Error), 1u);
}

TEST_F(DamagedZipEntry, ASizeThatDisagreesWithTheDataReadsAsMissing)
{
    // The entry really holds 16 bytes, so these declare 12, 17 and 2147483647: too few, one too
    // many, and far more than the file contains.
    for (uint32_t declared : {uint32_t{Content.size() - 4}, uint32_t{Content.size() + 1}, uint32_t{0x7fffffff}})
    {
        SCOPED_TRACE(declared);
        // DeclareSize edits _archive in place, so each round starts again from the intact bytes.
        _archive = _intact;
        DeclareSize(declared);
        EXPECT_EQ(Read(), std::nullopt);
    }
}

} // namespace
