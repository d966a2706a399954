#pragma once
// The preference store that lives in memory only.

#include <map>
#include <string>
#include <variant>

#include "engine/Preferences.h"

namespace engine
{

/// Preferences kept in a map, gone when the store is destroyed: the default store of a
/// fresh engine, for tests and headless runs without a data folder. Same rules as the file
/// store: one value of one kind per key, a getter of another kind returns its default.
class MemoryPreferences final : public Preferences
{
public:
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
    using Value = std::variant<int32_t, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
