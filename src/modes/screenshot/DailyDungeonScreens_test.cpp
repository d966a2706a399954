// The daily dungeon in the content pack's own art and texts: the lobby of the three dungeons
// with a full reward gauge, the mine's stage view with its first stage cleared, and the key
// popup, drawn with the SDL2 backend and compared with the stored PNGs under src/modes/testdata;
// a missing PNG is written and the test says so. No labelled box may remain.

#include <gtest/gtest.h>

#include <memory>

#include "core/ID_Item.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "modes/ModesTemplates.h"
#include "modes/UIAstroneDungeon.h"
#include "net/UserInfo.h"
#include "stage/screenshot/StagePackScreens.h"

namespace
{

using M = MessageID;

class DailyDungeonScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;
        RegisterModesTemplates();
        Network::UserInfo login;
        login.level = 20;
        login.heart = 60;
        login.max_heart = 100;
        login.teams.emplace_back();
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        player->SetAstronTicket(0);
        player->SetItem(ID_Item::Astron_TicketCharge, 2);
        user->User = player;
    }

    engine::GameObject* Open(const char* name)
    {
        engine::GameObject* window = engine::Templates::Instantiate(std::string("UI/") + name, screen);
        RunFrames(2, 0.05);
        // What the window stack sends after a push.
        Send(M::Event_Info_UserData, player);
        RunFrames(10, 0.05);
        return window;
    }
};

TEST_F(DailyDungeonScreens, TheLobbyShowsTheThreeDungeonsAndTheFullGauge)
{
    player->SetAstronProgress(10000);
    ASSERT_TRUE(Open(UIAstroneDungeon::WindowName));
    ExpectStoredPicture("daily_dungeon_lobby", "src/modes/testdata/daily_dungeon_lobby.png");
}

TEST_F(DailyDungeonScreens, TheMineListsItsLadderBesideTheReadyPanel)
{
    player->SetAstronProgress(4500);
    player->SetStageState(20001, 1);
    ASSERT_TRUE(Open(UIAstroneDungeon::WindowName));
    Send(M::Event_AstroneDungeon_ChangedTap_Immedi, TapAstrone::Mine);
    RunFrames(10, 0.05);
    ExpectStoredPicture("daily_dungeon_stage", "src/modes/testdata/daily_dungeon_stage.png");
}

TEST_F(DailyDungeonScreens, TheKeyPopupOffersAKeyForEntries)
{
    ASSERT_TRUE(Open(UIAstroneDungeon::WindowName));
    Send(M::Event_AstroneDungeon_ChangedTap_Immedi, TapAstrone::Mine);
    ASSERT_TRUE(Open(UIAstroneDungeon::PopupName));
    ExpectStoredPicture("daily_dungeon_key_popup", "src/modes/testdata/daily_dungeon_key_popup.png");
}

} // namespace
