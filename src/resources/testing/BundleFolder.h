#pragma once
// Test support: a data folder of small folder bundles, with every bundle open counted.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "resources/AssetBundleManager.h"
#include "engine/AssetBundle.h"

namespace boot_testing
{

/// Makes a fresh data folder for one test and points the bundle manager at it (reset, not
/// yet given the content list). Every file the manager tries to open is recorded in
/// `opened`, by bundle name. The manager is reset and the folder removed afterwards.
class BundleFolder
{
public:
    explicit BundleFolder(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        AssetBundleManager& manager = AssetBundleManager::Instance();
        manager.Reset();
        manager.SetDataFolder(folder);
        manager.SetOpener([this](const std::filesystem::path& file) {
            opened.push_back(file.filename().string());
            std::error_code error;
            return std::filesystem::exists(file, error) ? engine::AssetBundle::LoadFromFile(file) : nullptr;
        });
    }
    ~BundleFolder()
    {
        AssetBundleManager::Instance().Reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

    /// Files of a folder bundle, by path inside it.
    void Write(const std::string& bundle, const std::map<std::string, std::string>& files) const
    {
        for (const auto& [path, text] : files)
        {
            const std::filesystem::path file = folder / bundle / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        }
    }
    std::string PathOf(const std::string& bundle) const { return (folder / bundle).string(); }

    const std::filesystem::path folder;
    std::vector<std::string> opened;
};

/// The start of a PNG file up to its size: all a sprite reads of it.
inline std::string PngHeader(uint32_t width, uint32_t height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((v >> shift) & 0xFF));
    png += std::string("\x08\x06\0\0\0", 5);
    return png;
}

} // namespace boot_testing
