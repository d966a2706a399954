// The world map in the content pack's own art and texts (its tables, built-in folder and
// bundles: the site pictures, the faction marks and the lock), for a new player with world 1
// open, drawn with the SDL2 backend and compared with the stored PNG under src/modes/testdata;
// a missing PNG is written and the test says so. No labelled box may remain, and no button may
// cover another or a site.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "model/Data_User.h"
#include "modes/ModesTemplates.h"
#include "modes/UIWorldWindow.h"
#include "net/UserInfo.h"
#include "stage/screenshot/StagePackScreens.h"

namespace
{

using M = MessageID;

class WorldScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;
        RegisterModesTemplates();
        Network::UserInfo login;
        login.level = 1;
        login.heart = 30;
        login.max_heart = 100;
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        user->User = player;
    }

    engine::GameObject* OpenWorld()
    {
        engine::GameObject* window = engine::Templates::Instantiate("UI/UIWorld", screen);
        RunFrames(2, 0.05);
        // What the window stack sends after a push.
        Send(M::Event_Info_UserData, player);
        RunFrames(10, 0.05);
        return window;
    }
};

TEST_F(WorldScreens, TheMapShowsEachWorldsPictureAndFactionAndNothingOverlaps)
{
    engine::GameObject* window = OpenWorld();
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
