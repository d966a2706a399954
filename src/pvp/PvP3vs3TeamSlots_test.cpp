// The team editor's 3v3 column: taps and drags through the engine's pointer input, the reorder
// the editor saves, the labels and the incomplete-team warning; and the editor's opponent panel.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "net/Packet_GroupArenaTeams.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP3vs3TeamSlot_Button_Team.h"
#include "pvp/UIPvP3vs3TeamSlotButtonController.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"
#include "ui/UICommonContentNotice.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;

// Presses, drags and releases the editor's team buttons by pushing pointer events and running
// frames, then reads the result from three places: the buttons themselves, the messages in
// recorder3 and the packets in Sent(). Drag() plays a whole gesture, Changes() picks the reorder
// messages out of the recorder, and Button(), Team() and Y() find a button by its column name and
// its number from 1. The tests open the editor first, since the lookups start at its object. The
// recorder keeps earlier messages, so a test that needs those of one step alone clears it before
// that step.
class PvP3vs3TeamSlotsTest : public GroupArenaTest
{
protected:
    engine::GameObject* Button(const char* kind, int slot) const
    {
        return In(editor, std::string(kind) + "/Group/UIPvP3vs3TeamSlot_Button_Team" + std::to_string(slot));
    }
    UIPvP3vs3TeamSlot_Button_Team* Team(const char* kind, int slot) const
    {
        return Button(kind, slot)->GetComponent<UIPvP3vs3TeamSlot_Button_Team>();
    }
    float Y(const char* kind, int slot) const
    {
        // The resting heights are 55, 0 and -55 for buttons 1, 2 and 3, so a button that is not
        // being dragged reads as one of these.
        return engine::ui::RectTransform::Of(*Button(kind, slot)).AnchoredPosition().y;
    }
    /// Down on the button, held `seconds`, moved up by `dy` pixels over `steps` frames, held one
    /// more frame, then up.
    void Drag(engine::GameObject* button, double seconds, float dy, int steps = 4)
    {
        // The centre is read once, before the press. The button may move under the pointer during
        // the gesture, and later positions must still count from where it stood at the start.
        const engine::Vector2 at = Centre(*button);
        engine::Input::PushPointerDown(at);
        RunFrames(1);
        // Frames are counted at 60 a second: a hold of 0.2 gives 12 frames and 0.0 gives none,
        // which leaves a plain tap.
        RunFrames(static_cast<int>(seconds * 60.0));
        for (int k = 1; k <= steps; ++k)
        {
            // With dy 80 and 4 steps the pointer climbs 20 pixels a frame. With 0 steps the loop
            // is skipped, so nothing is divided by zero and no move is sent.
            engine::Input::PushPointerMove({at.x, at.y + dy * static_cast<float>(k) / static_cast<float>(steps)});
            RunFrames(1);
        }
        RunFrames(1);
        engine::Input::PushPointerUp({at.x, at.y + dy});
        RunFrames(3);
    }
    std::vector<int32_t> Changes() const
    {
        std::vector<int32_t> out;
        // A change message whose payload holds no int32_t is listed as -1, so it still makes a
        // comparison fail instead of vanishing.
        for (const auto& m : recorder3->Messages())
            if (m.id == M::Event_PvP3vs3Team_Changed_TeamSlotButton)
                out.push_back(m.data.ValueOr<int32_t>(-1));
        return out;
    }
};

