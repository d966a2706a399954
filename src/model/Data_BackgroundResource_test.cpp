/*
 * Covers both ways of filling the image pool: by Add, and by reading a JSON text. Picks are then
 * checked for exact name matching, for reaching each image of a layer and for the empty layer.
 */
#include "model/Data_BackgroundResource.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/ModelRandom.h"
#include "net/RecordJson.h"

namespace
{

TEST(DataBackgroundResourceTest, AddKeepsOneLayerPerStageAndLayer)
{
    Data_BackgroundResource backgrounds;
    backgrounds.Add("forest", "far", "forest_far_1");
    backgrounds.Add("forest", "far", "forest_far_2");
    backgrounds.Add("forest", "near", "forest_near_1");
    ASSERT_EQ(backgrounds.ResourceList.size(), 2u);
    // Images keep the order in which they were added, and the second Add for the same pair extends
    // the first layer.
    EXPECT_EQ(backgrounds.ResourceList[0].ResourceList, (std::vector<std::string>{"forest_far_1", "forest_far_2"}));
    EXPECT_EQ(backgrounds.GetRandomResourceName("forest", "near"), "forest_near_1");
    EXPECT_EQ(backgrounds.GetRandomResourceName("Forest", "near"), std::nullopt); // exact names only
    EXPECT_EQ(backgrounds.GetRandomResourceName("forest", "sky"), std::nullopt);

    // A single pick could not show that both images are reachable. The seeds are fixed, so the
    // outcome is the same on each run.
    std::set<std::string> seen;
    for (uint32_t seed = 0; seed < 40; ++seed)
    {
        ModelRandom::SetSeed(seed);
        seen.insert(*backgrounds.GetRandomResourceName("forest", "far"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"forest_far_1", "forest_far_2"}));
}

TEST(DataBackgroundResourceTest, ReadFromTheBackgroundList)
{
    engine::testing::LogRecorder log;
    // The two raw strings join into one JSON text; its second layer has an empty image list, which
    // Add cannot produce.
    auto backgrounds = Network::ReadRecordText<Data_BackgroundResource>(
        R"({"ResourceList":[{"StageName":"cave","LayerName":"back","ResourceList":["cave_1","cave_2"]},)"
        R"({"StageName":"cave","LayerName":"empty","ResourceList":[]}]})");
    ASSERT_NE(backgrounds, nullptr);
    ASSERT_EQ(backgrounds->ResourceList.size(), 2u);
    EXPECT_EQ(backgrounds->ResourceList[0].ResourceList.size(), 2u);
    // A layer without images answers none instead of picking from an empty list.
    EXPECT_EQ(backgrounds->GetRandomResourceName("cave", "empty"), std::nullopt);
    EXPECT_EQ(log.Count("has no image", engine::LogType::Error), 1u);
}

} // namespace
