// Top-bar buttons, the help button, the abnormal-state button and the common background.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "ui/UICommonGlobal_Button_OwnWindow.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class GlobalButtonsTest : public ui_testing::UIFrameworkTest
{
protected:
    GlobalButtonsTest()
    {
        recorder = Record({M::Call_UI_Push, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Call_MegaMenu_Show});
    }

    template <typename B> B* Make()
    {
        auto* object = engine::GameObject::Create("Button");
        auto* button = object->AddComponent<B>();
        // Gives the new component a frame to start up before a test sends it messages or taps it.
        RunFrames(1);
        return button;
    }

    void Tap(UIButtonBase* button)
    {
        button->OnClick();
        // Without the wait, a second tap that sends nothing could be the guard's doing and would
        // not prove that the button is off.
        RunFrames(25); // past the repeat guard
    }

    static void Send(MessageID id, engine::Payload data = {})
    {
        // Tests check a button's state right after this call with no frame in between, so they
        // depend on immediate delivery.
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(GlobalButtonsTest, AchievementButtonIsOffWhileItsWindowShows)
{
    auto* achievement = Make<UICommonGlobal_Button_Achievement>();
    Send(M::Event_UI_Showed, std::string("UIAchievement"));
    Tap(achievement);
    EXPECT_TRUE(recorder->Ids().empty());

    // The hidden window is a different one on purpose: a hide message switches the button on
    // whatever name it carries.
    Send(M::Event_UI_Hidden, std::string("UIShop_01"));
    Tap(achievement);
    // One entry in total means that the first tap, made while the window showed, sent nothing.
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_UI_Push});
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIAchievement");
}

TEST_F(GlobalButtonsTest, MailOverAchievementSwitchesTheAchievementButtonOn)
{
    auto* achievement = Make<UICommonGlobal_Button_Achievement>();
    auto* mail = Make<UICommonGlobal_Button_Mail>();
    // Both buttons hear the same messages. This one turns only the achievement button off; the
    // UIMail message below turns it on again and the mail button off.
    Send(M::Event_UI_Showed, std::string("UIAchievement"));
    EXPECT_FALSE(achievement->IsOn());
    Send(M::Event_UI_Showed, std::string("UIMail"));
    EXPECT_TRUE(achievement->IsOn());
    EXPECT_FALSE(mail->IsOn());
}

TEST_F(GlobalButtonsTest, MenuButtonWaitsForTheLobbyCustomisation)
{
    auto* menu = Make<UICommonGlobal_Button_Menu>();
    // The menu button follows the Show and Hide messages, not Showed and Hidden, and only the
    // hiding of the same window switches it on again.
    Send(M::Event_UI_Show, std::string("UILobby_Change_01"));
    Tap(menu);
    EXPECT_TRUE(recorder->Ids().empty());
    Send(M::Event_UI_Hide, std::string("UIShop_01")); // another window: still off
    Tap(menu);
    EXPECT_TRUE(recorder->Ids().empty());
    Send(M::Event_UI_Hide, std::string("UILobby_Change_01"));
    Tap(menu);
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_MegaMenu_Show});
}

TEST_F(GlobalButtonsTest, HelpButtonOpensItsTab)
{
    auto* help = Make<UICommonHelpButton>();
    // Unpacks the newest recorded message, a Msg_DeliveryData that wraps the tab change and its
    // number. It needs at least one record, so it is called only after a tap.
    const auto tabOfLastPush = [&]
    {
        const auto& messages = recorder->Messages();
        const auto record = messages.back().data.As<Msg_DeliveryData>();
        EXPECT_EQ(record->SendMessageID, M::Event_Help_Tab_Change);
        return *record->SendMessageData.As<int32_t>();
    };
    Tap(help);
    ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush}));
    EXPECT_EQ(tabOfLastPush(), 1);
    // Before this message the button opens tab 1. The payload must be an int32_t, the type that
    // the test also reads back.
    Send(M::Call_Help_Index_Change, int32_t{4});
    Tap(help);
    EXPECT_EQ(tabOfLastPush(), 4);
}

TEST_F(GlobalButtonsTest, SkillWithoutConditionExplanationHidesItsButton)
{
    model_testing::FixtureTables tables;
    // Skill 1 has no condition key, skill 2 has one, and skill 3 has two joined by a # sign.
    tables.Set<Table_Skill_info>("id,skill_condition_expl\n1,\n2,cond_burn\n3,cond_burn#cond_poison\n");
    tables.Load();
    UseTexts({{"KO", "cond_burn\tBurns\n"}});
    auto* button = Make<UICommonAbnormalStateButton>();
    button->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(1));
    EXPECT_FALSE(button->GameObject().ActiveSelf());
    // The same button is used again after being hidden, so this also checks that a skill with
    // conditions brings it back.
    button->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(3));
    EXPECT_TRUE(button->GameObject().ActiveSelf()) << "two keys";
    button->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(2));
    EXPECT_TRUE(button->GameObject().ActiveSelf());
    Tap(button);
    ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush}));
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIAbnormal state");
}

TEST_F(GlobalButtonsTest, CommonBackgroundShowsThePlainVersion)
{
    engine->BeginBuild();
    auto* object = engine::GameObject::Create("Back");
    auto* back = object->AddComponent<UICommonBack>();
    back->BlurBack = engine::GameObject::Create("Blur", object);
    back->NormalBack = engine::GameObject::Create("Normal", object);
    // Starts the plain version switched off, so the last check passes only if the component
    // switches it on.
    back->NormalBack->SetActive(false);
    engine->EndBuild();
    RunFrames(2);
    EXPECT_FALSE(back->BlurBack->ActiveSelf());
    EXPECT_TRUE(back->NormalBack->ActiveSelf());
}

} // namespace
