#pragma once
// The engine's key-value preference store: ints, floats and strings by key.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// A durable key-value store. A key holds one value of one kind; setting another kind
/// replaces it. Getters return the default when the key is missing or holds another kind.
class Preferences
{
public:
    virtual ~Preferences() = default;

    /// A store in a SQLite file (WAL mode): every Set is committed at once, so a process
    /// killed between two writes loses nothing that was set before. nullptr when the file
    /// cannot be opened.
    static std::unique_ptr<Preferences> OpenFile(const std::filesystem::path& path);
    /// A store that lives in memory only, for tests and headless runs without a data folder.
    static std::unique_ptr<Preferences> InMemory();

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Flushes anything buffered; the file store has nothing buffered, so this is cheap.
    virtual void Save() = 0;
};

} // namespace engine
