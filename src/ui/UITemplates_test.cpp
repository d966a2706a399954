#include "ui/UITemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MessageManager.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/InputEventController.h"
#include "ui/UIChangeAction.h"
#include "ui/UILoader.h"
#include "ui/UINetLodingController.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UIResolutionCamera.h"
#include "ui/UIResolutionCanvas.h"
#include "ui/UISceneChangeAction.h"
#include "ui/UISleepModeContoller.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

class UIRootTest : public ui_testing::UIFrameworkTest
{
protected:
    UIRootTest()
    {
        RegisterUITemplates();
        RegisterWindow("UIWorld");
        root = engine::Templates::Instantiate(UIRootTemplate);
    }
    engine::GameObject* root = nullptr;
};

TEST_F(UIRootTest, TheRootCarriesTheFrameworksPieces)
{
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<engine::ui::CanvasScaler>()->ReferenceResolution(),
              engine::Vector2(1280, 720));
    EXPECT_NE(root->GetComponent<UIResolutionCanvas>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UIResolutionBackground>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UIResolutionCamera>(), nullptr);
    EXPECT_NE(root->GetComponent<InputEventController>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UILoader>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UIChangeAction>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UISceneChangeAction>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UINetLodingController>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UISleepModeContoller>(), nullptr);
    EXPECT_FALSE(root->Find("UIChangeAction/ScreenFx")->ActiveSelf()) << "curtains start open";
    EXPECT_FALSE(root->Find("UINetLoding/Window")->ActiveSelf());
    EXPECT_FALSE(root->Find("UISleepMode/Window")->ActiveSelf());
}

TEST_F(UIRootTest, AWindowOpensThroughTheRootAndInputIsLockedUntilItShows)
{
    MessageManager::SendMessage(MessageID::Call_UI_Push, "UIWorld");
    RunFrames(1);
    EXPECT_TRUE(engine->InputData().locked);
    RunFrames(2);
    EXPECT_TRUE(engine->InputData().locked) << "the unlock is posted when the window shows";
    RunFrames(1);
    EXPECT_FALSE(engine->InputData().locked);
    EXPECT_NE(root->Find("UILoader/UIWorld_1"), nullptr);

    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    RunFrames(2);
    engine::GameObject* overlay = root->Find("UITutorial");
    ASSERT_NE(overlay, nullptr) << "the placeholder overlay sits beside the window stack";
    EXPECT_TRUE(engine->InputData().locked) << "the tutorial unlocks input itself";
}

TEST_F(UIRootTest, WithoutTheCurtainsSkeletonTheCurtainsStillAnswer)
{
    // Tests have no content resources: the curtain figures have no data.
    EXPECT_FALSE(
        root->Find("UIChangeAction/ScreenFx")->GetComponent<engine::skeleton::SkeletonGraphic>()->IsValid());
    BusRecorder* rec = Record({MessageID::Event_ChangeAction_Showed, MessageID::Event_ChangeAction_Hidden});
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Show);
    RunFrames(3);
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Hide);
    RunFrames(40);
    EXPECT_EQ(rec->Count(MessageID::Event_ChangeAction_Showed), 1u);
    EXPECT_EQ(rec->Count(MessageID::Event_ChangeAction_Hidden), 1u);
    EXPECT_FALSE(engine->InputData().locked);
}

} // namespace
