#include "model/TutorialDataManager.h"

#include <gtest/gtest.h>

#include "model/testing/ModelTables.h"
#include "tables/Table_Tutorial.h"

namespace
{

class TutorialDataManagerTest : public ::testing::Test
{
protected:
    TutorialDataManagerTest()
    {
        tables.Set<Table_Tutorial>("id,tutorial_id\n"
                                   "1,4\n"
                                   "2,5\n"
                                   "3,4\n");
        tables.Load();
        TutorialDataManager::Instance().SetTutorials({1003, 5});
    }
    ~TutorialDataManagerTest() override { TutorialDataManager::Instance().SetTutorials({}); }

    model_testing::FixtureTables tables;
};

TEST_F(TutorialDataManagerTest, EnterMarksAreIdsPlusOneHundred)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_FALSE(tutorials.IsCompleteEnterTutorial(12));
    EXPECT_FALSE(tutorials.SetEnterTutorial(12)) << "newly recorded";
    EXPECT_TRUE(tutorials.SetEnterTutorial(12)) << "recorded already";
    EXPECT_TRUE(tutorials.IsCompleteEnterTutorial(12));
    EXPECT_EQ(tutorials.CheckTutorials(), (std::vector<int32_t>{1003, 5, 112}));
    EXPECT_FALSE(tutorials.IsCompleteEnterTutorial(5)) << "5 is another kind of id than 105";
}

TEST_F(TutorialDataManagerTest, SetTakesTheGroupsStepsInTableOrder)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    tutorials.Set(4);
    EXPECT_TRUE(tutorials.IsTutorialPlay);
    EXPECT_EQ(tutorials.CurrentTutorialID, 4);
    EXPECT_FALSE(tutorials.CurrentTutorial);
    ASSERT_EQ(tutorials.CurrentTutorials().size(), 2u);
    EXPECT_EQ(tutorials.CurrentTutorials()[1]->DataID, 3);

    tutorials.IsTutorialPlay = false;
    tutorials.Set(0);
    EXPECT_FALSE(tutorials.IsTutorialPlay) << "ids below 1 are ignored";
    EXPECT_EQ(tutorials.CurrentTutorialID, 4);
    EXPECT_EQ(tutorials.CurrentTutorials().size(), 2u);
}

} // namespace
