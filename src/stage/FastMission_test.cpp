// The quick battle picker: ticking, the tick-all toggle, the ready panel, the queue and the order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/UIStateInfoManager.h"
#include "stage/StageFixture.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UIFastMission.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

// Drives the quick battle picker over the message bus and checks what ends up in its list, on its
// ready panel and in the stored stage queue. The fixture clears four stages, opens the screen and
// keeps its list; the helpers tick a stage or read those places back. The selection tests rest on
// one rule: the first selected stage goes to the panel and the ones behind it to the queue. The
// last two tests tick nothing and look at the order button and at the monster chosen for a stage's
// portrait.
class FastMissionTest : public stage_testing::StageTest
{
protected:
    FastMissionTest()
    {
        UseTexts({{"KO", "ui_location\tWorld\nui_difficulty\tDifficulty\nui_selected_count\tSelected\n"}});
        // Set out of order and with 6001 among them, so that the first test can show both the
        // sorting and the stage that is left out.
        for (int32_t id : {2011, 1021, 1011, 6001})
            player->SetStageState(id, 1);
        recorder = Record({M::Event_FastMission_AllCheck});
        auto* root = engine::Templates::Instantiate("UI/UIFastMission", canvasObject);
        RunFrames(2);
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        RunFrames(2);
        list = root->GetComponentInChildren<UIFastMission_List>(true);
    }

    // Ticks or unticks: a second call with the same id takes the tick back, and an id that is not
    // listed does nothing. The message carries the list's own info, so the flag has to be flipped
    // before it is sent.
    void Tick(int32_t stageID)
    {
        for (const auto& info : list->Listed())
            if (info->DataStage->StageID == stageID)
            {
                info->IsCheck = !info->IsCheck;
                recorder->SendMessageImmediate(M::Event_FastMission_CheckStage, info);
            }
    }
    std::vector<int32_t> Ids(const std::vector<std::shared_ptr<UIFastMission_List::FastMissionInfo>>& infos) const
    {
        std::vector<int32_t> out;
        for (const auto& info : infos)
            out.push_back(info->DataStage->StageID);
        return out;
    }
    // Null when no queue is stored, which the tests keep apart from an empty one: one ticked stage
    // leaves an empty queue, no ticked stage leaves none.
    static std::shared_ptr<std::vector<int32_t>> Queue()
    {
        return UIStateInfoManager::Instance().GetInfo(Key::StageRequests).As<std::vector<int32_t>>();
    }
    int32_t PanelStage() const
    {
        const auto& stage = list->ReadyBattle->CurStageData();
        return stage ? stage->StageID : 0;
    }

    BusRecorder* recorder = nullptr;
    UIFastMission_List* list = nullptr;
};

TEST_F(FastMissionTest, TheClearedStoryStagesAreListedByWorldAndId)
{
    ASSERT_TRUE(list);
    EXPECT_EQ(Ids(list->Listed()), (std::vector<int32_t>{1011, 1021, 2011})) << "the event world's stage is left out";
    // The fallback differs from the expected value, so a missing entry fails here just as a wrong
    // one does.
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_Type).ValueOr<Type_Battle>(Type_Battle::Stage),
              Type_Battle::FastMission);
    EXPECT_FALSE(Queue());
}

TEST_F(FastMissionTest, TickingEveryStageSwitchesTickAllWithoutReticking)
{
    Tick(1011);
    EXPECT_TRUE(Queue()) << "one tick: a queue";
    EXPECT_TRUE(Queue()->empty()) << "with nothing after the first stage";
    EXPECT_EQ(PanelStage(), 1011);
    // Ticked against the list order, so the queue shows that it follows the ticks: 2011, then
    // 1021.
    Tick(2011);
    Tick(1021);
    EXPECT_TRUE(list->Toggle_All->IsOn());
    // A frame passes so that a message sent for later delivery would be counted too; without it
    // the zero below would prove little.
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Event_FastMission_AllCheck), 0u) << "nothing is ticked again";
    EXPECT_EQ(Ids(list->Selected()), (std::vector<int32_t>{1011, 2011, 1021}));
    EXPECT_EQ(*Queue(), (std::vector<int32_t>{2011, 1021}));

    Tick(2011);
    EXPECT_FALSE(list->Toggle_All->IsOn());
    EXPECT_EQ(Ids(list->Selected()), (std::vector<int32_t>{1011, 1021}));
    // The panel's stage is unticked while 1021 is still selected, so 1021 moves up from the queue.
    Tick(1011);
    EXPECT_EQ(PanelStage(), 1021);
    Tick(1021);
    EXPECT_FALSE(Queue()) << "unticking the last removes the queue";
    EXPECT_EQ(PanelStage(), 0) << "and clears the panel";

    // The toggle itself ticks everything in list order.
    list->Toggle_All->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(Ids(list->Selected()), (std::vector<int32_t>{1011, 1021, 2011}));
    EXPECT_EQ(recorder->Count(M::Event_FastMission_AllCheck), 1u);
}

