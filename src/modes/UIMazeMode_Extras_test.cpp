// The maze lobby's secondary pieces over fixture tables: buff values and the buff popup's
// scrolling, the revival button and flow, the floor reward runs and their current mark, the
// season grades' claim states, the claim reply and the box preview.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ID_Item.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UIMazeMode_Extras.h"
#include "modes/UIMazeBuff.h"
#include "modes/UIMazeMode_Popup_InfoList.h"
#include "modes/UIMazeMode_Popup_InfoList_Item.h"
#include "modes/UIMazeMode_Popup_SeasonInfoList_Item.h"
#include "modes/UIMazeMode_SeasonButton.h"
#include "modes/UIMazeMode_RecoveryButton.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonRewards.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using ID = MessageID;
using Item = UIMazeMode_Popup_SeasonInfoList_Item;

/// Floors whose reward groups run as `rewards` lists them.
std::string Floors(const std::vector<int>& rewards)
{
    // The header names ten columns and each row below fills them in that order, so a column added
    // here needs a value in the loop too.
    std::string rows =
        "id,need_energy,need_item,need_item_value,stage_phase,stage_level,stage_level_up,skill_level,reward_id,stage_background\n";
    // Floor ids start at 1 while the vector starts at 0: Floors({101, 101, 102}) gives floors 1
    // and 2 reward 101 and floor 3 reward 102. Columns other than the id and the reward are the
    // same on each floor.
    for (size_t i = 0; i < rewards.size(); ++i)
        rows += std::to_string(i + 1) + ",5,9000,1,1,20,1,3," + std::to_string(rewards[i]) + ",bg\n";
    return rows;
}

// Holds the tables, the player and the message recorder that the tests share. The expected numbers
// in the tests come from the rows set in the constructor, so changing a row means rechecking them.
class MazeExtrasTest : public ui_testing::UIFrameworkTest
{
protected:
    MazeExtrasTest()
    {
        // The keys match the condition_expl and string_expl columns below; {0} is where the value
        // or floor number goes.
        UseTexts({{"KO", "buff_pct\tAttack +{0}%\nbuff_flat\tShield {0}\ngrade_expl\tClear {0}\n"}});
        RegisterModesTemplates();
        tables.Set<Table_Stage_maze>(Floors({101, 101, 102, 102, 103}));
        // The two kinds carry the same raw value, 1250, and differ in condition_value_type: 0 is
        // shown as a percentage, 1 as a plain number. That lets one value test both formats.
        tables.Set<Table_Maze_random_buff>(
            "id,list_value,condition_group,condition_id,condition_fx,condition_resource,condition_string,condition_expl,"
            "condition_value_type,condition_value,condition_target\n"
            "1,1,1,attack_up,fx,icon_pct,n,buff_pct,0,1250,0\n"
            "2,2,2,shield_damage,fx,icon_flat,n,buff_flat,1,1250,0\n");
        // clear_stage is 0, 10 and 20 for grades 1 to 3. The first grade is the starting one, with
        // no cash value or reward id.
        tables.Set<Table_Maze_season_reward>(
            "id,clear_stage,grade_resource,string_title,reward_cash_value,reward_id,reward_resource,reward_open_resource,string_expl\n"
            "1,0,g1,t1,0,0,box,open,grade_expl\n"
            "2,10,g2,t2,100,201,box,open,grade_expl\n"
            "3,20,g3,t3,200,202,box,open,grade_expl\n");
        // Reward 201 has four rows: one of 500, two identical ones for item 3001, and a third for
        // 3001 with count 2. The identical pair tests merging, the last row tests that a different
        // count stays apart.
        tables.Set<Table_Stage_reward>(
            "id,name_description,reward_type,reward_id,reward_count,reward_percent,reward_max_count,reward_grade\n"
            "201,a,2,0,500,10000,500,0\n201,a,6,3001,1,10000,1,0\n201,a,6,3001,1,10000,1,0\n201,a,6,3001,2,10000,2,0\n");
        // Load comes after the Set calls, so that the fixture rows are in place when the tables
        // are read.
        tables.Load();
        player = builder.Build();
        user->User = player;
        // Just these message types are recorded. Tests that index Messages() or take its last
        // entry depend on this list, so a type added here can shift their positions.
        recorder = Record({ID::Request_Net_Packet, ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush,
                           ID::Call_Popup_ShowDialog_ImmediatelyComplete, ID::Call_Popup_ShowDialog_Reward});
    }

