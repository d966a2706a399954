// The daily dungeon in the content pack's own art and texts: the lobby of the three dungeons
// with a full reward gauge, the mine's stage view with its first stage cleared, and the key
// popup, drawn with the SDL2 backend and compared with the stored PNGs under src/modes/testdata;
// a missing PNG is written and the test says so. No labelled box may remain.

#include <gtest/gtest.h>

#include "core/ID_Item.h"
#include "model/Data_User.h"
#include "modes/UIAstroneDungeon.h"
#include "modes/screenshot/ModesPackScreens.h"

namespace
{

using M = MessageID;

class DailyDungeonScreens : public modes_testing::ModesPackScreens
{
protected:
    void SetUp() override
    {
        level = 20;
        ModesPackScreens::SetUp();
        if (HasFatalFailure())
            return;
        player->SetHeartInfo(60, 0);
        player->SetAstronTicket(0);
        player->SetItem(ID_Item::Astron_TicketCharge, 2);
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
