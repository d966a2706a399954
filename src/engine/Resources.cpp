#include "engine/Resources.h"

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

std::filesystem::path& RootStorage()
{
    static std::filesystem::path root;
    return root;
}

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Reads a whole file into a byte container; nullopt when it cannot be opened or read.
template <typename Container>
std::optional<Container> ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Container data(static_cast<size_t>(size), 0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (in.bad())
        return std::nullopt;
    // The file may have shrunk between the size query and the read.
    data.resize(static_cast<size_t>(in.gcount()));
    return data;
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