    // Creates the named template under the canvas, then gives it the user data. The frame before
    // the message lets the new object start up and the two after it let the screen settle before a
    // test looks at it.
    engine::GameObject* Open(const char* name)
    {
        engine::GameObject* o = engine::Templates::Instantiate(std::string("UI/") + name, canvasObject);
        RunFrames(1);
        recorder->SendMessageImmediate(ID::Event_Info_UserData, player);
        RunFrames(2);
        return o;
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
};

TEST_F(MazeExtrasTest, BuffValuesAndScrolling)
{
    // Type 0 divides by 100 and keeps one decimal, so 1250 gives 12.5 and 300 gives 3.0, not 3.
    // Type 1 leaves the value whole and groups the thousands.
    EXPECT_EQ(UIMazeBuff::ValueText(0, 1250), "12.5");
    EXPECT_EQ(UIMazeBuff::ValueText(1, 1250), "1,250");
    EXPECT_EQ(UIMazeBuff::ValueText(0, 300), "3.0");

    engine::GameObject* popup = Open("UIMazeBuff");
    auto* buff = popup->GetComponent<UIMazeBuff>();
    struct Case
    {
        int kinds;
        bool scrolls;
    };
    // Six entries still fit without scrolling and the seventh turns it on, so the two cases sit on
    // either side of the limit.
    for (const Case& c : {Case{6, false}, Case{7, true}})
    {
        // A new maze for each case keeps the six buffs of the first from being counted in the
        // second.
        auto maze = std::make_shared<Data_Maze>(false);
        for (int kind = 1; kind <= c.kinds; ++kind)
            maze->AddBuff(kind, 1250);
        recorder->SendMessageImmediate(ID::Event_Maze_Data, maze);
        RunFrames(1);
        // An assertion rather than an expectation, because the lines below index the first three
        // items.
        ASSERT_EQ(buff->Items().size(), static_cast<size_t>(c.kinds));
        EXPECT_EQ(buff->Scroll->Vertical(), c.scrolls) << c.kinds;
        EXPECT_EQ(buff->Items()[0]->Text->GetText(), "Attack +12.5%");
        EXPECT_EQ(buff->Items()[1]->Text->GetText(), "Shield 1,250");
        // Kinds without a row keep their items blank.
        EXPECT_EQ(buff->Items()[2]->Text->GetText(), "");
        EXPECT_EQ(buff->Items()[2]->Icon->Sprite(), "");
    }
}

TEST_F(MazeExtrasTest, RevivalButtonAndFlow)
{
    engine::GameObject* lobby = Open("UIMazeMode_Main");
    auto* revival = lobby->GetComponentInChildren<UIMazeMode_RecoveryButton>(true);
    EXPECT_TRUE(revival->Dim->ActiveSelf()) << "no dead heroine";
    EXPECT_FALSE(revival->Button->Interactable());
    // The dead list is changed in place, so the button learns of it through the broadcast that
    // follows. One id is enough to lift the dim cover and enable the button.
    player->MazeData()->ResetDeadValkyrieIDs({1});
    user->BroadcastUpdate();
    RunFrames(2);
    EXPECT_FALSE(revival->Dim->ActiveSelf());
    EXPECT_TRUE(revival->Button->Interactable());

    // No potion: the potion trade.
    player->SetItem(ID_Item::MazeRevivalPotion, 0);
    revival->OnClick();
    RunFrames(2);
    // The popup name comes first and the trade details second, in the message delivered after the
    // push. The indexes 0 and 1 below rely on that order.
    ASSERT_EQ(recorder->Count(ID::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UICurrencyTrade");
    auto trade = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->SendMessageData.As<Msg_CurrencyTradeInfo>()->TradeType, 4);

    // A potion: the dialog priced at one potion; yes sends the reset.
    recorder->Clear();
    // Two potions are owned but the dialog must ask for one, which shows that the price does not
    // follow the stock.
    player->SetItem(ID_Item::MazeRevivalPotion, 2);
    // The button has already been clicked once in this test, so its first-click state is reset and
    // 30 frames pass before the second click.
    revival->ResetFirstClick();
    RunFrames(30);
    revival->OnClick();
    RunFrames(2);
    ASSERT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_ImmediatelyComplete), 1u);
    const auto dialog = recorder->Messages()[0].data.As<Msg_Popup>();
    EXPECT_EQ(dialog->ItemID, ID_Item::MazeRevivalPotion);
    EXPECT_EQ(*dialog->Value1.As<int32_t>(), 1);
    // The answer no must send nothing. The same callback is then called with yes, so the single
    // packet counted afterwards can come from the second answer alone.
    dialog->CallBack(false, 0);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Request_Net_Packet), 0u);
    dialog->CallBack(true, 0);
    RunFrames(2);
    ASSERT_EQ(recorder->Count(ID::Request_Net_Packet), 1u);
    EXPECT_EQ(recorder->Messages().back().data.As<Network::Packet_Base>()->PacketID, Network::PacketID::DungeonReset);
}

