#pragma once
// The built-in resource folder, the application's packaged resources.
//
// Assets are named by a path without extension ("Data/TableData/Stage", "BGM/lobby"), and a
// lookup tries the path as given and then with the usual extensions. A missing asset is
// empty (std::nullopt), never an error. Downloaded bundles are in AssetBundle.h, included
// here for the code that uses both.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetBundle.h"

namespace engine
{

/// The built-in resource folder of the current engine, set at start-up (the client passes
/// the folder built next to it; tests point it at fixtures); without an engine, one
/// process-wide folder. Main thread only. Until a root is set nothing resolves. Paths are relative to the root with '/' separators; absolute paths
/// and ".." segments are refused, so game data can never read outside the folder.
class Resources
{
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static bool Exists(std::string_view path);
    /// The file a resource path resolves to, if any (for backends that open files themselves).
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    /// The names (without the extension) of the files ending in `extension` directly in the
    /// resource folder `folder`, sorted; empty for a folder that is not there or not safe.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// True when `path` names something inside its folder: not empty, not absolute (no
    /// leading '/' or '\\', no drive letter) and without a ".." segment ('/' and '\\' both
    /// separate). Paths from game data and names inside archives are checked with this.
    static bool IsSafeRelativePath(std::string_view path);
};

} // namespace engine
