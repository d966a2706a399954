/*
 * Builds the UI root from its template and drives it through the message bus, so that windows,
 * curtains, currency bars and the input lock are tested working together. Apart from the first
 * test, which inspects the fresh tree, the tests send a message, step frames so that the queued
 * message and the work it starts get their turn, and then read the object tree, the recorded
 * events or the engine's input lock. The frame counts matter: an expectation moved a frame earlier
 * or later can fail.
 */
#include "ui/UITemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MessageManager.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/InputEventController.h"
#include "core/Msg_DeliveryData.h"
#include "ui/UIChangeAction.h"
#include "ui/UIContentsOpen.h"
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

// Gives each test a root of its own. The templates have to be registered before Instantiate, which
// finds the root by its name, and "UIWorld" is registered as a window so that tests can push it.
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
    // A null root ends the test here, because the lines below dereference it.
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
    // Find takes a path below the root and has to return inactive objects too, since these checks
    // read ActiveSelf from what it finds.
    EXPECT_FALSE(root->Find("UIChangeAction/ScreenFx")->ActiveSelf()) << "curtains start open";
    EXPECT_FALSE(root->Find("UINetLoding/Window")->ActiveSelf());
    EXPECT_FALSE(root->Find("UISleepMode/Window")->ActiveSelf());
}

TEST_F(UIRootTest, AWindowOpensThroughTheRootAndInputIsLockedUntilItShows)
{
    MessageManager::SendMessage(MessageID::Call_UI_Push, "UIWorld");
    // Follows one push frame by frame: input is locked after frame 1, still locked after frame 3
    // and free after frame 4. The window pushes in the later tests are followed by the same 4
    // frames.
    RunFrames(1);
    EXPECT_TRUE(engine->InputData().locked);
    RunFrames(2);
    EXPECT_TRUE(engine->InputData().locked) << "the unlock is posted when the window shows";
    RunFrames(1);
    EXPECT_FALSE(engine->InputData().locked);
    // The opened window's object has a number after the window's name, so a path lookup needs
    // "UIWorld_1". Tests that compare names pass them through GetWindowName first.
    EXPECT_NE(root->Find("UILoader/UIWorld_1"), nullptr);

    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    RunFrames(2);
    engine::GameObject* overlay = root->Find("UITutorial");
    ASSERT_NE(overlay, nullptr) << "the placeholder overlay sits beside the window stack";
    EXPECT_TRUE(engine->InputData().locked) << "the tutorial unlocks input itself";
}

// The pieces that the root places for the screens to come: the global canvas lifts the
// tutorial overlay above everything, and the currency-bar controller keeps only the newest bar.
TEST_F(UIRootTest, TheGlobalCanvasAndTheCurrencyBarControllerWork)
{
    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    RunFrames(2);
    // The overlay has to exist before it can be moved, so frames pass between the push and this
    // message.
    MessageManager::SendMessage(MessageID::Call_UI_Tutorial_MoveToGlobalCanvas);
    RunFrames(2);
    engine::GameObject* overlay = root->Find("UIGlobalCanvas/TopUIPlace/UITutorial");
    ASSERT_NE(overlay, nullptr) << "lifted onto the global canvas";
    EXPECT_EQ(root->GetChild(root->ChildCount() - 1)->Name(), "UIGlobalCanvas") << "drawn above the rest";

    // Plain objects serve as currency bars, and the message carries a Ref to the bar inside a
    // shared pointer. Each message gets a frame of its own, so A is shown first and B second,
    // which leaves A inactive and B active.
    engine::GameObject* a = engine::GameObject::Create("BarA", root);
    engine::GameObject* b = engine::GameObject::Create("BarB", root);
    MessageManager::SendMessage(MessageID::Event_UserCurrency_Showed,
                                std::make_shared<engine::Ref<engine::GameObject>>(a));
    RunFrames(1);
    MessageManager::SendMessage(MessageID::Event_UserCurrency_Showed,
                                std::make_shared<engine::Ref<engine::GameObject>>(b));
    RunFrames(1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    // B is destroyed, and a frame passes, before the hidden message, which names no bar. The
    // controller has to get past the destroyed bar and bring A back by itself.
    engine::GameObject::Destroy(b);
    RunFrames(1);
    MessageManager::SendMessage(MessageID::Event_UserCurrency_Hidden);
    RunFrames(1);
    EXPECT_TRUE(a->ActiveSelf()) << "the bar below shows again";
}

// The content-unlocked window exists: pushed over a window it plays its clip, closes itself
// and opens help at the tab it was given; the content-opened window hides its panels and its
// close button closes it.
TEST_F(UIRootTest, TheContentUnlockAndOpenWindowsOpenAndClose)
{
    // The unlock window opens help as it closes, so "UIHelp" has to be a registered window by
    // then.
    RegisterWindow("UIHelp");
    MessageManager::SendMessage(MessageID::Call_UI_Push, "UIWorld");
    RunFrames(4);
    MessageManager::SendMessage(MessageID::Call_UI_Push_Popup, "UIContentsUnlock");
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Call_ContentUnlock_SetTooltip, 5));
    RunFrames(4);
    auto* loader = root->GetComponentInChildren<UILoader>();
    ASSERT_NE(loader->CurrentWindow(), nullptr);
    EXPECT_EQ(UILoader::GetWindowName(loader->CurrentWindow()->Name()), "UIContentsUnlock");
    RunFrames(120); // the 1.5 s clip
    ASSERT_NE(loader->CurrentWindow(), nullptr);
    EXPECT_EQ(UILoader::GetWindowName(loader->CurrentWindow()->Name()), "UIHelp")
        << "the unlock window closed and help opened";
    EXPECT_FALSE(engine->InputData().locked);

    MessageManager::SendMessage(MessageID::Call_UI_Push_Popup, "UIContentsOpen");
    RunFrames(4);
    engine::GameObject* open = loader->CurrentWindow();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->GetComponent<UIContentsOpen>(), nullptr);
    for (const auto& content : open->GetComponent<UIContentsOpen>()->Contents)
        EXPECT_FALSE(content->ActiveSelf());
    auto* close = open->GetComponentInChildren<UIContentsOpen_Button_Close>();
    ASSERT_NE(close, nullptr);
    RunFrames(30); // past the click guard
    close->OnClick();
    RunFrames(4);
    // The popup was pushed over help, so closing it makes help the current window again.
    EXPECT_EQ(UILoader::GetWindowName(loader->CurrentWindow()->Name()), "UIHelp");
}

TEST_F(UIRootTest, WithoutTheCurtainsSkeletonTheCurtainsStillAnswer)
{
    // Tests have no content resources: the curtain figures have no data.
    EXPECT_FALSE(
        root->Find("UIChangeAction/ScreenFx")->GetComponent<engine::skeleton::SkeletonGraphic>()->IsValid());
    // Recording starts before the first message so that both events are caught. With no figure
    // data there is no animation whose end could report them, yet each event must still arrive
    // exactly once, and input must not stay locked afterwards.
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
