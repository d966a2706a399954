// The lobby screens' own buttons, tabs, rows, covers and panels wear the screen kit's faces: the
// buttons' frame in their tone (a tab's on and off looks in theirs, a cover see-through in the
// frame's shape), the panels' gold-trimmed frame.

#include <gtest/gtest.h>

#include "lobby/LobbyChangeTemplates.h"
#include "lobby/LobbyExtrasTemplates.h"
#include "lobby/NoticeTemplates.h"
#include "lobby/TutorialTemplates.h"
#include "stage/StageFixture.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

// Builds on the stage tests' fixture for its canvas and its face checks, which the lobby's screens
// share through the common kit.
class LobbyFacesTest : public stage_testing::StageTest
{
protected:
    // The cases name templates from four groups, and a template has to be registered before it can
    // be built by name. A case from a further group needs its registration here.
    LobbyFacesTest()
    {
        RegisterNoticeTemplates();
        RegisterLobbyChangeTemplates();
        RegisterLobbyExtrasTemplates();
        RegisterTutorialTemplates();
    }
};

using stage_testing::ButtonFrame;
using stage_testing::PanelFrame;

// A row gives the template, the path of the part inside it, the expected frame and the tone laid
// over it. Renaming a part in a template breaks its row here.
TEST_F(LobbyFacesTest, ButtonsTabsRowsCoversAndPanelsWearTheKitsFramesInTheirTones)
{
    // The panels' rows leave the tone empty, as their frame brings its own colours. Tabs are
    // checked by their On or Off child, since the two looks are separate objects, and the Lock
    // cover by a see-through shade.
    const stage_testing::FaceCase cases[] = {
        {"UI/UINotice", "Tabs/Tab_Event/On", ButtonFrame, ui_template::YesColor},
        {"UI/UINotice", "Tabs/Tab_Notice/Off", ButtonFrame, ui_template::NoColor},
        {"UI/UINotice", "Button_Facebook", ButtonFrame, ui_template::TitleColor},
        {"UI/UINotice", "Button_Close", ButtonFrame, ui_template::NoColor},
        {"UI/CommonUI/UINotice_List_ItemEvent", "Off", ButtonFrame, ui_template::TitleColor},
        {"UI/UILobby_Change_01", "Right", PanelFrame, {}},
        {"UI/UILobby_Change_01", "ValkyrieInfo", PanelFrame, {}},
        {"UI/UILobby_Change_01", "Right/Tabs/Button_Tap_Music", ButtonFrame, Theme::LobbySlate},
        {"UI/UILobby_Change_01", "Bottom/Button_Size_Small", ButtonFrame, Theme::LobbySlate},
        {"UI/UILobby_Change_01", "Button_Close", ButtonFrame, Theme::Gold},
        {"UI/CommonUI/UILobbyChangeMusic_ListItem", "BgmOff", ButtonFrame, Theme::Gold},
        {"UI/CommonUI/UILobbyChangeMusic_ListItem", "Lock", ButtonFrame, Theme::Shade(0.55f)},
        {"UI/CommonUI/UILobbyPromotion_List_Item", "Reward", ButtonFrame, Theme::Gold},
        {"UI/UILobby_Trade", "Frame/Counter/Button_Add", ButtonFrame, Theme::LobbySlate},
        {"UI/UITutorial", "Tutorials/Guide_Press/Button_Press", ButtonFrame, Theme::TutorialButton},
        {"UI/UITutorial", "NextButton", ButtonFrame, Theme::TutorialButton},
    };
    // One call checks the whole table, so a new part needs a row and no further code.
    stage_testing::ExpectFaces(canvasObject, cases);
}

} // namespace
