#pragma once
// The name index shared by the asset bundle implementations.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

/// Maps the names game code asks a bundle for to the bundle's entries, built once when the
/// bundle opens so that every lookup is one or two hash lookups. An entry is found by its
/// relative path with or without extension, or by its stem (file name without folders and
/// extension), ignoring ASCII case. When two entries claim the same name the one added
/// first keeps it, and a path match always wins over a stem match ("Icon" finds "Icon.png"
/// at the top of the bundle before "UI/Icon.txt").
class AssetIndex
{
public:
    struct Entry
    {
        std::string path; ///< relative path with '/' separators, as stored
        uint64_t id;      ///< the implementation's handle (a zip entry index, a list position)
    };

    void Add(std::string path, uint64_t id);
    /// The entry a name refers to; null when there is none.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _byPath; // lower-case path, with and without extension
    std::unordered_map<std::string, size_t> _byStem; // lower-case stem
};

} // namespace engine
