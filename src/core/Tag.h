#pragma once
// Engine tags and sorting layers.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <string_view>

/// Engine object tags.
struct Tag
{
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Ground = "Ground";
    static constexpr std::string_view Canvas = "Canvas";
    static constexpr std::string_view UICamera = "UICamera";
};

/// Engine sorting layer names; the first is spelt "Defalut".
struct SortingLayerName
{
    static constexpr std::string_view Defalut = "Defalut";
    static constexpr std::string_view Effect = "Effect";
    static constexpr std::string_view UI = "UI";
};
