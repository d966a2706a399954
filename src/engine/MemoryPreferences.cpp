/*
 * Keeps preferences in one map from key to a variant of int, float or string. The getters go
 * through Find, which also checks the kind, and the setters through Store, which replaces value
 * and kind together.
 */
#include "engine/MemoryPreferences.h"

namespace engine
{

// Null both for a missing key and for a value of another kind, so the getters need one test. The
// pointer refers into the map and must not be kept across a Store or delete.
template <typename T>
const T* MemoryPreferences::Find(std::string_view key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

// After SetInt("a", 1) and SetFloat("a", 2), GetInt("a", 7) returns 7.
void MemoryPreferences::Store(std::string_view key, Value value)
{
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int32_t MemoryPreferences::GetInt(std::string_view key, int32_t defaultValue) const
{
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferences::SetInt(std::string_view key, int32_t value)
{
    Store(key, value);
}

void MemoryPreferences::SetFloat(std::string_view key, float value)
{
    Store(key, value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    Store(key, std::string(value));
}

// True for a value of any kind, even where a typed getter would return its default.
bool MemoryPreferences::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void MemoryPreferences::DeleteKey(std::string_view key)
{
    if (auto it = _values.find(key); it != _values.end())
        _values.erase(it);
}

void MemoryPreferences::DeleteAll()
{
    _values.clear();
}

} // namespace engine