TEST_F(MazeExtrasTest, FloorRewardRunsAndTheCurrentMark)
{
    std::vector<std::string> texts;
    // Floors 1 to 5 with rewards 101, 101, 102, 102, 103 fold into three runs. The last has a
    // single floor and is still written as a range, 05~05.
    for (const auto& run : UIMazeMode_Popup_InfoList::Runs())
        texts.push_back(UIMazeMode_Popup_InfoList_Item::FloorText(run.startFloor, run.endFloor));
    EXPECT_EQ(texts, (std::vector<std::string>{"01~02", "03~04", "05~05"}));

    player->MazeData()->SetClearLevel(2); // floor 3, the first of the second run
    engine::GameObject* popup = Open("UIMaze_Info");
    std::vector<bool> marks;
    for (auto* item : popup->GetComponentsInChildren<UIMazeMode_Popup_InfoList_Item>(false))
        marks.push_back(item->Current->ActiveSelf());
    // Floor 3 lies in 03~04, so the middle entry is marked and its neighbours are not.
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
}

TEST_F(MazeExtrasTest, GradeStatesClaimAndPreview)
{
    struct Case
    {
        int32_t currentLevel;
        std::vector<int32_t> claimed;
        Item::State state; // of the grade whose clear_stage is 10
    };
    // Index 1 is the grade with id 2. Level 10 means floor 10 is still being played, so the grade
    // opens at 11. Claims are matched by id: {2} marks it claimed, while {3} belongs to the next
    // grade and leaves it claimable.
    for (const Case& c : {Case{10, {}, Item::State::NotYet}, Case{11, {}, Item::State::Claimable},
                          Case{11, {2}, Item::State::Claimed}, Case{30, {3}, Item::State::Claimable}})
    {
        Data_Maze maze(false);
        maze.CurrentLevel = c.currentLevel;
        maze.RewardIDs = c.claimed;
        EXPECT_EQ(Item::StateOf(maze, 1), c.state) << c.currentLevel;
    }
    // The result is an index, not an id. Level 10 still gives 0 because floor 10 is not cleared,
    // and 40 stays at 2, the last grade.
    for (auto [level, grade] : std::vector<std::pair<int32_t, size_t>>{{1, 0}, {11, 1}, {10, 0}, {40, 2}})
        EXPECT_EQ(UIMazeMode_SeasonButton::GradeReached(level), grade) << level;

    // Two equal box rows show once.
    const auto preview = Item::Preview(201);
    // Four rows become three entries: the 500, then item 3001 once with count 1 and once with
    // count 2. Counts are not added up.
    ASSERT_EQ(preview->Rewards.size(), 3u);
    EXPECT_EQ(preview->Rewards[1].Count, 1);
    EXPECT_EQ(preview->Rewards[2].Count, 2);

    // Clearing floor 10 makes grade 2 claimable while grade 3, which needs 20, stays closed.
    player->MazeData()->SetClearLevel(10);
    engine::GameObject* popup = Open("UIMaze_SeasonInfo");
    auto items = popup->GetComponentsInChildren<Item>(false);
    ASSERT_EQ(items.size(), 2u) << "the starting grade has no entry";
    EXPECT_EQ(items[0]->CurrentState(), Item::State::Claimable);
    EXPECT_EQ(items[0]->Condition->GetText(), "Clear 10");
    items[0]->OnClickClaim();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Request_Net_Packet), 1u);
    auto claim = std::dynamic_pointer_cast<Network::Packet_DungeonRewards>(
        recorder->Messages().back().data.As<Network::Packet_Base>());
    ASSERT_TRUE(claim);
    // The request carries the grade's id, neither its position in the list (0) nor the reward
    // group it pays out (201).
    EXPECT_EQ(claim->RewardId, 2);
    // The reply is applied before the screens hear it.
    player->MazeData()->RewardIDs = {2};
    ASSERT_TRUE(claim->SetResponseJsonText(R"({"rewards":[{"type":3,"id":0,"amount":100},{"type":6,"id":3001,"amount":1}]})"));
    // The reply is the request packet itself with its response filled in, sent as a base pointer,
    // the type under which the request was read above.
    recorder->SendMessageImmediate(ID::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(claim));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_Reward), 1u);
    // The response is not a recorded type, so the last recorded message is the reward dialog.
    const auto shown = recorder->Messages().back().data.As<Msg_Popup_Reward>();
    ASSERT_EQ(shown->Rewards.size(), 2u);
    EXPECT_EQ(shown->Rewards[1].ItemID, 3001);
    EXPECT_EQ(items[0]->CurrentState(), Item::State::Claimed);
    EXPECT_TRUE(items[0]->Complete->ActiveSelf());
    EXPECT_FALSE(items[0]->ClaimButton->Button->Interactable());

    // The second grade cannot be claimed yet, but its box still opens the preview. The count is 1
    // because nothing earlier in this test pushed a popup.
    items[1]->OnClickBox();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_UI_Push_Popup), 1u);
}

