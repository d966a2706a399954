// The content-unlocked window: after its animation it closes and hands over.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skeleton/Animator.h"
#include "ui/UIContentsUnlock.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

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
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_InputEvent_Lock, M::Call_InputEvent_Lock}));
    recorder->Clear();
    RunFrames(40);
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{M::Call_InputEvent_Unlock, M::Call_UI_Pop, M::Call_Tutorial_NewTower_EnterTower}));
}

TEST_F(ContentsUnlockTest, WithATooltipItOpensHelpAtThatTab)
{
    Open();
    Send(M::Call_ContentUnlock_SetTooltip, int32_t{6});
    RunFrames(50);
    const auto ids = recorder->Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_InputEvent_Unlock), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_UI_Pop), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::Call_UI_Push_Popup), 1);
}

} // namespace
