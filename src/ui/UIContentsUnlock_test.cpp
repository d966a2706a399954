// The content-unlocked window: after its animation it closes and hands over.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"

#include "engine/skeleton/Animator.h"
#include "ui/UIContentsUnlock.h"
#include "ui/UILoader.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

// Records the messages the window sends. The first two tests build the window on its own with
// Open; having no parent, it never counts as covered, so its ending depends on the animation
// alone. The third runs it in a real window stack.
class ContentsUnlockTest : public ui_testing::UIFrameworkTest
{
protected:
    ContentsUnlockTest()
    {
        recorder = Record({M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Call_UI_Pop, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Call_UI_Push_Tutorial, M::Call_Tutorial_TutorialStart,
                           M::Call_Tutorial_NewTower_EnterTower});
    }

    UIContentsUnlock* Open()
    {
        engine->BeginBuild();
        auto* object = engine::GameObject::Create("UIContentsUnlock");
        auto* animation = engine::GameObject::Create("Animation", object);
        auto* animator = animation->AddComponent<engine::skeleton::Animator>();
        // The clip lasts 0.5 s and does not loop, so the normalized time reaches 1 after about 30
        // frames.
        animator->AddState("Open", engine::skeleton::AnimationClip{"Open", 0.5f, false, {}});
        auto* window = object->AddComponent<UIContentsUnlock>();
        window->UnlockAnimator = animator;
        engine->EndBuild();
        return window;
    }

    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(ContentsUnlockTest, WithoutTutorialOrTooltipItClosesAndUnlocks)
{
    Open();
    RunFrames(10); // still animating
    // Input is locked twice, once on creation and once in Start, and nothing else is sent during
    // the first 0.17 s.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_InputEvent_Lock, M::Call_InputEvent_Lock}));
    recorder->Clear();
    RunFrames(40);
    // The unlock is sent last but arrives first, because it goes out immediately while the pop and
    // the tower message wait in the queue.
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{M::Call_InputEvent_Unlock, M::Call_UI_Pop, M::Call_Tutorial_NewTower_EnterTower}));
}

TEST_F(ContentsUnlockTest, WithATooltipItOpensHelpAtThatTab)
{
    Open();
    // Must arrive before the animation ends, when the id is read, and as an int32_t, because the
    // window ignores payloads of another type.
    Send(M::Call_ContentUnlock_SetTooltip, int32_t{6});
    RunFrames(50);
    const auto ids = recorder->Ids();
    // With a tooltip the window leaves input locked and opens help; releasing it is not its task
    // on this path.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_InputEvent_Unlock), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_UI_Pop), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_UI_Push_Popup), 1);
}

// Pushed by the window stack, the window closes itself and not a popup that opened over it
// while it played (the arena lobby opens its weekly settlement so): it waits under that popup
// and ends once the popup has been closed.
TEST_F(ContentsUnlockTest, APopupOpenedOverItIsNotClosedByItsEnding)
{
    RegisterWindow("UIWorld");
    RegisterWindow("UISettlement");
    RegisterWindow("UIContentsUnlock",
                   [](engine::GameObject& root)
                   {
                       auto* clip = engine::GameObject::Create("UnlockAnimator", &root);
                       auto* animator = clip->AddComponent<engine::skeleton::Animator>();
                       animator->AddState("Unlock", engine::skeleton::AnimationClip{"Unlock", 0.5f, false, {}});
                       root.AddComponent<UIContentsUnlock>()->UnlockAnimator = animator;
                   });
    auto* windows = engine::GameObject::Create("Windows", canvasObject);
    auto* loader = windows->AddComponent<UILoader>();
    const auto stack = [&]
    {
        std::vector<std::string> names;
        for (engine::GameObject* window : loader->WindowList())
            names.push_back(UILoader::GetWindowName(window->Name()));
        return names;
    };
    using Names = std::vector<std::string>;
    MessageManager::SendMessage(M::Call_UI_Push, std::string("UIWorld"));
    RunFrames(4);
    MessageManager::SendMessage(M::Call_UI_Push_Popup, std::string("UIContentsUnlock"));
    MessageManager::SendMessage(M::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(M::Call_ContentUnlock_SetTooltip, int32_t{34}));
    RunFrames(4);
    MessageManager::SendMessage(M::Call_UI_Push_Popup, std::string("UISettlement"));
    // 60 frames are about 1 s, twice the length of the clip, so only the popup above can still
    // hold the ending back.
    RunFrames(60); // the animation has ended long since
    EXPECT_EQ(stack(), (Names{"UIWorld", "UIContentsUnlock", "UISettlement"}));

    // Clears the two popup pushes made above, so the count at the end sees only the one for help.
    recorder->Clear();
    // This pop closes the settlement on top. The unlock window's next update then finds nothing
    // over it and sends its own pop.
    MessageManager::SendMessage(M::Call_UI_Pop, std::string());
    RunFrames(6);
    EXPECT_EQ(stack(), (Names{"UIWorld"})) << "the unlock window closed itself once uncovered";
    const auto ids = recorder->Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_UI_Push_Popup), 1) << "the help window at its tab";
}

} // namespace
