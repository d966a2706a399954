/*
 * Exercises both store forms through the public interface: awkward bytes, damaged files, file
 * mode, masking, failed writes and rapid changes. The fixture gives each test its own folder,
 * emptied before and after, in which the store file does not exist until the test or the store
 * makes it. The file form writes on its own thread, so a test that expects a particular change on
 * disk first calls Flush or lets the store be destroyed.
 */
#include "platform/SecureStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/testing/EngineFixture.h"

namespace
{

namespace fs = std::filesystem;

class SecureStorageTest : public engine::testing::EngineTest
{
protected:
    SecureStorageTest()
    {
        // The process id keeps parallel runs apart, and the test name keeps the tests of one run
        // apart.
        _folder = fs::temp_directory_path() / ("gc-secure-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        // "sub" is not created here, so the first write has to make the folder itself.
        _file = _folder / "sub" / "store.dat";
    }
    ~SecureStorageTest() override { fs::remove_all(_folder); }

    void WriteRaw(const std::string& bytes)
    {
        fs::create_directories(_file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test opens it.
        std::ofstream(_file, std::ios::binary) << bytes;
    }

    fs::path _folder;
    fs::path _file;
};

// Both forms must answer alike; the file form also across a reopen.
TEST_F(SecureStorageTest, BothFormsStoreReplaceAndDeleteValues)
{
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<platform::SecureStorage>()> open;
    } forms[] = {
        {"memory", [] { return platform::SecureStorage::InMemory(); }},
        {"file", [this] { return platform::SecureStorage::OpenFile(_file); }},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.name);
        auto store = form.open();
        EXPECT_FALSE(store->Has("a"));
        EXPECT_FALSE(store->Get("a").has_value());
        // For the file form, true only means that no finished write has failed so far; the reopen
        // below is what proves the values reached the disk.
        EXPECT_TRUE(store->Set("a", "first"));
        EXPECT_TRUE(store->Set("a", "second"));
        // Separators of the file layout inside keys and values.
        EXPECT_TRUE(store->Set("line\nkey 2", "va lue\n\n3 4\n"));
        EXPECT_TRUE(store->Set("empty", ""));
        EXPECT_EQ(store->Get("a"), "second");
        EXPECT_EQ(store->Get("line\nkey 2"), "va lue\n\n3 4\n");
        EXPECT_TRUE(store->Has("empty"));
        EXPECT_EQ(store->Get("empty"), "");
        EXPECT_TRUE(store->Delete("a"));
        EXPECT_TRUE(store->Delete("never stored"));
        EXPECT_FALSE(store->Has("a"));
    }