// The label is checked on both faces of a button, Off and On, because each has its own text
// object. Defence button 3 is not selected here, so its On text is read while hidden.
TEST_F(PvP3vs3TeamSlotsTest, TheButtonsReadTheirNumbersAndWarnOfAnEmptySlot)
{
    OpenEditor();
    EXPECT_EQ(TextIn(editor, "AttackButtons/Group/UIPvP3vs3TeamSlot_Button_Team2/Off/TeamName1"), "Attack 2");
    // An empty format shows the number alone.
    EXPECT_EQ(TextIn(editor, "DefenseButtons/Group/UIPvP3vs3TeamSlot_Button_Team3/On/TeamName2"), "3");
    const struct
    {
        int slot;
        bool warns; // team 1 holds two heroines, team 2 four, team 3 none
    } cases[] = {{1, true}, {2, false}, {3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ShownIn(Button("AttackButtons", c.slot), "ContentNotice/WarningMark"), c.warns) << c.slot;
    EXPECT_TRUE(Team("AttackButtons", 1)->IsSelected()) << "the editor starts on the first attack team";
    EXPECT_FALSE(Team("DefenseButtons", 1)->IsSelected());
}

// Selection needs no hold, but a drag needs both a selected button and a press longer than 0.1 s.
// The second half uses single pointer events instead of Drag() so that it can look at the button
// in the middle of the press.
TEST_F(PvP3vs3TeamSlotsTest, ATapSelectsAndOnlyAHeldSelectedButtonDrags)
{
    OpenEditor();
    auto* window = editor->GetComponent<UITeamWindow>();
    // A quick press on another team's button selects it, without a drag.
    Drag(Button("AttackButtons", 2), 0.0, 0.0f, 0);
    EXPECT_TRUE(Team("AttackButtons", 2)->IsSelected());
    EXPECT_FALSE(Team("AttackButtons", 1)->IsSelected());
    EXPECT_EQ(window->CurrentTeamSubSlot(), 1);
    EXPECT_TRUE(Changes().empty());

    // On the selected button a move within the first 0.1 s moves nothing.
    const engine::Vector2 at = Centre(*Button("AttackButtons", 2));
    engine::Input::PushPointerDown(at);
    RunFrames(2);
    engine::Input::PushPointerMove({at.x, at.y + 30});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y("AttackButtons", 2), 0.0f);
    // These 6 frames bring the press to 9 frames, or 0.15 s, which is past the delay. The pointer
    // already stands 30 pixels up by then, so the next move to 60 shifts the button by 30 and not
    // by 60.
    RunFrames(6);
    engine::Input::PushPointerMove({at.x, at.y + 60});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Y("AttackButtons", 2), 30.0f) << "after the hold it follows the pointer";
    engine::Input::PushPointerUp({at.x, at.y});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Y("AttackButtons", 2), 0.0f);
}

