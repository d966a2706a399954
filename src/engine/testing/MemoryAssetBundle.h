#pragma once
// Test support: an asset bundle of text assets held in memory, standing in for a
// downloaded one.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace engine::testing
{

/// Text assets by exact name; no bytes, no listing.
class MemoryAssetBundle : public AssetBundle
{
public:
    explicit MemoryAssetBundle(std::map<std::string, std::string, std::less<>> texts, std::string name = "data")
        : _texts(std::move(texts)), _name(std::move(name))
    {
    }

    std::optional<std::string> LoadText(std::string_view name) const override
    {
        auto it = _texts.find(name);
        return it == _texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view) const override { return std::nullopt; }
    bool Contains(std::string_view name) const override { return _texts.find(name) != _texts.end(); }
    std::vector<std::string> GetAllAssetNames() const override { return {}; }
    const std::string& Name() const override { return _name; }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::string _name;
};

} // namespace engine::testing
