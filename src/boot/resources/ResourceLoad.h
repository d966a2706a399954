#pragma once
// Named game data from the downloaded asset bundle "data".

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class AssetBundle;
}

/// Loads resources by name for the game code. The downloaded bundle "data" (the file of
/// that name in the application's data folder) is opened on first use and kept open until
/// the boot code sets another folder or bundle, as it does after a table download.
class ResourceLoad
{
public:
    /// The text asset `resourceName` of the bundle "data", as stored (the table files are
    /// still enciphered); nullopt when no data folder or bundle is set, the bundle file is
    /// missing or unreadable, or it holds no such asset.
    static std::optional<std::string> GetTableData(std::string_view resourceName);

    /// The application's data folder; drops the kept bundle so that the next use opens the
    /// file "data" there again.
    static void SetDataFolder(std::filesystem::path folder);

    /// The template of a window ("UI/" + name), a dialog ("UI/SubUI/" + name) or a shared
    /// widget ("UI/CommonUI/" + name) of the template registry, as the full template name to
    /// instantiate. Nullopt, with one error line, for a name that could leave its folder
    /// (empty, or anything but letters, digits, '_' and blanks) and for a missing template.
    static std::optional<std::string> GetUI(std::string_view name);
    static std::optional<std::string> GetSubUI(std::string_view name);
    static std::optional<std::string> GetCommonUI(std::string_view name);

    /// Uses `bundle` as the bundle "data" (a null bundle drops the kept one, and the next use
    /// opens the file in the data folder again).
    static void SetDataBundle(std::shared_ptr<engine::AssetBundle> bundle);
};
