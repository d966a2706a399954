// The mode screens' own buttons, cards, covers and panels wear the screen kit's faces: the
// buttons' frame in their tone (a cover over a button see-through in the frame's shape), the
// panels' gold-trimmed frame.

#include <gtest/gtest.h>

#include "modes/ModesTemplates.h"
#include "stage/StageFixture.h"
#include "ui/kit/Theme.h"

namespace
{

class ModesFacesTest : public stage_testing::StageTest
{
protected:
    ModesFacesTest() { RegisterModesTemplates(); }
};

using stage_testing::ButtonFrame;
using stage_testing::PanelFrame;

TEST_F(ModesFacesTest, ButtonsCardsCoversAndPanelsWearTheKitsFramesInTheirTones)
{
    const stage_testing::FaceCase cases[] = {
        {"UI/UIWorld", "World_1", ButtonFrame, Theme::Gold},
        {"UI/UIWorld", "World_1/Enable", ButtonFrame, Theme::Panel},
        {"UI/UIWorld", "AdventureGroup/Button_Tower", ButtonFrame, Theme::Slate},
        {"UI/UIWorld", "AdventureGroup/Button_Tower/Close", ButtonFrame, Theme::Dim},
        {"UI/UIWorld", "Button_FastMission", ButtonFrame, Theme::PrimaryButton},
        {"UI/UIWorld", "SearchGroup/SearchSite_0", PanelFrame, {}},
        {"UI/UIWorld", "SearchGroup/SearchSite_0/Lock", ButtonFrame, Theme::Dim},
        {"UI/UIAstrone_Dungeon", "Lobby/Button_Tab_Mine/Face", PanelFrame, {}},
        {"UI/UIAstrone_Dungeon", "Lobby/Reward/Body/Button_Reward/Dim", ButtonFrame, Theme::Dim},
        {"UI/UIAstrone_Dungeon", "ButtonToBack", ButtonFrame, Theme::Slate},
        {"UI/CommonUI/UIPhantom_Lobby_ListItem", "Body", PanelFrame, {}},
        {"UI/CommonUI/UIPhantom_Lobby_ListItem", "Lock", ButtonFrame, Theme::Dim},
    };
    stage_testing::ExpectFaces(canvasObject, cases);
}

} // namespace
