#include "boot/resources/ResourceLoad.h"

#include "engine/Resources.h"

#include <system_error>
#include <utility>

namespace
{

struct DataBundleState
{
    std::filesystem::path folder;
    std::shared_ptr<engine::AssetBundle> bundle;
};

DataBundleState& State()
{
    static DataBundleState state;
    return state;
}

// Opens the bundle file on first use. A missing file is not remembered as missing: the
// content download may put it in place later in the same run.
const engine::AssetBundle* DataBundle()
{
    DataBundleState& s = State();
    if (!s.bundle && !s.folder.empty())
    {
        const std::filesystem::path file = s.folder / "data";
        std::error_code error;
        if (std::filesystem::exists(file, error))
            s.bundle = engine::AssetBundle::LoadFromFile(file);
    }
    return s.bundle.get();
}

} // namespace

std::optional<std::string> ResourceLoad::GetTableData(std::string_view resourceName)
{
    if (resourceName.empty())
        return std::nullopt;
    const engine::AssetBundle* bundle = DataBundle();
    if (bundle == nullptr)
        return std::nullopt;
    return bundle->LoadText(resourceName);
}

void ResourceLoad::SetDataFolder(std::filesystem::path folder)
{
    State().folder = std::move(folder);
    State().bundle.reset();
}

void ResourceLoad::SetDataBundle(std::shared_ptr<engine::AssetBundle> bundle)
{
    State().bundle = std::move(bundle);
}
