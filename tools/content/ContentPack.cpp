// content-pack: enciphers the content pack's table sources into the client's table files.
//
//   content-pack --config <client.json> --out <folder> <table.csv>...
//
// Each source "content/tables/<Name>.csv" becomes "<folder>/<Name>": the Base64 text of the
// whole file enciphered with the content key, without extension, as the client loads it.

#include "ContentKeys.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace
{

int Usage()
{
    std::cerr << "usage: content-pack --config <client.json> --out <folder> <table.csv>...\n";
    return 2;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the target and renamed over it, so that a build stopped halfway never
// leaves a cut table file behind.
bool WriteFile(const std::filesystem::path& file, const std::string& text)
{
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path config;
    std::filesystem::path outFolder;
    std::vector<std::filesystem::path> sources;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--config" && i + 1 < argc)
            config = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            outFolder = argv[++i];
        else if (arg.starts_with("--"))
            return Usage();
        else
            sources.emplace_back(arg);
    }
    if (config.empty() || outFolder.empty())
        return Usage();
    if (!content_tools::ConfigureKeys(config))
        return 1;

    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error)
    {
        std::cerr << "cannot create " << outFolder << ": " << error.message() << "\n";
        return 1;
    }
    for (const std::filesystem::path& source : sources)
    {
        const std::optional<std::string> plain = ReadFile(source);
        if (!plain)
        {
            std::cerr << "cannot read " << source << "\n";
            return 1;
        }
        const std::optional<std::string> cipher = Encrypt::AESEncrypt256(*plain, Encrypt::Key::Get());
        const std::filesystem::path target = outFolder / source.stem();
        if (!cipher || !WriteFile(target, *cipher))
        {
            std::cerr << "cannot write " << target << "\n";
            return 1;
        }
    }
    return 0;
}
