/*
 * Tests the preference stores through their common interface and the SQLite store against damaged
 * data and sudden death. One table of cases runs over memory, a file, and a file that is closed
 * and reopened, so the backends must agree and the file must keep what it was given. The remaining
 * tests open files that are no database, plant malformed rows through a second SQLite connection,
 * and kill a writing child process to see that the sets it reported are still there.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/EngineFixture.h"

namespace
{

namespace fs = std::filesystem;
using engine::Preferences;

// Owns a folder that is deleted with its contents at the end of the scope. Tests declare it before
// the store, so that the store is destroyed first and has closed its file by then.
class TempFolder
{
public:
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    TempFolder() : _path(fs::temp_directory_path() / ("gc-prefs-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(_path);
    }
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Where a case runs: in memory, in a file, or in a file closed and reopened before the check.
enum class Store
{
    Memory,
    File,
    FileReopened,
};

// Runs a test once per Store value. The folder belongs to the fixture and so outlives any store
// that a test body opens in it.
class PreferenceStores : public ::testing::TestWithParam<Store>
{
protected:
    std::unique_ptr<Preferences> OpenFresh(int caseIndex)
    {
        // A file of its own for each case, such as case0.db and case1.db, keeps values from
        // leaking into the next case.
        _file = _temp.Path() / ("case" + std::to_string(caseIndex) + ".db");
        return GetParam() == Store::Memory ? Preferences::InMemory() : Preferences::OpenFile(_file);
    }
    void ReopenIfAsked(std::unique_ptr<Preferences>& store)
    {
        if (GetParam() != Store::FileReopened)
            return;
        // The old store has to close before the file is opened again; a plain assignment would
        // open the second store while the first still lived, and the check would not prove that
        // the values survive a close.
        store.reset();
        store = Preferences::OpenFile(_file);
    }

    TempFolder _temp;
    fs::path _file;
};

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStores,
                         ::testing::Values(Store::Memory, Store::File, Store::FileReopened),
                         [](const auto& store) {
                             // The returned text becomes the end of the test's name, so a failure
                             // shows which store it came from.
                             switch (store.param)
                             {
                             case Store::Memory: return "Memory";
                             case Store::File: return "File";
                             case Store::FileReopened: return "FileReopened";
                             }
                             return "";
                         });

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST_P(PreferenceStores, EachCaseLeavesTheKeyHoldingExactlyItsValue)
{
    using Act = std::function<void(Preferences&)>;
    // Each row acts on a fresh store and then states what its key must hold. The value with an
    // embedded NUL is given an explicit length of 3, since a plain C string would end after the
    // first letter.
    const struct
    {
        const char* name;
        Act act;
        std::string key;                  // the key checked afterwards
        std::optional<int32_t> intValue;  // what each getter returns; nullopt: its default
        std::optional<float> floatValue;  //   (a key holds at most one of the three, and
        std::optional<std::string> text;  //   HasKey is true exactly when it holds one)
    } cases[] = {
        {"int", [](Preferences& p) { p.SetInt("k", 42); }, "k", 42, {}, {}},
        {"intMin", [](Preferences& p) { p.SetInt("k", INT32_MIN); }, "k", INT32_MIN, {}, {}},
        {"intMax", [](Preferences& p) { p.SetInt("k", INT32_MAX); }, "k", INT32_MAX, {}, {}},
        {"float", [](Preferences& p) { p.SetFloat("k", 0.1f); }, "k", {}, 0.1f, {}},
        {"negativeZero", [](Preferences& p) { p.SetFloat("k", -0.0f); }, "k", {}, -0.0f, {}},
        {"infinity", [](Preferences& p) { p.SetFloat("k", -Infinity); }, "k", {}, -Infinity, {}},
        {"nan", [](Preferences& p) { p.SetFloat("k", NaN); }, "k", {}, NaN, {}},
        {"string", [](Preferences& p) { p.SetString("k", "h\xc3\xa9llo"); }, "k", {}, {}, "h\xc3\xa9llo"},
        {"emptyString", [](Preferences& p) { p.SetString("k", ""); }, "k", {}, {}, ""},
        {"stringWithNul", [](Preferences& p) { p.SetString("k", std::string_view("a\0b", 3)); }, "k", {}, {},
         std::string("a\0b", 3)},
        {"emptyKey", [](Preferences& p) { p.SetInt("", 5); }, "", 5, {}, {}},
        {"lastSetWins", [](Preferences& p) { p.SetInt("k", 1), p.SetInt("k", 2); }, "k", 2, {}, {}},
        {"stringReplacesInt", [](Preferences& p) { p.SetInt("k", 1), p.SetString("k", "s"); }, "k", {}, {}, "s"},
        {"floatReplacesString", [](Preferences& p) { p.SetString("k", "s"), p.SetFloat("k", 2.5f); }, "k", {},
         2.5f, {}},
        {"intReplacesFloat", [](Preferences& p) { p.SetFloat("k", 2.5f), p.SetInt("k", 3); }, "k", 3, {}, {}},
        {"keysAreCaseSensitive", [](Preferences& p) { p.SetInt("k", 1), p.SetInt("K", 2); }, "k", 1, {}, {}},
        {"missing", [](Preferences& p) { p.SetInt("other", 1); }, "k", {}, {}, {}},
        {"deleteKey", [](Preferences& p) { p.SetInt("k", 1), p.DeleteKey("k"); }, "k", {}, {}, {}},
        {"deleteMissingKey", [](Preferences& p) { p.DeleteKey("k"); }, "k", {}, {}, {}},
        {"deleteOtherKey", [](Preferences& p) { p.SetInt("k", 1), p.SetInt("o", 2), p.DeleteKey("o"); }, "k", 1,
         {}, {}},
        {"deleteAll", [](Preferences& p) { p.SetInt("k", 1), p.SetString("o", "s"), p.DeleteAll(); }, "k", {}, {},
         {}},
        {"setAfterDeleteAll", [](Preferences& p) { p.SetInt("k", 1), p.DeleteAll(), p.SetString("k", "s"); }, "k",
         {}, {}, "s"},
        {"saveKeepsValues", [](Preferences& p) { p.SetInt("k", 7), p.Save(); }, "k", 7, {}, {}},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Preferences> store = OpenFresh(index++);
        ASSERT_NE(store, nullptr);
        c.act(*store);
        ReopenIfAsked(store);
        ASSERT_NE(store, nullptr);

        // True when one of the three optionals is set. It asks whether a value is present, so a
        // stored negative zero or empty string still counts as a held key.
        EXPECT_EQ(store->HasKey(c.key), c.intValue || c.floatValue || c.text);
        // The defaults passed here (-77, -7.5 and "fallback") are values that no case stores, so a
        // default can't be mistaken for a stored value.
        EXPECT_EQ(store->GetInt(c.key, -77), c.intValue.value_or(-77));
        // Bits, so that NaN and the sign of zero count.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(c.key, -7.5f)),
                  std::bit_cast<uint32_t>(c.floatValue.value_or(-7.5f)));
        EXPECT_EQ(store->GetString(c.key, "fallback"), c.text.value_or("fallback"));
    }
}

TEST(SqlitePreferences, RefusesAFileThatIsNotADatabase)
{
    TempFolder temp;
    std::ofstream(temp.Path() / "garbage.db") << "this is not a SQLite database, not even close to one";
    fs::create_directories(temp.Path() / "folder.db");
    // Three ways to fail: a file with foreign content, a folder in place of a file, and a path
    // whose parent folder does not exist. Each must give nullptr and exactly one logged error.
    for (const fs::path& file : {temp.Path() / "garbage.db", temp.Path() / "folder.db",
                                 temp.Path() / "missing-folder" / "prefs.db"})
    {
        SCOPED_TRACE(file.string());
        engine::testing::LogRecorder log;
        EXPECT_EQ(Preferences::OpenFile(file), nullptr);
        EXPECT_EQ(log.Count("Preferences", engine::LogType::Error), 1u);
    }
}

TEST(SqlitePreferences, ARowOfTheWrongShapeReadsAsTheDefault)
{
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.db";
    std::unique_ptr<Preferences> store = Preferences::OpenFile(file);
    ASSERT_NE(store, nullptr);

    // Rows as an edited or damaged file might hold them, written beside the store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The store is still open while these rows go in, so its getters must see what another
    // connection wrote. The rows pair a known kind with a value it can't hold: 5000000000, for
    // one, is above INT32_MAX (2147483647). The last row has a kind the store does not know.
    const char* rows = "INSERT INTO Preferences(Key, Kind, Value) VALUES"
                       "('textAsInt', 1, 'abc'), ('hugeInt', 1, 5000000000), ('realAsFloat', 2, 1.5),"
                       "('negativeBits', 2, -1), ('intAsString', 3, 12), ('unknownKind', 9, 1)";
    ASSERT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    const struct
    {
        const char* key;
        bool logged; // a row of a known kind but the wrong shape is worth a line; an unknown kind is not
    } cases[] = {
        {"textAsInt", true},   {"hugeInt", true},     {"realAsFloat", true},
        {"negativeBits", true}, {"intAsString", true}, {"unknownKind", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // A new recorder for each row, so the count covers just the three reads below. One error
        // is expected over all three: a getter of another kind returns its default without
        // logging.
        engine::testing::LogRecorder log;
        EXPECT_EQ(store->GetInt(c.key, -1), -1);
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), -1.0f);
        EXPECT_EQ(store->GetString(c.key, "fallback"), "fallback");
        EXPECT_EQ(log.Count("wrong shape", engine::LogType::Error), c.logged ? 1u : 0u);
    }
}

// Collects one whole int32_t, because a read from a pipe may return fewer bytes than asked for.
// Returns false at the end of the pipe or on an error; value may then be partly overwritten, so
// callers copy it only after true.
bool ReadReport(int fd, int32_t& value)
{
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value)
    {
        const ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

std::string ValueOf(int32_t i)
{
    // Long enough that the log grows past an automatic checkpoint before the kill.
    return "value " + std::to_string(i) + std::string(200, '.');
}

TEST(SqlitePreferences, AProcessKilledMidLoopLosesNoCommittedSet)
{
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.db";
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);

    // The child gets a copy of this stack, TempFolder included. It leaves through _exit, because
    // returning would run that destructor and delete the folder the parent still has to read.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The writer: reports each key once its Set has returned. It never returns into the
        // test framework; the bound only ends an orphan whose parent died.
        close(reports[0]);
        std::unique_ptr<Preferences> store = Preferences::OpenFile(file);
        if (!store)
            _exit(2);
        for (int32_t i = 0; i < 10'000'000; ++i)
        {
            // The set comes before the report. The other way round, a kill between the two would
            // leave a reported key that was never stored, and the parent would count it as lost.
            store->SetString("key" + std::to_string(i), ValueOf(i));
            if (write(reports[1], &i, sizeof i) != sizeof i)
                _exit(3);
        }
        _exit(0);
    }
    // The parent's copy of the write end must be closed, or the reads after the kill would wait
    // forever instead of reaching the end of the pipe.
    close(reports[1]);

    int32_t last = -1;
    // Kept apart from last, so that a read cut short can't spoil the last complete report.
    int32_t reported = 0;
    while (last < 3000 && ReadReport(reports[0], reported))
        last = reported;
    kill(child, SIGKILL);
    // Reports written before the kill landed are still in the pipe.
    while (ReadReport(reports[0], reported))
        last = reported;
    close(reports[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended by itself, for example with code 2 because the store did not open, would
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";
    ASSERT_GE(last, 3000);

    std::unique_ptr<Preferences> store = Preferences::OpenFile(file);
    ASSERT_NE(store, nullptr);
    int32_t lost = 0;
    // Keys count from 0, so a last report of 3000 means 3001 keys to check. The child may have
    // stored one more without reporting it; that key is not checked.
    for (int32_t i = 0; i <= last; ++i)
        lost += store->GetString("key" + std::to_string(i)) != ValueOf(i);
    EXPECT_EQ(lost, 0) << "of " << last + 1 << " reported keys";
    store.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string integrity;
    // SQLite answers with the single row "ok" for a sound file and with rows describing the
    // problems otherwise. The rows are joined into one string, so any problem, or a query that
    // fails to run, makes the comparison below fail.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &integrity, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(integrity, "ok");
}

} // namespace
