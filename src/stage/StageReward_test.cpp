// The stage reward popups: the first-clear list's title, rows and scroll lock, the reward
// window's grades and chances, the free building offers, and the stage monster window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/UserActivityInfo.h"
#include "stage/StageFixture.h"
#include "stage/UIStageMonsterWindow.h"
#include "stage/UIStageReward.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"

namespace
{

using M = MessageID;
using Grade = UIStageRewardWindow::RewardGrade;

// The helpers tie the data together: `Tables` writes groups 7 and 8, and `Stage` makes a stage
// that points to them as its first-clear and its ordinary rewards. Changing either number means
// changing both helpers.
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
        // The item ids run upward from 100, so 19 rows give 100 to 118 with no repeat, and the
        // number of rows shown can be compared directly with `rows`. An empty `random` leaves
        // group 8 without rows.
        std::string text = "id,reward_type,reward_id,reward_count,reward_percent,reward_grade\n";
        for (int i = 0; i < rows; ++i)
            text += "7,6," + std::to_string(100 + i) + ",1,0,0\n";
        text += random;
        tables.Set<Table_Stage_reward>(text);
        tables.Load();
    }
    static std::shared_ptr<Data_Stage> Stage(Type_Stage type)
    {
        // The stage is built by hand, without a row in the stage table and without the player, so
        // it carries just the type and the two reward groups.
        auto stage = std::make_shared<Data_Stage>();
        stage->StageType = type;
        stage->FirstRewardTableID = 7;
        stage->RewardTableID = 8;
        return stage;
    }
    // The frame lets the new popup start before a test sends it messages or reads its state.
    UIStageFirstReward* Open()
    {
        auto* root = engine::Templates::Instantiate("UI/UIStageFirstReward", canvasObject);
        RunFrames(1);
        return root->GetComponent<UIStageFirstReward>();
    }

    // Null until a test calls `Record`, which has to happen before anything is sent through it.
    BusRecorder* recorder = nullptr;
};

// The two cases stand on either side of the limit: 18 rows are three full lines of six and stay
// locked, while row 19 starts a fourth line and unlocks scrolling.
TEST_F(StageRewardTest, TheFirstClearListScrollsPastEighteenRows)
{
    for (const auto& [rows, scrolls] : {std::pair{18, false}, std::pair{19, true}})
    {
        // The rows must be in place before `Show`, which builds the list from them.
        Tables(rows, "");
        auto* popup = Open();
        popup->Show(*Stage(Type_Stage::Beginner));
        RunFrames(1);
        EXPECT_EQ(popup->RowCount(), rows);
        EXPECT_EQ(popup->Items->ChildCount(), static_cast<size_t>(rows));
        EXPECT_EQ(popup->ScrollView->Vertical(), scrolls) << rows << " rows";
        // Each pass opens a popup of its own, so rows from the first cannot add to the count of
        // the second.
        engine::GameObject::Destroy(&popup->GameObject());
    }
}

TEST_F(StageRewardTest, ATowerStageGetsTheClearBonusTitleUnlessOpenedAsAFloor)
{
    // Two rows in group 7 and one in group 8, so the row count alone tells which group the popup
    // has read.
    Tables(2, "8,6,300,1,50,1\n");
    auto* popup = Open();
    recorder = Record({M::Call_UI_Pop});
    recorder->SendMessageImmediate(M::Event_StageReward_StageInfo, Stage(Type_Stage::Tower));
    EXPECT_EQ(popup->TMP_Title->GetText(), "Clear bonus");
    EXPECT_EQ(popup->RowCount(), 2);
    // The stage has the same data as before; the message alone decides. Opened as a floor, the
    // popup changes both its title and the group it lists.
    recorder->SendMessageImmediate(M::Event_Tower_FirstRewardInfo, Stage(Type_Stage::Tower));
    EXPECT_EQ(popup->TMP_Title->GetText(), "First clear");
    EXPECT_EQ(popup->RowCount(), 1) << "the floor's ordinary reward table";
    recorder->SendMessageImmediate(M::Event_StageReward_StageInfo, Stage(Type_Stage::Beginner));
    EXPECT_EQ(popup->TMP_Title->GetText(), "First clear");
}

