// The arenas' own tabs, buttons and panels wear the screen kit's faces: the buttons' frame in
// their tone (a selected tab in the selected tone), the panels' gold-trimmed frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "pvp/PvPFixture.h"
#include "team/TeamTemplates.h"
#include "ui/kit/Theme.h"
#include "ui/testing/FaceCheck.h"

namespace
{

using PvPFacesTest = pvp_testing::PvPLobbyTest;

using ui_testing::ButtonFrame;
using ui_testing::PanelFrame;

TEST_F(PvPFacesTest, TabsButtonsAndPanelsWearTheKitsFramesInTheirTones)
{
    const ui_testing::FaceCase cases[] = {
        {"UI/UIPvP_SeasonBuff", "Tap_Now/Normal", ButtonFrame, Theme::Slate},
        {"UI/UIPvP_SeasonBuff", "Tap_Next/Enable", ButtonFrame, Theme::TabSelected},
        {"UI/UIPvP_SeasonBuff", "CloseButton", ButtonFrame, Theme::Slate},
        {"UI/UIPvP_SeasonBuff", "SeasonTimeObject", PanelFrame, {}},
        {"UI/UIRankBoard", "UIRank_Button_Tap_Grade/Off", ButtonFrame, Theme::Slate},
        {"UI/UIRankBoard", "UIRank_Button_Tap_Rank/On", ButtonFrame, Theme::TabSelected},
        {"UI/UIPvP_History", "CloseButton", ButtonFrame, Theme::Slate},
        {"UI/UIPvP_WeeklyCompensation", "CloseButton", ButtonFrame, Theme::Slate},
        {"UI/UIPvP_01", "FightButton/Disable", ButtonFrame, Theme::FoughtCover},
        {"UI/UIPvP3vs3", "UIPvP3vs3InfoDailyRewardSlot_Button_Acquire/Enable", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIPvP3vs3", "UIPvP3vs3InfoDailyRewardSlot_Button_Acquire/Disable", ButtonFrame, Theme::Slate},
        {"UI/UIPvP3vs3", "UIPvP3vs3InfoDailyRewardSlot_Button_Acquire/Acquired", ButtonFrame, Theme::Track},
        {"UI/UIPvP3vs3", "UIPvP3vs3InfoDailyReward", PanelFrame, {}},
        {"UI/UIPvP3vs3", "UIPvP3vs3InfoWeeklyReward/Window", PanelFrame, {}},
        {team_template::PvP3vs3TeamSlots, "UIPvP3vs3TeamSlot_Button_Team1/Off", ButtonFrame, Theme::InnerPanel},
        {team_template::PvP3vs3TeamSlots, "UIPvP3vs3TeamSlot_Button_Team1/On", ButtonFrame, Theme::TabSelected},
    };
    // A case's path starts at the first object of its first name below the screen.
    ui_testing::ExpectFaces(canvasObject, cases, &FindPath);
}

} // namespace
