// The UI templates of ResourceLoad: names checked, then looked up in the template registry.

#include "boot/resources/ResourceLoad.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Templates.h"

namespace
{

// Letters, digits, '_' and blanks ("UIAbnormal state"): nothing that separates folders or
// climbs out of one.
bool IsTemplateName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c)
                                        {
                                            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                                   (c >= '0' && c <= '9') || c == '_' || c == ' ';
                                        });
}

// The name as it can stand in one log line: control characters shown as '?'.
std::string Printable(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

std::optional<std::string> FindTemplate(std::string_view folder, std::string_view name)
{
    if (!IsTemplateName(name))
    {
        engine::Log::Error("ResourceLoad: refused the template name \"" + Printable(name) + "\" under " +
                           std::string(folder));
        return std::nullopt;
    }
    std::string path = std::string(folder) + std::string(name);
    if (!engine::Templates::Exists(path))
    {
        engine::Log::Error("ResourceLoad: no template " + path);
        return std::nullopt;
    }
    return path;
}

} // namespace

std::optional<std::string> ResourceLoad::GetUI(std::string_view name)
{
    return FindTemplate("UI/", name);
}

std::optional<std::string> ResourceLoad::GetSubUI(std::string_view name)
{
    return FindTemplate("UI/SubUI/", name);
}

std::optional<std::string> ResourceLoad::GetCommonUI(std::string_view name)
{
    return FindTemplate("UI/CommonUI/", name);
}
