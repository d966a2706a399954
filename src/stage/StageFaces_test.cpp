// The stage screens' own buttons, tabs, covers and panels wear the screen kit's faces: the
// buttons' frame in their tone (a cover over a button see-through in the frame's shape), the
// panels' gold-trimmed frame.

#include <gtest/gtest.h>

#include "stage/StageFixture.h"
#include "ui/kit/Theme.h"

namespace
{

using StageFacesTest = stage_testing::StageTest;

using stage_testing::ButtonFrame;
using stage_testing::PanelFrame;

// The cases span several screens in one table, so a child renamed or moved in a template breaks
// its row here even when its look is unchanged. The sweep button appears twice: once for its own
// tone and once for the `Dim` child that covers it, which keeps the button's frame and differs in
// tone alone.
TEST_F(StageFacesTest, ButtonsTabsCoversAndPanelsWearTheKitsFramesInTheirTones)
{
    // A row gives the template, the path below that template's root, the expected frame and the
    // expected tone. The `PanelFrame` row leaves its tone value-initialised.
    const stage_testing::FaceCase cases[] = {
        {"UI/UIStage", "ListWindow/Button_Filter_Beginner/On", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIStage", "ListWindow/Button_Filter_Beginner/Off", ButtonFrame, Theme::Slate},
        {"UI/UIStage", "Button_Back", ButtonFrame, Theme::Slate},
        {"UI/UIStage_Ready", "Window/Button_Close", ButtonFrame, Theme::Slate},
        {"UI/UIStage_Ready", "Window/StageInfo/Body/LoopSwitch/Loop_Off/Check", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIStage_Ready", "Window/ReadyBattle/Body/ButtonStartBattle", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIStage_Ready", "Window/ReadyBattle/Body/Button_NextTeam", ButtonFrame, Theme::Slate},
        {"UI/UIStage_Ready", "Window/ReadyBattle/Body/Sweep", ButtonFrame, Theme::SweepTicket},
        {"UI/UIStage_Ready", "Window/ReadyBattle/Body/Sweep/Dim", ButtonFrame, Theme::Dim},
        {"UI/UIStage_Ready", "Window/ReadyBattle", PanelFrame, {}},
        {"UI/UIBattleResult_Failure", "Window/UIBattleResultFreePotion/Disable", ButtonFrame, Theme::Shade(0.5f)},
        {"UI/UIBattleStaistics", "Window/Body/MainWindow/Tab_1/Enable", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIBattleStaistics", "Window/Body/PvP3vs3_NextButton", ButtonFrame, Theme::Slate},
        {"UI/UIClearTicket_TradePopup", "Window/Body/MaxBtn", ButtonFrame, Theme::Slate},
        {"UI/UIClearticket_Direction", "StopButton", ButtonFrame, Theme::SweepTicket},
    };
    // The fixture's constructor has registered the common and the stage templates by now, so the
    // test needs no set-up of its own.
    stage_testing::ExpectFaces(canvasObject, cases);
}

} // namespace