TEST_F(FastMissionTest, AnOrderChangesThePanelsStageAndLeavingRemovesTheQueue)
{
    Tick(1011);
    Tick(2011);
    EXPECT_EQ(PanelStage(), 1011);
    // The order applies to the selection as well: 1011, 2011 becomes 2011, 1011, so the panel
    // changes its stage and 1011 drops into the queue.
    recorder->SendMessageImmediate(M::Event_FastMission_Change_Sort, UIFastMission_List::SortType::DscWolrd);
    EXPECT_EQ(PanelStage(), 2011);
    EXPECT_EQ(*Queue(), (std::vector<int32_t>{1011}));
    EXPECT_EQ(Ids(list->Listed()).front(), 2011);
    recorder->SendMessageImmediate(M::Event_FastMission_Change_Sort, UIFastMission_List::SortType::DscDifficulty);
    EXPECT_EQ(Ids(list->Listed()).front(), 1021);

    recorder->SendMessageImmediate(M::Event_UI_Hide, std::string("UIStage"));
    EXPECT_TRUE(Queue()) << "another screen's hiding leaves it";
    recorder->SendMessageImmediate(M::Event_UI_Hide, std::string("UIFastMission"));
    EXPECT_FALSE(Queue());
}

TEST_F(FastMissionTest, TheOrderButtonCyclesItsFourOrders)
{
    auto* button = canvasObject->GetComponentInChildren<UIFastMission_Button_DifficultyOrder>(true);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->SortText->GetText(), "World");
    // The button starts on ascending world, so that order closes the cycle, and the arrow check
    // after the loop belongs to it: 90 degrees for ascending, -90 for descending.
    const UIFastMission_List::SortType next[] = {UIFastMission_List::SortType::DscWolrd,
                                                 UIFastMission_List::SortType::AscDifficulty,
                                                 UIFastMission_List::SortType::DscDifficulty,
                                                 UIFastMission_List::SortType::AscWorld};
    for (const auto expected : next)
    {
        RunFrames(20);
        button->OnClick();
        EXPECT_EQ(button->CurrentSort(), expected);
        if (expected == UIFastMission_List::SortType::AscDifficulty)
        {
            EXPECT_EQ(button->SortText->GetText(), "Difficulty");
            EXPECT_FLOAT_EQ(button->Arrow->Transform().LocalRotation(), 90.0f);
        }
        if (expected == UIFastMission_List::SortType::DscDifficulty)
            EXPECT_FLOAT_EQ(button->Arrow->Transform().LocalRotation(), -90.0f);
    }
    EXPECT_EQ(list->TMP_Count->GetText(), "Selected : 0");
    EXPECT_FLOAT_EQ(button->Arrow->Transform().LocalRotation(), 90.0f);
}

TEST_F(FastMissionTest, AStageWithoutABossShowsItsLastPhasesFirstMonster)
{
    // 9001: bosses in both waves, the last one the stage's; 9002: no boss, 502 leads its last
    // wave; 9003: no monsters.
    tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,boss_check,enemy_formation_info\n"
                                            "9001,1,502,1,2.1\n"
                                            "9001,2,502,0,1.1\n"
                                            "9001,2,501,2,2.1\n"
                                            "9002,1,501,0,1.1\n"
                                            "9002,2,502,0,1.1\n"
                                            "9002,2,501,0,2.1\n");
    tables.Load();
    // Simpler rules would give other monsters: in 9001 both the first boss and the leader of the
    // last wave are 502, and in 9002 the very first and the very last row are 501.
    const struct
    {
        int32_t placement;
        int32_t monster; // 0 for none
    } cases[] = {{9001, 501}, {9002, 502}, {9003, 0}};
    for (const auto& c : cases)
    {
        const Data_Stage stage(c.placement, "", 100, 1, 1, 0, Type_Stage::Beginner);
        const auto face = UIFastMission_List_Item::PortraitMonster(stage);
        EXPECT_EQ(face ? face->ID() : 0, c.monster) << "placement " << c.placement;
    }
}

} // namespace
