#include "engine/SqlitePreferences.h"

#include <bit>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Log.h"

namespace engine
{

namespace
{

// The kind column. These numbers are stored in players' files: never renumber them.
enum class ValueKind : int
{
    Int = 1,
    Float = 2,
    String = 3,
};

constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS Preferences("
                               "Key TEXT PRIMARY KEY NOT NULL, Kind INTEGER NOT NULL, Value"
                               ") WITHOUT ROWID";

// Resets a statement when the call that stepped it returns, so no read stays open and the
// next use starts clean.
class ResetOnExit
{
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
    ~ResetOnExit() { sqlite3_reset(_statement); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* _statement;
};

// Binds text without copying: the statement is stepped and reset before the view goes. An
// empty view may have no data pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

} // namespace

SqlitePreferences::SqlitePreferences(std::string file) : _file(std::move(file))
{
}

SqlitePreferences::~SqlitePreferences()
{
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_finalize(_deleteAll);
    // The last connection to close checkpoints the log into the database and removes it.
    sqlite3_close(_db);
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file)
{
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(file.string()));
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(store->_file.c_str(), &store->_db, flags, nullptr) != SQLITE_OK)
    {
        Log::Error(fmt::format("Preferences {} cannot be opened: {}", store->_file,
                               store->_db ? sqlite3_errmsg(store->_db) : "out of memory"));
        return nullptr;
    }
    if (!store->Prepare(store->_db))
    {
        Log::Error(fmt::format("Preferences {} cannot be used: {}", store->_file, sqlite3_errmsg(store->_db)));
        return nullptr;
    }
    return store;
}

bool SqlitePreferences::Prepare(sqlite3* db)
{
    // WAL: a commit appends to the log file and never rewrites pages in place, so a writer
    // stopped at any point leaves the database readable, with every earlier commit in it.
    //
    // synchronous=NORMAL: a commit is finished once its frames are handed to the operating
    // system with write(); only the fsync is skipped. What a process has written lives in
    // the kernel's cache and reaches the disk even if the process is killed an instant
    // later, so a killed (or crashed) game loses no Set that returned. Only a power loss or
    // an OS crash can drop the last commits, and even then the database stays consistent.
    // FULL would add an fsync to every Set, milliseconds on phone flash, to guard against
    // power loss, which settings do not need.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_exec(db, Schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    const auto prepare = [db](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT Kind, Value FROM Preferences WHERE Key = ?1", &_select) &&
           prepare("INSERT OR REPLACE INTO Preferences(Key, Kind, Value) VALUES(?1, ?2, ?3)", &_upsert) &&
           prepare("DELETE FROM Preferences WHERE Key = ?1", &_delete) &&
           prepare("DELETE FROM Preferences", &_deleteAll);
}

bool SqlitePreferences::SelectKind(std::string_view key, int kind) const
{
    BindText(_select, 1, key);
    const int result = sqlite3_step(_select);
    if (result == SQLITE_ROW)
        return sqlite3_column_int(_select, 0) == kind;
    if (result != SQLITE_DONE)
        Log::Error(fmt::format("Preferences {}: cannot read key {}: {}", _file, key, sqlite3_errmsg(_db)));
    return false;
}

void SqlitePreferences::Execute(sqlite3_stmt* statement, std::string_view key) const
{
    ResetOnExit reset(statement);
    // Outside an explicit transaction each statement commits on its own, at once.
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::Error(fmt::format("Preferences {}: cannot write key {}: {}", _file, key, sqlite3_errmsg(_db)));
}

void SqlitePreferences::LogDamaged(std::string_view key) const
{
    Log::Error(fmt::format("Preferences {}: key {} holds a value of the wrong shape; using the default",
                           _file, key));
}

int32_t SqlitePreferences::GetInt(std::string_view key, int32_t defaultValue) const
{
    ResetOnExit reset(_select);
    if (!SelectKind(key, static_cast<int>(ValueKind::Int)))
        return defaultValue;
    const int64_t value = sqlite3_column_int64(_select, 1);
    if (sqlite3_column_type(_select, 1) != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
    {
        LogDamaged(key);
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const
{
    ResetOnExit reset(_select);
    if (!SelectKind(key, static_cast<int>(ValueKind::Float)))
        return defaultValue;
    const int64_t bits = sqlite3_column_int64(_select, 1);
    if (sqlite3_column_type(_select, 1) != SQLITE_INTEGER || bits < 0 ||
        bits > std::numeric_limits<uint32_t>::max())
    {
        LogDamaged(key);
        return defaultValue;
    }
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    ResetOnExit reset(_select);
    if (!SelectKind(key, static_cast<int>(ValueKind::String)))
        return std::string(defaultValue);
    if (sqlite3_column_type(_select, 1) != SQLITE_TEXT)
    {
        LogDamaged(key);
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
    const int size = sqlite3_column_bytes(_select, 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void SqlitePreferences::SetInt(std::string_view key, int32_t value)
{
    BindText(_upsert, 1, key);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(ValueKind::Int));
    sqlite3_bind_int64(_upsert, 3, value);
    Execute(_upsert, key);
}

void SqlitePreferences::SetFloat(std::string_view key, float value)
{
    // Stored as its bit pattern: a REAL column turns NaN into NULL, and the bits give back
    // exactly the float that was set.
    BindText(_upsert, 1, key);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(ValueKind::Float));
    sqlite3_bind_int64(_upsert, 3, std::bit_cast<uint32_t>(value));
    Execute(_upsert, key);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    BindText(_upsert, 1, key);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(ValueKind::String));
    BindText(_upsert, 3, value);
    Execute(_upsert, key);
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    ResetOnExit reset(_select);
    BindText(_select, 1, key);
    return sqlite3_step(_select) == SQLITE_ROW;
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    BindText(_delete, 1, key);
    Execute(_delete, key);
}

void SqlitePreferences::DeleteAll()
{
    Execute(_deleteAll, "(all keys)");
}

} // namespace engine
