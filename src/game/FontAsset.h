#pragma once
// Fonts known by name, and the fallback list of the rich-text renderer.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A font file of the built-in resources, known by its asset name ("Font_ko"). The plain
/// text components draw with one chosen by the font controller; the rich-text renderer
/// draws with its label's font and falls back to the fonts of `FallbackFonts`.
struct FontAsset
{
    std::string Name;
    std::filesystem::path File;

    /// The built-in font "Fonts/" + name; null for an empty name or a missing file.
    static std::shared_ptr<const FontAsset> GetFont(std::string_view resourceName);
    /// The rich-text font asset of that name: from the built-in "TextMesh/" folder when
    /// `forceResources` is set, else from the downloaded bundle "textmesh". The client
    /// reads no font out of a downloaded bundle yet, so that form finds nothing.
    static std::shared_ptr<const FontAsset> GetTMPFontAsset(std::string_view resourceName, bool forceResources);

    /// The renderer's process-wide list of fallback fonts, tried in order. Main thread only.
    static std::vector<std::shared_ptr<const FontAsset>>& FallbackFonts();
};
