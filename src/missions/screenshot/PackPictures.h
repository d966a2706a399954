#pragma once
// Test support for the screenshot tests of the missions folder.

#include <filesystem>
#include <string>

#include <unistd.h>

#include "buildpaths/BuildPaths.h"

namespace mission_testing
{

/// Gives the fixture tables' resource folder the pack's pictures (links; removing the folder
/// removes only the links).
inline void LinkPackPictures()
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid()));
    const fs::path pack = fs::path(GC_SOURCE_DIR) / "content/resources";
    for (const char* folder : {"Sprites", "UIResource", "Icons"})
        if (fs::exists(pack / folder) && !fs::exists(root / folder))
            fs::create_directory_symlink(pack / folder, root / folder);
}

} // namespace mission_testing
