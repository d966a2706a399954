#include "engine/Resources.h"

#include "engine/Engine.h"
#include "engine/FileRead.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace engine
{

namespace
{

// Tried in this order after the path as given; the first regular file wins, so a text
// table beside an image of the same name is found first.
constexpr std::array<std::string_view, 9> Extensions = {
    ".txt", ".bytes", ".json", ".csv", ".png", ".wav", ".ogg", ".ttf", ".ttc",
};

// The root belongs to the engine (a fresh engine resolves nothing until it is given one).
struct ResourceRoot
{
    std::filesystem::path root;
};

std::filesystem::path& RootStorage() { return Engine::CurrentLocal<ResourceRoot>().root; }

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}


} // namespace

void Resources::SetRoot(std::filesystem::path root)
{
    RootStorage() = std::move(root);
}

const std::filesystem::path& Resources::Root()
{
    return RootStorage();
}

bool Resources::IsSafeRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    // "C:foo" or "C:/foo" would leave the folder on a system with drive letters.
    if (path.size() >= 2 && path[1] == ':')
        return false;
    // An embedded NUL would cut the name short when it reaches the operating system.
    if (path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path)
{
    // Without a root nothing resolves: relative paths must not fall back to the working folder.
    if (Root().empty() || !IsSafeRelativePath(path))
        return std::nullopt;
    std::filesystem::path exact = Root() / std::filesystem::path(path);
    if (IsRegularFile(exact))
        return exact;
    for (std::string_view extension : Extensions)
    {
        std::filesystem::path candidate = exact;
        candidate += extension;
        if (IsRegularFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    if (Root().empty() || !IsSafeRelativePath(folder))
        return names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(Root() / std::filesystem::path(folder), error), end;
         !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == extension)
            names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    std::optional<std::filesystem::path> file = Resolve(path);
    if (!file)
        return std::nullopt;
    return ReadWholeFile<std::string>(*file);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path)
{
    std::optional<std::filesystem::path> file = Resolve(path);
    if (!file)
        return std::nullopt;
    return ReadWholeFile<std::vector<uint8_t>>(*file);
}

bool Resources::Exists(std::string_view path)
{
    return Resolve(path).has_value();
}

} // namespace engine
