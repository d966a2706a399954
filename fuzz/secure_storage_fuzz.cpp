// The protected store's file as a damaged or edited device could leave it: opened, every
// kind of query answered, and a value written and read back.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/SecureStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz_secure_storage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "store";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = platform::SecureStorage::OpenFile(file);
    const std::string_view text = fuzz::Text(data, size);
    const std::string key(text.substr(0, 8));
    store->Get(key);
    store->Has("credential");
    store->Redact(text.substr(0, 64), "***");
    // The file is written on the store's own thread: the value is on disk once Flush says so.
    if (store->Set("credential", text.substr(0, 32)) && store->Flush())
    {
        auto again = platform::SecureStorage::OpenFile(file);
        if (again->Get("credential") != std::string(text.substr(0, 32)))
            fuzz::Fail();
    }
    store->Delete(key);
    return 0;
}
