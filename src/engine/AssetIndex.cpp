#include "engine/AssetIndex.h"

namespace engine
{

namespace
{

// Asset names are ASCII in practice; bytes above 0x7F (UTF-8) are compared as they are.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The position of the extension's dot in `path`, or npos. A leading dot of the file name
// (".gitkeep") starts no extension, as with std::filesystem::path::stem.
size_t ExtensionDot(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart)
        return std::string_view::npos;
    return dot;
}

} // namespace

void AssetIndex::Add(std::string path, uint64_t id)
{
    const size_t position = _entries.size();
    const std::string lower = LowerAscii(path);
    const size_t dot = ExtensionDot(lower);
    const size_t slash = lower.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;

    _byPath.emplace(lower, position);
    if (dot != std::string::npos)
        _byPath.emplace(lower.substr(0, dot), position);
    _byStem.emplace(lower.substr(nameStart, (dot == std::string::npos ? lower.size() : dot) - nameStart),
                    position);
    _entries.push_back({std::move(path), id});
}

const AssetIndex::Entry* AssetIndex::Find(std::string_view name) const
{
    const std::string lower = LowerAscii(name);
    if (auto it = _byPath.find(lower); it != _byPath.end())
        return &_entries[it->second];
    if (auto it = _byStem.find(lower); it != _byStem.end())
        return &_entries[it->second];
    return nullptr;
}

} // namespace engine
