#pragma once
// Asset bundle names.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <string_view>

/// The names of the downloadable asset bundles.
struct Name_AssetBundle
{
    static constexpr std::string_view audio = "audio";
    static constexpr std::string_view data = "data";
    static constexpr std::string_view fx = "fx";
    static constexpr std::string_view icons = "icons";
    static constexpr std::string_view macro = "macro";
    static constexpr std::string_view projectile = "projectile";
    static constexpr std::string_view uibundle = "uibundle";
    static constexpr std::string_view npc = "npc";
    static constexpr std::string_view textmesh = "textmesh";
};
