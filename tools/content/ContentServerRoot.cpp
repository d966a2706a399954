// Builds the folder the stand-in server serves as the content server's root:
//
//   content-server-root --config <client.json> --settings <server settings.json>
//                       --bundles <built bundles> --out <folder>
//
// Under <folder>/qvtx/android/ it writes, for the asset version of the server settings
// ("android_asset_ver" up to its first "#"), one zip archive "<bundle>.bin" per built bundle
// but the table bundle "data", a "_high_" variant of the first two of them, one video entry
// with placeholder bytes, one video entry per "cel_ally_" clip of --videos (optional), and
// the two content lists "assets.json" and "assets_high.json", enciphered with the content key;
// beside the version folder it writes the table archive (named by the part after the first
// "#") holding "data".

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentKeys.h"
#include "core/Encrypt.h"

namespace
{

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Writes a zip archive holding one file `name` with `bytes`.
bool WriteArchive(const fs::path& archive, const std::string& name, const std::string& bytes)
{
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr)
        return false;
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
    {
        zip_discard(zip);
        return false;
    }
    return zip_close(zip) == 0;
}

std::string Crc(const std::string& bytes)
{
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return text;
}

// Packs one entry into `folder` and returns its list entry.
std::optional<json> Pack(const fs::path& folder, const std::string& bundleName, bool video, const std::string& bytes)
{
    const fs::path archive = folder / (bundleName + ".bin");
    if (!WriteArchive(archive, bundleName + (video ? ".mp4" : ""), bytes))
    {
        std::cerr << "cannot write " << archive << "\n";
        return std::nullopt;
    }
    return json{{"AssetType", video ? 1 : 0},
                {"BundleName", bundleName},
                {"CRC16", ""},
                {"CRC32", Crc(bytes)},
                {"Size", static_cast<int64_t>(fs::file_size(archive))},
                {"OriginSize", static_cast<int64_t>(bytes.size())}};
}

bool WriteList(const fs::path& file, const json& infos)
{
    const std::optional<std::string> cipher =
        Encrypt::AESEncrypt256(json{{"Version", "1"}, {"Infos", infos}}.dump(), Encrypt::Key::Get());
    if (!cipher || !WriteFile(file, *cipher))
    {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path config, settings, bundles, out, videos;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string arg = argv[i];
        if (arg == "--config")
            config = argv[i + 1];
        else if (arg == "--settings")
            settings = argv[i + 1];
        else if (arg == "--bundles")
            bundles = argv[i + 1];
        else if (arg == "--out")
            out = argv[i + 1];
        else if (arg == "--videos")
            videos = argv[i + 1];
    }
    if (config.empty() || settings.empty() || bundles.empty() || out.empty())
    {
        std::cerr << "usage: content-server-root --config <client.json> --settings <settings.json> --bundles <folder> "
                     "--out <folder>\n";
        return 2;
    }
    if (!content_tools::ConfigureKeys(config))
        return 1;
    const json server = json::parse(ReadFile(settings), nullptr, false);
    const std::string assetVer = server.is_object() ? server.value("android_asset_ver", "") : "";
    const size_t hash = assetVer.find('#');
    if (hash == std::string::npos || hash == 0)
    {
        std::cerr << settings << " needs an \"android_asset_ver\" of the form <version>#<table archive>\n";
        return 1;
    }
    const std::string version = assetVer.substr(0, hash);
    const std::string rest = assetVer.substr(hash + 1);
    const std::string tableArchive = rest.substr(0, rest.find('#'));

    const fs::path platform = out / "qvtx" / "android";
    const fs::path folder = platform / version;
    std::error_code error;
    fs::remove_all(out, error);
    fs::create_directories(folder);

    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(bundles))
        if (item.is_regular_file() && item.path().filename() != "data")
            files.push_back(item.path());
    std::sort(files.begin(), files.end());

    json normal = json::array();
    json high = json::array();
    for (size_t i = 0; i < files.size(); ++i)
    {
        const std::string name = files[i].filename().string();
        const std::string bytes = ReadFile(files[i]);
        const std::optional<json> entry = Pack(folder, name, false, bytes);
        if (!entry)
            return 1;
        normal.push_back(*entry);
        if (i < 2)
        {
            const std::optional<json> variant = Pack(folder, name + "_high_", false, bytes);
            if (!variant)
                return 1;
            high.push_back(*variant);
        }
        else
        {
            high.push_back(*entry);
        }
    }
    const std::optional<json> video = Pack(folder, "intro_video", true, std::string(4096, '\0'));
    if (!video)
        return 1;
    normal.push_back(*video);
    high.push_back(*video);
    // The content's own clips (the collection's cel animations and the tutorial's closing
    // movie), one video entry each.
    std::vector<fs::path> clips;
    if (!videos.empty() && fs::is_directory(videos, error))
        for (const auto& item : fs::directory_iterator(videos))
            if (item.is_regular_file() && item.path().extension() == ".mp4" &&
                (item.path().stem().string().starts_with("cel_ally_") ||
                 item.path().stem().string().starts_with("movie_")))
                clips.push_back(item.path());
    std::sort(clips.begin(), clips.end());
    for (const fs::path& clip : clips)
    {
        const std::optional<json> entry = Pack(folder, clip.stem().string(), true, ReadFile(clip));
        if (!entry)
            return 1;
        normal.push_back(*entry);
        high.push_back(*entry);
    }
    if (!WriteList(folder / "assets.json", normal) || !WriteList(folder / "assets_high.json", high))
        return 1;
    if (!WriteArchive(platform / tableArchive, "data", ReadFile(bundles / "data")))
    {
        std::cerr << "cannot write the table archive " << (platform / tableArchive) << "\n";
        return 1;
    }
    return 0;
}
