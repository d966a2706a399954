// links: gc_engine
// A preference write and read on the file store, each beside the same operation done with
// raw SQLite (a prepared statement on a WAL database, synchronous=NORMAL), so the figures
// show what the store's layer costs over the database it sits on.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Preferences.h"

namespace
{

namespace fs = std::filesystem;

// Measures writes and reads of integer preferences in two matching pairs, store against bare
// database. Each benchmark works on a new database in its own temporary folder and cycles through
// the same fixed set of keys. The write loops therefore insert on their first round and replace
// after it, while the read loops run on a database filled beforehand.
constexpr int KeyCount = 256;

class TempFolder
{
public:
    TempFolder() : _path(fs::temp_directory_path() / ("gc-prefs-bench-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(_path);
    }
    // Benchmarks declare the folder before the database in it, so the database is closed first and
    // its files are deleted after.
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (int i = 0; i < KeyCount; ++i)
        keys.push_back("Option_" + std::to_string(i));
    return keys;
}

// The baseline: one table and one prepared statement, as bare as the store's write can be.
class RawDatabase
{
public:
    explicit RawDatabase(const fs::path& file)
    {
        sqlite3_open(file.c_str(), &_db);
        // The table must exist before the statements below are prepared, because SQLite checks
        // them against the schema.
        sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE IF NOT EXISTS T(Key TEXT PRIMARY KEY NOT NULL, Kind INTEGER, Value)"
                          " WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO T(Key, Kind, Value) VALUES(?1, 1, ?2)", -1, &_insert,
                           nullptr);
        sqlite3_prepare_v2(_db, "SELECT Kind, Value FROM T WHERE Key = ?1", -1, &_select, nullptr);
    }
    ~RawDatabase()
    {
        // Statements go before the connection: sqlite3_close refuses to close while any are left
        // unfinalized.
        sqlite3_finalize(_insert);
        sqlite3_finalize(_select);
        sqlite3_close(_db);
    }
    void Insert(const std::string& key, int value)
    {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because the
        // step runs before the caller's key can go away.
        sqlite3_bind_text(_insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(_insert, 2, value);
        sqlite3_step(_insert);
        // A stepped statement must be reset before it can be bound again for the next key.
        sqlite3_reset(_insert);
    }
    int Select(const std::string& key)
    {
        sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Column 1 is Value, as Kind comes first in the query. A missing key gives 0, the same as
        // a stored 0.
        int value = sqlite3_step(_select) == SQLITE_ROW ? sqlite3_column_int(_select, 1) : 0;
        sqlite3_reset(_select);
        return value;
    }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _insert = nullptr;
    sqlite3_stmt* _select = nullptr;
};

void BM_RawSqliteInsertOrReplace(benchmark::State& state)
{
    TempFolder temp;
    RawDatabase db(temp.Path() / "raw.db");
    const std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state)
    {
        // With 256 keys, iteration 300 writes the value 300 to Option_44, replacing the 44 stored
        // there on the first round.
        db.Insert(keys[i % KeyCount], i);
        ++i;
    }
}
BENCHMARK(BM_RawSqliteInsertOrReplace);

void BM_PreferencesSetInt(benchmark::State& state)
{
    TempFolder temp;
    auto prefs = engine::Preferences::OpenFile(temp.Path() / "prefs.db");
    const std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state)
    {
        prefs->SetInt(keys[i % KeyCount], i);
        ++i;
    }
}
BENCHMARK(BM_PreferencesSetInt);

void BM_RawSqliteSelect(benchmark::State& state)
{
    TempFolder temp;
    RawDatabase db(temp.Path() / "raw.db");
    const std::vector<std::string> keys = Keys();
    // Every key is stored before timing, so the loop measures lookups that find a row.
    for (int k = 0; k < KeyCount; ++k)
        db.Insert(keys[k], k);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.Select(keys[i++ % KeyCount]));
}
BENCHMARK(BM_RawSqliteSelect);

void BM_PreferencesGetInt(benchmark::State& state)
{
    TempFolder temp;
    auto prefs = engine::Preferences::OpenFile(temp.Path() / "prefs.db");
    const std::vector<std::string> keys = Keys();
    for (int k = 0; k < KeyCount; ++k)
        prefs->SetInt(keys[k], k);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs->GetInt(keys[i++ % KeyCount]));
}
BENCHMARK(BM_PreferencesGetInt);

} // namespace

BENCHMARK_MAIN();
