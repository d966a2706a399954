#pragma once
// Whole-file reads for the resource folder and folder bundles.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace engine
{

/// Reads a whole file into a byte container (std::string or std::vector<uint8_t>);
/// nullopt when it cannot be opened or read.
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

} // namespace engine