TEST_F(PvP3vs3TeamSlotsTest, DraggingTheSecondTeamAboveTheFirstMovesItThereAndSavesTheOrder)
{
    OpenEditor();
    Drag(Button("AttackButtons", 2), 0.0, 0.0f, 0);
    // Drops whatever the selecting tap recorded, so that Changes() below holds the drag's message
    // alone.
    recorder3->Clear();
    Drag(Button("AttackButtons", 2), 0.2, 80.0f);
    EXPECT_EQ(Changes(), std::vector<int32_t>{0});
    auto* window = editor->GetComponent<UITeamWindow>();
    EXPECT_EQ(window->CurrentTeamSubSlot(), 0) << "the editor edits the moved team at its new place";
    std::shared_ptr<Network::Packet_GroupArenaTeams> save;
    // The loop has no break, so the last team packet sent is the one that gets checked.
    for (const auto& packet : Sent())
        if (auto teams = std::dynamic_pointer_cast<Network::Packet_GroupArenaTeams>(packet))
            save = teams;
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->WebPath, "/group-arena/teams/attack");
    ASSERT_EQ(save->RequestData()->teams.size(), 3u);
    // Team 2's four heroines now come first and team 1 follows. Its two free places are sent as
    // zeros, so each list keeps four entries.
    EXPECT_EQ(save->RequestData()->teams[0].hero_ids, (std::vector<int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(save->RequestData()->teams[1].hero_ids, (std::vector<int32_t>{1, 2, 0, 0}));
    // The buttons stand at their places again; the first is the selected one.
    EXPECT_FLOAT_EQ(Y("AttackButtons", 1), 55.0f);
    EXPECT_FLOAT_EQ(Y("AttackButtons", 2), 0.0f);
    EXPECT_TRUE(Team("AttackButtons", 1)->IsSelected());
}

// The first drag ends 10 pixels up, far less than the 55 between two places, and the second does
// not move at all. Neither may report a change or send a save.
TEST_F(PvP3vs3TeamSlotsTest, AReleaseInPlaceReportsNothing)
{
    OpenEditor();
    Drag(Button("AttackButtons", 1), 0.2, 10.0f);
    Drag(Button("AttackButtons", 1), 0.2, 0.0f);
    EXPECT_TRUE(Changes().empty());
    for (const auto& packet : Sent())
        EXPECT_EQ(std::dynamic_pointer_cast<Network::Packet_GroupArenaTeams>(packet), nullptr);
}

TEST_F(PvP3vs3TeamSlotsTest, TheDragTutorialPressesTheFirstAttackButtonAndGoesOnAtTheSave)
{
    tables.Set<Table_Tutorial>("id,tutorial_type,tutorial_id,touch_event_key\n2801,2,28,3v3pvp_drag1\n"
                               "2802,2,28,3v3pvp_drag2\n");
    tables.Load();
    OpenEditor();
    // The tutorial's press on the first attack button, the edited one, arms a drag: held, the
    // button follows the pointer after the delay.
    const engine::Vector2 at = Centre(*Button("AttackButtons", 1));
    engine::Input::PushPointerDown(at);
    RunFrames(1);
    recorder3->SendMessageImmediate(M::Call_Tutorial_PvP3vs3Drag1);
    auto* controller = In(editor, "UIPvP3vs3TeamSlots")->GetComponent<UIPvP3vs3TeamSlotButtonController>();
    // Eight frames are about 0.13 s, just over the 0.1 s delay, so the drag has begun although the
    // pointer never moved.
    RunFrames(8);
    EXPECT_TRUE(controller->IsMoving());
    engine::Input::PushPointerUp(at);
    RunFrames(2);
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_TRUE(Changes().empty());

    // The save's reply moves the tutorial on only while its step waits for this drag.
    auto& tutorials = TutorialDataManager::Instance();
    // Clears the recorder, delivers a team packet as if the server had answered, and returns how
    // many times the tutorial was told to go on. Clearing first keeps the two calls below
    // independent.
    const auto reply = [&] {
        recorder3->Clear();
        recorder3->SendMessage(M::Response_Net_Packet,
                               engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                   std::make_shared<Network::Packet_GroupArenaTeams>("attack"))));
        RunFrames(2);
        return recorder3->Count(M::Call_Tutorial_Next);
    };
    tutorials.IsTutorialPlay = true;
    tutorials.CurrentTutorial = Table_Manager::Instance().GetData<Table_Tutorial>(2801);
    ASSERT_NE(tutorials.CurrentTutorial, nullptr);
    EXPECT_EQ(reply(), 1u);
    tutorials.CurrentTutorial = Table_Manager::Instance().GetData<Table_Tutorial>(2802);
    EXPECT_EQ(reply(), 0u);
    // The tutorial manager is a shared instance that outlives this test, so its state is put back
    // for the tests that run after it.
    tutorials.IsTutorialPlay = false;
    tutorials.CurrentTutorial = nullptr;
}

TEST_F(PvP3vs3TeamSlotsTest, TheOpponentPanelShowsTheTeamTheEditedAttackTeamMeets)
{
    group->enemies = {pvp3vs3_testing::Opponent("cpu-1")};
    OpenEditor();
    engine::GameObject* panel = In(editor, "UIPvP3vs3TeamEnemyInfo");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(ShownIn(panel, "Window")) << "no opponent yet";
    recorder3->SendMessage(M::Event_PvP3vs3Team_EnemyTeamInfo, engine::Payload(player->PvP3vs3Data()->Enemies[0]));
    RunFrames(2);
    EXPECT_TRUE(ShownIn(panel, "Window"));
    EXPECT_EQ(TextIn(panel, "TeamPower"), "1,000");
    // No second opponent message is sent from here on: the panel has to keep the opponent while
    // hidden and show him again for the next attack team.
    Drag(Button("DefenseButtons", 2), 0.0, 0.0f, 0);
    EXPECT_FALSE(ShownIn(panel, "Window")) << "defence teams meet no one";
    Drag(Button("AttackButtons", 2), 0.0, 0.0f, 0);
    EXPECT_TRUE(ShownIn(panel, "Window"));
    EXPECT_EQ(TextIn(panel, "TeamPower"), "2,000") << "attack 2 meets the opponent's second team";
}

} // namespace
