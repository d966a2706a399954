// The mode screens' own buttons, cards, covers and panels wear the screen kit's faces: the
// buttons' frame in their tone (a cover over a button see-through in the frame's shape), the
// panels' gold-trimmed frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/Templates.h"
#include "engine/ui/Image.h"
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

constexpr const char* ButtonFrame = "Sprites/ui_frame_button";
constexpr const char* PanelFrame = "Sprites/ui_frame_panel";

TEST_F(ModesFacesTest, ButtonsCardsCoversAndPanelsWearTheKitsFramesInTheirTones)
{
    const struct
    {
        const char* screen;
        const char* path;
        const char* frame;
        engine::Color tone; // buttons only: a panel's frame keeps its own colours
    } cases[] = {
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
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.screen) + " " + c.path);
        engine::GameObject* screen = engine::Templates::Instantiate(c.screen, canvasObject);
        ASSERT_NE(screen, nullptr);
        const engine::GameObject* part = screen->Find(c.path);
        ASSERT_NE(part, nullptr);
        const auto* face = part->GetComponent<engine::ui::Image>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Sprite(), c.frame);
        EXPECT_EQ(face->Type(), engine::ui::ImageType::Sliced);
        if (c.frame == ButtonFrame)
            EXPECT_EQ(face->GetColor(), c.tone);
        engine::GameObject::Destroy(screen);
    }
}

} // namespace