TEST_F(MazeExtrasTest, GradeNamesAndConditionsStayClearOfTheRewards)
{
    // The longest grade name and condition the game ships, in its own texts.
    UseTexts({{"KO", "t2\tMaze Explorer III\nt3\tMaze Explorer III\n"
                     "grade_expl\tReach floor {0} of the maze this season.\n"}});
    engine::GameObject* popup = Open("UIMaze_SeasonInfo");
    const auto items = popup->GetComponentsInChildren<Item>(false);
    ASSERT_EQ(items.size(), 2u);
    for (const Item* item : items)
    {
        using engine::ui::RectTransform;
        // The horizontal check uses screen rectangles because the text and the diamond may sit
        // under different parents.
        const engine::Rect diamond = RectTransform::Of(*item->DiamondParent).ScreenRect();
        for (const engine::ui::Text* text : {item->Name.Get(), item->Condition.Get()})
        {
            const RectTransform& rect = RectTransform::Of(text->GameObject());
            const engine::Rect screen = rect.ScreenRect();
            // The right edge of the text box may touch the diamond's left edge but not pass it.
            EXPECT_LE(screen.x + screen.width, diamond.x) << text->GetText() << ": its box reaches under the diamond";
            float height = 0.0f;
            // Lines are laid out at the box's own width, since wrapping decides how many there
            // are. Their summed height is then compared with the height of the same local
            // rectangle.
            for (const auto& line : text->LayoutLines(rect.GetRect().width))
                height += line.height;
            EXPECT_LE(height, rect.GetRect().height) << text->GetText() << ": its lines run out of its box";
        }
    }
}

} // namespace
