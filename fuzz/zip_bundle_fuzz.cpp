// A downloaded bundle archive as it arrives: opened from its file, every entry listed and
// read as text and bytes.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/ZipAssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz_zip_bundle_" + std::to_string(::getpid()) + ".zip");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto bundle = engine::ZipAssetBundle::Open(file, "fuzz");
    if (!bundle)
        return 0;
    int entries = 0;
    for (const std::string& name : bundle->GetAllAssetNames())
    {
        if (++entries > 64)
            break;
        if (!bundle->Contains(name))
            fuzz::Fail();
        bundle->LoadText(name);
        bundle->LoadBytes(name);
    }
    bundle->LoadText("missing");
    return 0;
}
