#pragma once
// Test support: the content pack's downloadable bundles and built-in pictures as the content
// build writes them, for screenshot tests that draw over their own fixture tables.

#include <filesystem>
#include <initializer_list>

#include "buildpaths/BuildPaths.h"
#include "resources/AssetBundleManager.h"

namespace boot_testing
{

/// Opens the built bundles (icons, figures, effects) while alive.
class BuiltBundles
{
public:
    BuiltBundles()
    {
        AssetBundleManager::Instance().Reset();
        AssetBundleManager::Instance().SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
    }
    ~BuiltBundles() { AssetBundleManager::Instance().Reset(); }
    BuiltBundles(const BuiltBundles&) = delete;
    BuiltBundles& operator=(const BuiltBundles&) = delete;
};

/// The built bundles, and the built-in folder's picture folders linked into a fixture's
/// resource root (links; removing the root removes only the links).
class BuiltPictures
{
public:
    explicit BuiltPictures(const std::filesystem::path& root)
    {
        namespace fs = std::filesystem;
        const fs::path built = GC_RESOURCE_DIR;
        for (const char* folder : {"Sprites", "UIResource", "Art"})
            if (fs::exists(built / folder) && !fs::exists(root / folder))
                fs::create_directory_symlink(built / folder, root / folder);
    }

private:
    BuiltBundles _bundles;
};

} // namespace boot_testing
