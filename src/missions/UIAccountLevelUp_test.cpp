// The account level-up popup: the new level, the stamina maximum and the diamonds of the level
// just left, and a close that the victory screen hears.

#include "missions/UIAccountLevelUp.h"

#include <gtest/gtest.h>

#include <string>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/UserInfo.h"
#include "tables/Table_Account_exp.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/UILoader.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class AccountLevelUpTest : public ui_testing::UIFrameworkTest
{
};

// Sets no level table and registers no common widget templates, so it checks only the level text
// and the closing, not the reward slot.
TEST_F(AccountLevelUpTest, ShowsTheNewLevelAndItsCloseIsAnnouncedWithItsName)
{
    RegisterAccountLevelUpTemplate();
    Network::UserInfo login;
    login.level = 12;
    user->User = std::make_shared<Data_User>();
    user->User->SetLoginData(login);
    auto* loader = engine::GameObject::Create("UILoader", canvasObject)->AddComponent<UILoader>();
    BusRecorder* recorder = Record({M::Event_UI_Hidden});
    RunFrames(1);
    // The popup is pushed by name through the bus, so the loader has to exist first; the frames
    // that follow let it open.
    MessageManager::SendMessage(M::Call_UI_Push_Popup, std::string(UIAccountLevelUp::PopupName));
    RunFrames(4);
    engine::GameObject* popup = loader->CurrentWindow();
    ASSERT_NE(popup, nullptr);
    auto* levelUp = popup->GetComponent<UIAccountLevelUp>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->Level->GetText(), "Lv12");
    levelUp->CloseButton->OnClick().Invoke();
    RunFrames(3);
    // Exactly one announcement is expected, and its payload must be the popup's name, since
    // listeners tell windows apart by it.
    ASSERT_EQ(recorder->Count(M::Event_UI_Hidden), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), UIAccountLevelUp::PopupName);
    EXPECT_EQ(loader->CurrentWindow(), nullptr);
}

TEST_F(AccountLevelUpTest, ShowsTheStaminaMaximumAndTheDiamondsOfTheLevelJustLeft)
{
    model_testing::FixtureTables tables;
    // Each row has a different diamond amount, so taking the row of the new level (50 for level
    // 10) instead of the level left (40) would fail the test.
    tables.Set<Table_Account_exp>("level,energy_maximum,account_exp_maximum,diamond\n"
                                  "8,60,800,30\n9,61,900,40\n10,62,1000,50\n");
    tables.Load();
    // Needed here because the popup instantiates its reward slot from a common template.
    RegisterCommonWidgetTemplates();
    RegisterAccountLevelUpTemplate();
    auto* loader = engine::GameObject::Create("UILoader", canvasObject)->AddComponent<UILoader>();
    RunFrames(1);
    struct Case
    {
        int32_t level;
        int32_t heartMax;
        bool slotShown;
        int32_t diamonds;
    };
    // Risen to 10: the level-9 row's diamonds. Risen to 8: no level-7 row, no reward.
    for (const Case c : {Case{10, 1250, true, 40}, Case{8, 60, false, 0}})
    {
        Network::UserInfo login;
        login.level = c.level;
        // 1250 matches no energy_maximum in the table, which shows that the displayed maximum
        // comes from the player and not from the level row.
        login.max_heart = c.heartMax;
        // A fresh player for each case keeps the first case's values out of the second.
        user->User = std::make_shared<Data_User>();
        user->User->SetLoginData(login);
        MessageManager::SendMessage(M::Call_UI_Push_Popup, std::string(UIAccountLevelUp::PopupName));
        RunFrames(4);
        auto* levelUp = loader->CurrentWindow()->GetComponent<UIAccountLevelUp>();
        ASSERT_NE(levelUp, nullptr);
        EXPECT_EQ(levelUp->Level->GetText(), "Lv" + std::to_string(c.level));
        // 1250 also covers the thousands separator, while 60 is shown without one.
        EXPECT_EQ(levelUp->HeartMaxValue->GetText(), c.heartMax == 1250 ? "1,250" : "60");
        // The builder creates the effect inactive, so this holds only once Start has run.
        EXPECT_TRUE(levelUp->LevelUpFx->ActiveSelf());
        ASSERT_EQ(levelUp->RewardSlots.size(), 1u);
        UICommonRewardSlot* slot = levelUp->RewardSlots[0].Get();
        EXPECT_EQ(slot->GameObject().ActiveSelf(), c.slotShown) << c.level;
        if (c.slotShown)
            EXPECT_EQ(slot->Count->GetText(), std::to_string(c.diamonds));
        // Closes the popup before the next case, so that CurrentWindow then returns the newly
        // pushed one.
        levelUp->CloseButton->OnClick().Invoke();
        RunFrames(3);
    }
}

} // namespace
