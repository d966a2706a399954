// The team editor's 1v1 buttons: the side buttons' looks, power and empty-place warning, the
// play style buttons and the saved-team list opener.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "team/TeamFixture.h"
#include "team/UIPvPTeamSlot_Button.h"
#include "team/UIPvPTeamSlot_Button_AttackTeam.h"
#include "team/UIPvPTeamSlot_Button_DefenceTeam.h"
#include "team/UIPvPTeamAI_Button.h"
#include "team/UIPvPTeam_Button_GetTeamInfo.h"
#include "ui/UICommonContentNotice.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

class TeamPvPButtonsTest : public team_testing::TeamTest
{
protected:
    // Searches the whole editor by object name, so the names must match those given in the
    // templates. A missing object and an object without the component both give null.
    template <class T> T* Widget(const std::string& name) const
    {
        engine::GameObject* o = editor->FindInChildren(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Takes the parents into account, so a mark inside a hidden panel counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    static bool Warns(const UIPvPTeamSlot_Button& button) { return Shown(button.ContentNotice->WarningMark); }
    static std::string PowerOf(const UIPvPTeamSlot_Button& button) { return button.Power->GetText(); }
};

TEST_F(TeamPvPButtonsTest, TheSideButtonsShowTheEditedSideItsPowerAndItsEmptyPlaces)
{
    // Attack full (1 to 4), defence with an empty place.
    builder.ArenaTeam(0, 1, {1, 2, 3, 4}, 1).ArenaTeam(1, 1, {5, 0, 0, 0}, 5);
    Open(Key::TeamUI_PvP_Data);
    auto* attack = Widget<UIPvPTeamSlot_Button_AttackTeam>("AttackTeamButton");
    auto* defence = Widget<UIPvPTeamSlot_Button_DefenceTeam>("DefenceTeamButton");
    ASSERT_TRUE(attack && defence);
    EXPECT_TRUE(attack->IsEnable()) << "the editor starts on the attack side";
    EXPECT_TRUE(Shown(attack->On));
    EXPECT_FALSE(Shown(defence->On));
    // The totals fit 100 for each point of a heroine's ID: 1, 2, 3 and 4 give 1,000, and the
    // defence's single heroine 5 gives 500 further down.
    EXPECT_EQ(PowerOf(*attack), "1,000");
    EXPECT_EQ(PowerOf(*defence), "") << "no power before its side is chosen";
    EXPECT_FALSE(Warns(*attack));
    EXPECT_TRUE(Warns(*defence)) << "the stored defence has an empty place";

    // Invoke runs the click listeners directly, without a tap on the screen; the frames after it
    // give the messages time to reach both buttons.
    defence->Button->OnClick().Invoke();
    RunFrames(3);
    EXPECT_TRUE(defence->IsEnable());
    EXPECT_FALSE(attack->IsEnable());
    EXPECT_TRUE(Shown(attack->Off));
    EXPECT_EQ(PowerOf(*defence), "500");
    // The warning stays once the defence is the edited side, because three of its places are still
    // empty.
    EXPECT_TRUE(Warns(*defence));
}

TEST_F(TeamPvPButtonsTest, ThePlayStyleButtonsFollowTheEditedTeam)
{
    builder.ArenaTeam(0, 1, {1, 2, 0, 0}, 1).ArenaTeam(1, 1, {3, 0, 0, 0}, 3);
    Open(Key::TeamUI_PvP_Data);
    std::vector<UIPvPTeamAI_Button*> buttons;
    // The template numbers these buttons in the order attack, defence, balance, so index 2 is the
    // balance button pressed below.
    for (int i = 0; i < 3; ++i)
        buttons.push_back(Widget<UIPvPTeamAI_Button>("AIButton" + std::to_string(i)));
    const auto on = [&buttons] {
        std::vector<bool> out;
        for (auto* b : buttons)
            out.push_back(Shown(b->On));
        return out;
    };
    // The builder sets no play style, and the team opens with the first one, attack.
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
    buttons[2]->Button->OnClick().Invoke();
    RunFrames(3);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Team().AIType, Type_AI::Balance);

    recorder->Listen(M::Call_UI_Push_Popup);
    // Drops what the opening and the style click recorded, so the count below covers the list
    // opener alone.
    recorder->Clear();
    Widget<UIPvPTeam_Button_GetTeamInfo>("Button_GetTeamInfo")->Button->OnClick().Invoke();
    RunFrames(2);
    // Stops the test when nothing was recorded, as back() on an empty list is undefined.
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    // The popup is asked for by its bare name; the template is registered under the same name with
    // "UI/" in front.
    EXPECT_EQ(recorder->Messages().back().data.ValueOr<std::string>({}), "UITeam_List");
}

} // namespace
