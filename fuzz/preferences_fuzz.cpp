// The preference store's database file as a damaged or edited device could leave it:
// opened, read by every kind, and written and read back.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/SqlitePreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz_preferences_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto prefs = engine::SqlitePreferences::Open(file);
    if (!prefs)
        return 0;
    for (const char* key : {"a", "LogIndex", "UserID", "Option"})
    {
        prefs->GetInt(key, 7);
        prefs->GetFloat(key, 0.5f);
        prefs->GetString(key, "x");
        prefs->HasKey(key);
    }
    // A damaged file may refuse writes (with a log line); nothing more is asked of it.
    prefs->SetInt("fuzz", 42);
    prefs->SetString("UserID", "someone");
    prefs->GetInt("fuzz");
    prefs->DeleteKey("a");
    return 0;
}
