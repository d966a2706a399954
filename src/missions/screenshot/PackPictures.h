#pragma once
// Test support for the screenshot tests of the missions folder.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "resources/testing/BuiltBundles.h"

namespace mission_testing
{

/// The built pack's bundles and pictures for the fixture tables' resource folder, while alive.
inline std::unique_ptr<boot_testing::BuiltPictures> PackPictures()
{
    return std::make_unique<boot_testing::BuiltPictures>(std::filesystem::temp_directory_path() /
                                                         ("gc_model_test_" + std::to_string(::getpid())));
}

} // namespace mission_testing
