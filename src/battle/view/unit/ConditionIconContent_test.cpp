// The content's condition icons: every icon name of the condition table is a picture of the
// content's icon bundle, found by the icon lookup the bars use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Name_AssetBundle.h"
#include "engine/FolderAssetBundle.h"
#include "engine/testing/EngineFixture.h"

namespace
{

namespace fs = std::filesystem;

class ConditionIconContent : public engine::testing::EngineTest
{
protected:
    ConditionIconContent()
    {
        AssetBundleManager::Instance().Reset();
        AssetBundleManager::Instance().Adopt(
            std::string(Name_AssetBundle::icons),
            engine::FolderAssetBundle::Open(Content / "bundles" / "icons", std::string(Name_AssetBundle::icons)));
    }
    ~ConditionIconContent() override { AssetBundleManager::Instance().Reset(); }

    const fs::path Content = fs::path(GC_SOURCE_DIR) / "content";
};

TEST_F(ConditionIconContent, EveryConditionsIconIsAPicture)
{
    std::ifstream table(Content / "tables" / "Condition_info.csv");
    int icons = 0;
    for (std::string line; std::getline(table, line);)
    {
        // The icon name is the row's last cell.
        const std::string name = line.substr(line.rfind(',') + 1);
        if (name.empty())
            continue;
        ++icons;
        EXPECT_EQ(ResourceLoad::GetIconBundleName(name), Name_AssetBundle::icons) << name;
        const auto sprite = ResourceLoad::GetIcon(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->width, 0) << name;
    }
    EXPECT_GE(icons, 10);
}

} // namespace