// A percentage is the grade's sum of chances divided by the sum over all grades, rounded, with
// each distinct reward counted once. The stage's rows are replaced for every case and the popup is
// opened afresh.
TEST_F(StageRewardTest, GradesShowTheirShareOfTheChancesAndRepeatedRowsCountOnce)
{
    struct Case
    {
        std::string rows;
        std::string finest, advanced, normal;
        size_t finestCells;
        const char* why;
    };
    // In the second case reward 300 appears twice at 60. Counted once, the total is 60 + 30 + 10 =
    // 100 and the finest share 60%; counted twice, it would be 120 of 160, or 75%. In the third
    // case two of three equal chances are finest, giving 67% and 33%. The last case still lists
    // its reward although no percentage can be formed.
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
        // The old popup has to be gone before the next pass, or it would hear that pass's message
        // as well.
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

TEST_F(StageRewardTest, AFreeBuildingOfferShowsAfterTheRewardUntilItsVideoAndCallsItsVideo)
{
    Tables(1, "");
    auto* popup = Open();
    // Hidden offers must be found too, hence `true`. The checks below rely on the buttons coming
    // in building order, from 0 to 3.
    const auto buttons = popup->GameObject().GetComponentsInChildren<UIStageReward_Button_Free>(true);
    ASSERT_EQ(buttons.size(), 4u);
    // Building 1's reward taken, building 2's taken and its video watched (reward id 3 is
    // the hangar's).
    auto activity = std::make_shared<Network::UserActivityInfo>();
    // Building 0 is left out, so its offer must stay hidden for want of a reward, while building
    // 2's is hidden because of its video. That leaves building 1 alone.
    activity->building_rewards = {1, 2};
    player->SetActivityInfo(activity);
    player->SetAdsRewardIDs({3});
    recorder = Record({M::Call_RewardVideo_ResearchGoldMine, M::Call_RewardVideo_ResearchRuins,
                       M::Call_RewardVideo_ResearchHangar, M::Call_RewardVideo_ResearchFountain});
    recorder->SendMessageImmediate(M::Event_Info_UserData, player);
    std::vector<bool> shown;
    for (auto* button : buttons)
        shown.push_back(button->GameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));
    // A later broadcast: the ruins video watched, the fountain's reward taken.
    player->SetAdsRewardIDs({2, 3});
    // The player holds this same activity object, so changing it here is enough and it is not set
    // again. Building 3 is now the one whose reward is taken and whose video is not watched. The
    // update comes by another message than the first, so the offers must answer to both.
    activity->building_rewards = {1, 2, 3};
    recorder->SendMessageImmediate(M::Event_InfoUpdate_UserData, player);
    shown.clear();
    for (auto* button : buttons)
        shown.push_back(button->GameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true}));

    // The messages stand in building order, so index `k` is the one expected from button `k`.
    const MessageID calls[] = {M::Call_RewardVideo_ResearchGoldMine, M::Call_RewardVideo_ResearchRuins,
                               M::Call_RewardVideo_ResearchHangar, M::Call_RewardVideo_ResearchFountain};
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        // Clearing before each click and then checking all four messages catches a wrong or
        // additional call, not just a missing one. `OnClick` is called directly, so offers that
        // are hidden at this point are tested as well.
        recorder->Clear();
        buttons[i]->OnClick();
        RunFrames(1);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(recorder->Count(calls[k]), k == i ? 1u : 0u) << "building " << i;
    }
}

// Adds named enemies and a placement of two waves to the reward tests' fixture, and uses its
// recorder.
class StageMonsterWindowTest : public StageRewardTest
{
protected:
    StageMonsterWindowTest()
    {
        UseTexts({{"KO", "mob_a\tBoss A\nmob_b\tGuard B\nmob_c\tImp C\nmob_d\tBat D\n"}});
        tables.Set<Table_Enemy>("id,name,image_key\n501,mob_a,a\n502,mob_b,b\n503,mob_c,c\n504,mob_d,d\n");
        // Wave 1: 503 and its boss 502; wave 2: 502 now ordinary, 504, 503 again and the
        // stage boss 501.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,boss_check,enemy_formation_info\n"
                                                "9100,1,503,0,1.1\n"
                                                "9100,1,502,1,2.1\n"
                                                "9100,2,502,0,1.1\n"
                                                "9100,2,504,0,1.2\n"
                                                "9100,2,503,0,1.3\n"
                                                "9100,2,501,2,2.1\n");
        tables.Load();
    }
};

// The expected list follows the rows in order. Wave 1 gives 503 and passes over 502, its boss.
// Wave 2 gives 502, now an ordinary enemy, then 504; 503 is already listed, and 501 goes to the
// boss cell. The result is 503, 502, 504.
TEST_F(StageMonsterWindowTest, TheBossHasItsCellAndOtherMonstersAreListedOncePerIdOutsideTheirBossPhase)
{
    auto* root = engine::Templates::Instantiate("UI/UIStageMonsterWindow", canvasObject);
    RunFrames(1);
    auto* window = root->GetComponentInChildren<UIStageMonsterWindow>(true);
    ASSERT_TRUE(window);
    // The id 9100 matches the placement rows above, and 12 is the number expected on the boss's
    // level label.
    auto stage = std::make_shared<Data_Stage>(9100, "", 100, 12, 1, 0, Type_Stage::Beginner);
    recorder = Record({M::Call_UI_Pop});
    recorder->SendMessageImmediate(M::Event_StageMonster_StageInfo, stage);
    EXPECT_EQ(window->BossInfo->MonsterName->GetText(), "Boss A");
    EXPECT_EQ(window->BossInfo->MonsterLevel->GetText(), "12");
    EXPECT_EQ(window->BossInfo->SkillInfoButton->MonsterID(), 501);
    std::vector<std::string> names;
    std::vector<int32_t> ids;
    // The window has more cells than this stage needs, so the inactive ones are skipped; an unused
    // cell left visible would add an entry and fail the comparison.
    for (const auto& cell : window->MonsterInfos)
        if (cell->GameObject().ActiveSelf())
        {
            names.push_back(cell->MonsterName->GetText());
            ids.push_back(cell->SkillInfoButton->MonsterID());
        }
    EXPECT_EQ(names, (std::vector<std::string>{"Imp C", "Guard B", "Bat D"}))
        << "502 comes from the phase where it is not the boss";
    EXPECT_EQ(ids, (std::vector<int32_t>{503, 502, 504}));
    // Makes sure that there were spare cells to hide, without which the list above would prove
    // nothing about them.
    EXPECT_GT(window->MonsterInfos.size(), 3u);
    // The fixture pack has no portraits: the pictures are hidden rather than left empty.
    EXPECT_FALSE(window->BossInfo->MonsterImage->GameObject().ActiveSelf());
    // The skill button keeps the id and does nothing; the close button pops.
    window->BossInfo->SkillInfoButton->OnClick();
    RunFrames(1);
    // This zero also gives the next check its meaning: the single pop counted at the end can come
    // from the close button alone.
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    root->GetComponentInChildren<UIStageMonster_Button_Close>(true)->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

} // namespace
