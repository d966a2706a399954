/*
 * Turns a font name into a shared record of that name and the resource file found under a fixed
 * folder, or null when nothing is found.
 */
#include "game/FontAsset.h"

#include "engine/Resources.h"

namespace
{
std::shared_ptr<const FontAsset> FromResources(std::string_view folder, std::string_view name)
{
    if (name.empty())
        return nullptr;
    std::string path(folder);
    path += name;
    auto file = engine::Resources::Resolve(path);
    if (!file)
        return nullptr;
    return std::make_shared<const FontAsset>(FontAsset{std::string(name), *file});
}
} // namespace

std::shared_ptr<const FontAsset> FontAsset::GetFont(std::string_view resourceName)
{
    return FromResources("Fonts/", resourceName);
}

std::shared_ptr<const FontAsset> FontAsset::GetTMPFontAsset(std::string_view resourceName, bool forceResources)
{
    if (!forceResources)
        return nullptr;
    return FromResources("TextMesh/", resourceName);
}

// Returns a reference to the one list, created on first call, so a caller's changes are seen by
// later callers.
std::vector<std::shared_ptr<const FontAsset>>& FontAsset::FallbackFonts()
{
    static std::vector<std::shared_ptr<const FontAsset>> fonts;
    return fonts;
}
