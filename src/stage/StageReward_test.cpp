// The stage reward popups: the first-clear list's title, rows and scroll lock, and the reward
// window's grades and chances.

#include <gtest/gtest.h>

#include <string>

#include "engine/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "stage/StageFixture.h"
#include "stage/UIStageReward.h"
#include "tables/Table_Stage_reward.h"

namespace
{

using M = MessageID;
using Grade = UIStageRewardWindow::RewardGrade;

class StageRewardTest : public stage_testing::StageTest
{
protected:
    StageRewardTest()
    {
        UseTexts({{"KO", "ui_first_clear_reward\tFirst clear\ntower_of_illusion_clearbonus\tClear bonus\n"}});
    }

    /// Reward group 7 with `rows` item rows, group 8 with random rows by grade.
    void Tables(int rows, const std::string& random)
    {
        std::string text = "id,reward_type,reward_id,reward_count,reward_percent,reward_grade\n";
        for (int i = 0; i < rows; ++i)
            text += "7,6," + std::to_string(100 + i) + ",1,0,0\n";
        text += random;
        tables.Set<Table_Stage_reward>(text);
        tables.Load();
    }
    static std::shared_ptr<Data_Stage> Stage(Type_Stage type)
    {
        auto stage = std::make_shared<Data_Stage>();
        stage->StageType = type;
        stage->FirstRewardTableID = 7;
        stage->RewardTableID = 8;
        return stage;
    }
    UIStageFirstReward* Open()
    {
        auto* root = engine::Templates::Instantiate("UI/UIStageFirstReward", canvasObject);
        RunFrames(1);
        return root->GetComponent<UIStageFirstReward>();
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(StageRewardTest, TheFirstClearListScrollsPastEighteenRows)
{
    for (const auto& [rows, scrolls] : {std::pair{18, false}, std::pair{19, true}})
    {
        Tables(rows, "");
        auto* popup = Open();
        popup->Show(*Stage(Type_Stage::Beginner));
        RunFrames(1);
        EXPECT_EQ(popup->RowCount(), rows);
        EXPECT_EQ(popup->Items->ChildCount(), static_cast<size_t>(rows));
        EXPECT_EQ(popup->ScrollView->Vertical(), scrolls) << rows << " rows";
        engine::GameObject::Destroy(&popup->GameObject());
    }
}

TEST_F(StageRewardTest, ATowerStageGetsTheClearBonusTitleUnlessOpenedAsAFloor)
{
    Tables(2, "8,6,300,1,50,1\n");
    auto* popup = Open();
    recorder = Record({M::Call_UI_Pop});
    recorder->SendMessageImmediate(M::Event_StageReward_StageInfo, Stage(Type_Stage::Tower));
    EXPECT_EQ(popup->TMP_Title->GetText(), "Clear bonus");
    EXPECT_EQ(popup->RowCount(), 2);
    recorder->SendMessageImmediate(M::Event_Tower_FirstRewardInfo, Stage(Type_Stage::Tower));
    EXPECT_EQ(popup->TMP_Title->GetText(), "First clear");
    EXPECT_EQ(popup->RowCount(), 1) << "the floor's ordinary reward table";
    recorder->SendMessageImmediate(M::Event_StageReward_StageInfo, Stage(Type_Stage::Beginner));
    EXPECT_EQ(popup->TMP_Title->GetText(), "First clear");
}

TEST_F(StageRewardTest, GradesShowTheirShareOfTheChancesAndRepeatedRowsCountOnce)
{
    struct Case
    {
        std::string rows;
        std::string finest, advanced, normal;
        size_t finestCells;
        const char* why;
    };
    const Case cases[] = {
        {"8,6,300,1,60,1\n8,6,301,1,30,2\n8,6,302,1,10,3\n", "60%", "30%", "10%", 1, "60, 30 and 10"},
        {"8,6,300,1,60,1\n8,6,300,2,60,1\n8,6,301,1,30,2\n8,6,302,1,10,3\n", "60%", "30%", "10%", 1,
         "a repeated row counts once, also for the chances"},
        {"8,6,300,1,1,1\n8,6,301,1,1,1\n8,6,302,1,1,2\n", "67%", "33%", "", 2, "a grade without rows shows none"},
        {"8,6,300,1,0,1\n8,6,302,1,0,2\n", "", "", "", 1, "chances summing to 0 show none and divide by nothing"},
    };
    for (const Case& c : cases)
    {
        Tables(3, c.rows);
        auto* popup = Open();
        auto* window = popup->GameObject().GetComponentInChildren<UIStageRewardWindow>(true);
        ASSERT_TRUE(window);
        auto stage = Stage(Type_Stage::Beginner);
        recorder = Record({M::Call_UI_Pop});
        recorder->SendMessageImmediate(M::Event_StageReward_StageInfo, stage);
        EXPECT_EQ(window->PercentText(Grade::Finest), c.finest) << c.why;
        EXPECT_EQ(window->PercentText(Grade::Advanced), c.advanced) << c.why;
        EXPECT_EQ(window->PercentText(Grade::Normal), c.normal) << c.why;
        EXPECT_EQ(window->Rewards(Grade::Finest).size(), c.finestCells) << c.why;
        EXPECT_EQ(window->Rewards(Grade::FirstClearReward).size(), 3u) << c.why;
        EXPECT_EQ(window->RewardLines[1]->Percent->GetText(), c.finest) << c.why;
        EXPECT_FALSE(window->RewardLines[0]->Acquired->ActiveSelf()) << "not cleared; " << c.why;
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

} // namespace
