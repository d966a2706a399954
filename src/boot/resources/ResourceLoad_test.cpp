/*
 * Drives ResourceLoad through its public calls and checks which text comes back as the source of
 * the bundle changes: none, one handed over in memory, or one found on disk. The folder and the
 * bundle are kept in static state that outlives a test, so the fixture clears them before and
 * after each one.
 */
#include "boot/resources/ResourceLoad.h"
#include "boot/resources/AssetBundleManager.h"
#include "engine/testing/MemoryAssetBundle.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace
{

using MemoryBundle = engine::testing::MemoryAssetBundle;

class ResourceLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        _folder =
            std::filesystem::temp_directory_path() / ("resource_load_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        AssetBundleManager::Instance().Reset();
        // An empty folder also drops the kept bundle, so a lookup has nothing to open.
        ResourceLoad::SetDataFolder({});
    }
    void TearDown() override
    {
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder;
};

TEST_F(ResourceLoadTest, NothingIsAvailableWithoutABundle)
{
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
    ResourceLoad::SetDataFolder(_folder); // no file "data" there yet
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
}

TEST_F(ResourceLoadTest, ReadsTextAssetsOfTheGivenBundleAsStored)
{
    ResourceLoad::SetDataBundle(std::make_shared<MemoryBundle>(
        std::map<std::string, std::string, std::less<>>{{"Stage", "c3RvcmVk\n"}}));
    EXPECT_EQ(ResourceLoad::GetTableData("Stage"), "c3RvcmVk\n");
    EXPECT_FALSE(ResourceLoad::GetTableData("Enemy"));
    EXPECT_FALSE(ResourceLoad::GetTableData(""));

    // The data folder is still empty here, so dropping the bundle leaves no file to fall back on.
    ResourceLoad::SetDataBundle(nullptr);
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));
}

TEST_F(ResourceLoadTest, OpensTheDataBundleOfTheDataFolderOnceItExists)
{
    ResourceLoad::SetDataFolder(_folder);
    AssetBundleManager::Instance().Init({}); // the content list of the run has been handed over
    EXPECT_FALSE(ResourceLoad::GetTableData("Stage"));

    // A folder bundle named "data", as a download leaves it.
    std::filesystem::create_directories(_folder / "data");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // lookup.
    std::ofstream(_folder / "data" / "Stage") << "downloaded";
    EXPECT_EQ(ResourceLoad::GetTableData("Stage"), "downloaded");
}

} // namespace
