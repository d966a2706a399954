/*
 * Binds the two factories to their backends, so users of Preferences need neither the SQLite nor
 * the memory class.
 */
#include "engine/Preferences.h"

#include "engine/MemoryPreferences.h"
#include "engine/SqlitePreferences.h"

namespace engine
{

std::unique_ptr<Preferences> Preferences::OpenFile(const std::filesystem::path& path)
{
    return SqlitePreferences::Open(path);
}

std::unique_ptr<Preferences> Preferences::InMemory()
{
    return std::make_unique<MemoryPreferences>();
}

} // namespace engine
