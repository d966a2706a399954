#pragma once
// The preference store in a SQLite file.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

/// Preferences in one table of a SQLite database in WAL mode, key -> (kind, value). Every
/// Set is its own committed transaction, so there is nothing to flush and a process killed
/// at any instant keeps every Set that returned. The statements are prepared once at open.
/// A row that does not have the shape this store writes (an edited or damaged file) reads
/// as the default, with one log line. One connection, used from one thread at a time.
class SqlitePreferences final : public Preferences
{
public:
    /// Opens or creates the database; nullptr, with one log line, when the file cannot be
    /// opened or is not a database.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    explicit SqlitePreferences(std::string file);

    bool Prepare(sqlite3* db);
    /// Steps the lookup of `key`; true when its row holds a value of `kind`, which the caller
    /// then reads from column 1. The caller resets the statement.
    bool SelectKind(std::string_view key, int kind) const;
    /// Steps a bound write and resets it; a failure is logged.
    void Execute(sqlite3_stmt* statement, std::string_view key) const;
    void LogDamaged(std::string_view key) const;

    std::string _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

} // namespace engine
