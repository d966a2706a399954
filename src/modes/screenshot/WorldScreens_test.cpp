// The world map in the content pack's own art and texts (its tables, built-in folder and
// bundles: the site pictures, the faction marks and the lock), for a new player with world 1
// open, drawn with the SDL2 backend and compared with the stored PNG under src/modes/testdata;
// a missing PNG is written and the test says so. No labelled box may remain, and no button may
// cover another or a site.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "modes/UIWorldWindow.h"
#include "modes/screenshot/ModesPackScreens.h"

namespace
{

using WorldScreens = modes_testing::ModesPackScreens;

TEST_F(WorldScreens, TheMapShowsEachWorldsPictureAndFactionAndNothingOverlaps)
{
    engine::GameObject* window = Open("UIWorld");
    ASSERT_TRUE(window);

    // The sites, the tower and maze buttons, the daily dungeons, the event world, the tabs,
    // back and quick battle: shown ones, on the adventure face.
    std::vector<std::string> names;
    for (int id = 1; id <= 8; ++id)
        names.push_back("World_" + std::to_string(id));
    for (const char* name : {"AdventureGroup/World_100", "AdventureGroup/Button_Tower", "AdventureGroup/Button_Maze",
                             "AdventureGroup/Button_Dungeon_Ether", "AdventureGroup/Button_Dungeon_Treasure",
                             "AdventureGroup/Button_Dungeon_Fountain", "Button_FastMission", "Button_Adventure",
                             "Button_SearchStatus", "Button_Back"})
        names.emplace_back(name);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : names)
    {
        engine::GameObject* o = window->Find(name);
        ASSERT_TRUE(o) << name;
        rects.emplace_back(name, engine::ui::RectTransform::Of(*o).ScreenRect());
        EXPECT_GT(rects.back().second.width * rects.back().second.height, 0.0f) << name;
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_EQ(engine::Intersect(rects[i].second, rects[j].second).width * engine::Intersect(rects[i].second, rects[j].second).height, 0.0f) << rects[i].first << " and " << rects[j].first;

    ExpectStoredPicture("world_map", "src/modes/testdata/world_map.png");
}

} // namespace
