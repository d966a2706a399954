// The maze lobby and two of its popups in the content pack's own art and texts, drawn with
// the SDL2 backend and compared with the stored PNGs under src/modes/testdata (a missing PNG is
// written and the test says so): the lobby with three heroines placed and one dead, the buff
// popup with seven buffs, the season grade popup with one grade claimable and one claimed, and
// the maze battle's survivor popup in the lobby's own heroine slots. No labelled box may remain.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/view/panels/BattlePanelInstaller.h"
#include "battle/view/panels/UIBattleModePanels.h"
#include "core/ID_Item.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/Templates.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "modes/ModesTemplates.h"
#include "modes/UIMazeMode_CharacterList.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"
#include "net/HeroInfo.h"
#include "net/UserInfo.h"
#include "stage/screenshot/StagePackScreens.h"

namespace
{

using M = MessageID;

class MazeScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;
        RegisterModesTemplates();
        Network::UserInfo login;
        login.level = 30;
        login.heart = 60;
        login.max_heart = 100;
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id = 1001; id <= 1006; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 10 + id % 10 * 5;
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            hero.equips.resize(2);
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        Data_Maze& maze = *player->MazeData();
        maze.ResetDeadValkyrieIDs({1004});
        maze.SetMazeValyrieData();
        for (int32_t i = 0; i < Data_Maze::TeamSlotCount; ++i)
            maze.SetValkyrieTeamSlot(i, 0);
        for (auto [slot, id] : std::vector<std::pair<int32_t, int32_t>>{{0, 1001}, {1, 1003}, {4, 1005}})
            maze.SetValkyrieTeamSlot(slot, id);
        maze.SetClearLevel(6);
        maze.Ticket = 3;
        user->User = player;
    }

    engine::GameObject* Open(const std::string& name)
    {
        engine::GameObject* window = engine::Templates::Instantiate("UI/" + name, screen);
        RunFrames(2, 0.05);
        // What the window stack sends after a push.
        Send(M::Event_Info_UserData, player);
        RunFrames(10, 0.05);
        return window;
    }
};

TEST_F(MazeScreens, TheLobbyWithThreePlacedAndOneDead)
{
    ASSERT_TRUE(Open("UIMazeMode_Main"));
    ExpectStoredPicture("maze_lobby", "src/modes/testdata/maze_lobby.png");
}

TEST_F(MazeScreens, TheBuffPopupWithSevenBuffs)
{
    for (int32_t kind = 0; kind <= 6; ++kind)
        player->MazeData()->AddBuff(kind, 500 + kind * 250);
    ASSERT_TRUE(Open("UIMazeBuff"));
    ExpectStoredPicture("maze_buffs", "src/modes/testdata/maze_buffs.png");
}

TEST_F(MazeScreens, TheGradePopup)
{
    player->MazeData()->RewardIDs = {2};
    ASSERT_TRUE(Open("UIMaze_SeasonInfo"));
    ExpectStoredPicture("maze_grades", "src/modes/testdata/maze_grades.png");
}

TEST_F(MazeScreens, TheSurvivorPopupWithOneFallenAndAnEmptySlot)
{
    BattlePanelInstaller::RegisterTemplates();
    player->SetItem(ID_Item::MazeRevivalPotion, 2);
    Data_Maze& maze = *player->MazeData();
    maze.SetValkyrieTeamSlot(2, 1002);
    maze.ResetDeadValkyrieIDs({1003});
    engine::GameObject* popup = Open("UIBattleMazeSurvivalTavrin");
    ASSERT_TRUE(popup);
    Send(M::Event_Maze_Data, player->MazeData());
    RunFrames(4, 0.05);
    auto* list = popup->GetComponent<UIBattleMazeSurvivalValkyrie>();
    ASSERT_EQ(list->CharacterSlots.size(), static_cast<size_t>(Data_Maze::TeamSlotCount));
    const auto slot = [&](size_t i) { return dynamic_cast<UIMazeMode_CharacterList_Slot*>(list->CharacterSlots[i].Get()); };
    ASSERT_NE(slot(0), nullptr) << "the popup shows the maze lobby's own slots";
    EXPECT_EQ(slot(0)->Level->GetText(), std::to_string(player->GetValkyrie(1001)->Level));
    EXPECT_FALSE(slot(0)->Dim->ActiveSelf());
    EXPECT_TRUE(slot(1)->Dim->ActiveSelf()) << "a heroine fallen in the run is dimmed";
    EXPECT_FALSE(slot(3)->Panel->ActiveSelf());
    EXPECT_EQ(slot(3)->SlotNumber->GetText(), "4");
    EXPECT_EQ(list->ItemCount->GetText(), "2");
    ExpectStoredPicture("maze_survivors", "src/modes/testdata/maze_survivors.png");
}

} // namespace