    // The file store was destroyed at the end of its loop pass, and its destructor joins the
    // writer, so no Flush is needed before this reopen.
    auto reopened = platform::SecureStorage::OpenFile(_file);
    EXPECT_FALSE(reopened->Has("a"));
    EXPECT_EQ(reopened->Get("line\nkey 2"), "va lue\n\n3 4\n");
    EXPECT_EQ(reopened->Get("empty"), "");
}

TEST_F(SecureStorageTest, FileIsOwnerOnlyAndReplacedWhole)
{
    // A file left readable by others (an older copy, a restore) is replaced by an owner-only one.
    WriteRaw("GCSS1\n");
    fs::permissions(_file, fs::perms(0644));
    auto store = platform::SecureStorage::OpenFile(_file);
    ASSERT_TRUE(store->Set("kqml_v6Credential", "secret-value"));
    ASSERT_TRUE(store->Flush());

    struct stat info{};
    ASSERT_EQ(::stat(_file.c_str(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(fs::path(_file).concat(".new")));
    EXPECT_EQ(platform::SecureStorage::OpenFile(_file)->Get("kqml_v6Credential"), "secret-value");
}

TEST_F(SecureStorageTest, DamagedFileReadsAsEmptyAndIsReplacedOnWrite)
{
    // Each case stops the parser at a different check. "1 99" leaves 3 bytes, of which the key
    // takes 1, so 99 exceeds the remaining 2. The huge length is the largest 64-bit value: added
    // to the value length 1 it would wrap to 0, so the lengths must be compared separately.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no header", "1 1\nab\n"},
        {"length past the end", "GCSS1\n1 99\nab\n"},
        {"huge length", "GCSS1\n18446744073709551615 1\nab\n"},
        {"missing terminator", "GCSS1\n1 1\nabX"},
        {"not a number", "GCSS1\nx 1\nab\n"},
        {"cut in the lengths", "GCSS1\n1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Also overwrites the valid store that the previous pass left behind.
        WriteRaw(c.bytes);
        log.Clear();
        auto store = platform::SecureStorage::OpenFile(_file);
        EXPECT_FALSE(store->Has("a"));
        EXPECT_EQ(log.Count("is damaged", engine::LogType::Warning), 1u);
        ASSERT_TRUE(store->Set("k", "v"));
        ASSERT_TRUE(store->Flush());
        EXPECT_EQ(platform::SecureStorage::OpenFile(_file)->Get("k"), "v");
    }
}

TEST_F(SecureStorageTest, RedactMasksEveryStoredValueLongestFirst)
{
    auto store = platform::SecureStorage::InMemory();
    store->Set("short", "abc");
    store->Set("long", "abcdef");
    store->Set("blank", "");
    // The search order is "abcdef", then "abc"; the reverse would leave "***def". The blank value
    // is skipped, since an empty search text matches everywhere. "abcabc" holds two adjacent
    // matches, hence six stars.
    EXPECT_EQ(store->Redact("x abcdef y abc z abcabc", "***"), "x *** y *** z ******");
    EXPECT_EQ(store->Redact("nothing here", "***"), "nothing here");
}

TEST_F(SecureStorageTest, WriteFailureKeepsTheValueForTheRunAndLogsNoSecret)
{
    // A folder in place of the file: the rename cannot replace it.
    fs::create_directories(_file);
    auto store = platform::SecureStorage::OpenFile(_file);
    store->Set("kqml_v6Credential", "topsecret");
    // The Set above returned before its write had ended, so the failure first shows here.
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->Get("kqml_v6Credential"), "topsecret");
    // The writer logs the error before it marks the change as written, so the entry is present
    // once Flush returns.
    EXPECT_EQ(log.Count("cannot write", engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count("topsecret"), 0u);
    // Once a write is known to fail, the next change says so at once.
    EXPECT_FALSE(store->Set("kqml_v6Credential", "other"));
    EXPECT_FALSE(store->Flush());
}

// Changes made faster than the disk takes them: every reader of the file, at any moment, finds
// a whole store, and the last change is what stays once the store is closed.
TEST_F(SecureStorageTest, ChangesInQuickSuccessionLeaveAWholeStoreEndingWithTheLast)
{
    constexpr int Changes = 200;
    {
        auto store = platform::SecureStorage::OpenFile(_file);
        for (int i = 0; i < Changes; ++i)
        {
            // Set first in every round, so even the earliest store written holds "counter", which
            // the reader below relies on.
            ASSERT_TRUE(store->Set("counter", std::to_string(i)));
            ASSERT_TRUE(store->Set("pad" + std::to_string(i % 7), std::string(static_cast<size_t>(i), 'x')));
            if (i % 2 == 0)
                store->Delete("pad" + std::to_string((i + 3) % 7));
            // The writer may not have finished its first write yet, so the file can be absent in
            // early rounds.
            if (fs::exists(_file))
            {
                log.Clear();
                auto reader = platform::SecureStorage::OpenFile(_file);
                EXPECT_EQ(log.Count("is damaged"), 0u) << "after change " << i;
                EXPECT_TRUE(reader->Has("counter")) << "after change " << i;
            }
        }
    }
    // Closing the store wrote whatever was still waiting, so the last value, 199, is there without
    // a Flush.
    EXPECT_EQ(platform::SecureStorage::OpenFile(_file)->Get("counter"), std::to_string(Changes - 1));
    EXPECT_FALSE(fs::exists(fs::path(_file).concat(".new")));
}

} // namespace
