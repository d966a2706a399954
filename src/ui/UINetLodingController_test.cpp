/*
 * Drives the controller with messages and checks blocker, window and bar height while stepping
 * real time in frames of 0.02 s. The fixture builds the objects and stops game time. The cases
 * cover a reply within the delay, one during the slide-in, one after the bar has come to rest, and
 * removal of the controller.
 */
#include "ui/UINetLodingController.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MessageManager.h"
#include "engine/Time.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// The bar's place in the template: 40 units up, so that resting at 0 would show.
constexpr float BaseY = 40.0f;
constexpr float HiddenY = BaseY + UINetLodingController::CheckPos;

class NetWaitTest : public ui_testing::UIFrameworkTest
{
protected:
    NetWaitTest()
    {
        engine::Time::SetTimeScale(0.0f); // the wait bar runs in real time
        blocker = Box("InputLock", nullptr, {0, 0, 1280, 720});
        blocker->SetActive(false);
        window = Box("Window", nullptr, {0, 0, 1280, 720});
        bar = Box("MoveWindow", window, {0, 0, 400, 80});
        bar->Transform().SetLocalPosition({0, BaseY, 0});
        window->SetActive(false);
        // The references are filled in before EndBuild so that AwakeImpl finds them. The bar must
        // have its template position by then, because AwakeImpl reads it and then hides the bar.
        engine->BeginBuild();
        wait = engine::GameObject::Create("UINetLoding")->AddComponent<UINetLodingController>();
        wait->Window = window;
        wait->InputLock = blocker;
        wait->MoveWindow = bar;
        engine->EndBuild();
    }

    static void Send(MessageID id) { MessageManager::SendMessageImmediate(id); }
    float BarY() const { return bar->Transform().LocalPosition().y; }
    // Runs `seconds` of real time in steps of 0.02 s and gives the highest bar position seen.
    float Run(double seconds)
    {
        // The start counts too: for a bar that turns back, the highest point is where it was.
        float highest = BarY();
        // Adding 0.5 rounds to the nearest step; 0.3 / 0.02 can come out just under 15 and would
        // otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i)
        {
            RunFrames(1, 0.02);
            highest = std::max(highest, BarY());
        }
        return highest;
    }

    engine::GameObject* blocker = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* bar = nullptr;
    UINetLodingController* wait = nullptr;
};

TEST_F(NetWaitTest, AQuickReplyShowsOnlyTheBlocker)
{
    EXPECT_FLOAT_EQ(BarY(), HiddenY) << "placed out of sight at creation";
    struct Case
    {
        MessageID request;
        MessageID reply;
    };
    const std::vector<Case> cases = {
        {MessageID::Request_Net_Packet, MessageID::Response_Net_Packet},
        {MessageID::Request_Net_Packet, MessageID::Response_Net_Error},
        {MessageID::Request_Net_Guild, MessageID::Response_Net_Guild},
        {MessageID::Request_Net_Guild, MessageID::Response_Net_GuildError},
        {MessageID::Request_Net_Guild, MessageID::Event_Net_GuildError},
    };
    // The cases share one fixture, so each also starts from the state the previous wait left
    // behind.
    for (const Case& c : cases)
    {
        Send(c.request);
        EXPECT_TRUE(blocker->ActiveSelf());
        EXPECT_TRUE(window->ActiveSelf());
        EXPECT_FLOAT_EQ(Run(0.2), HiddenY);
        Send(c.reply);
        EXPECT_FALSE(blocker->ActiveSelf());
        // At the reply 0.1 s of the delay remained, and a slide takes 0.2 s, so 0.5 s is long
        // enough for an uncancelled timer to show.
        EXPECT_FLOAT_EQ(Run(0.5), HiddenY) << "the bar never moves";
        EXPECT_FALSE(window->ActiveSelf());
    }
}

TEST_F(NetWaitTest, AReplyDuringTheSlideInSendsTheBarBackAtOnce)
{
    Send(MessageID::Request_Net_Packet);
    // This is 0.3 s of delay and about half of the 0.2 s slide. Moving linearly from -60 to 40,
    // the bar is near -10, and the bounds of -40 and 20 leave room for frame steps.
    Run(0.4);
    const float halfway = BarY();
    EXPECT_GT(halfway, HiddenY + 20);
    EXPECT_LT(halfway, BaseY - 20);
    Send(MessageID::Response_Net_Packet);
    EXPECT_FLOAT_EQ(Run(0.3), halfway) << "it turns back at once";
    EXPECT_FLOAT_EQ(BarY(), HiddenY);
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(NetWaitTest, TheBarRestsAtItsTemplatePlaceUntilTheReply)
{
    Send(MessageID::Request_Net_Packet);
    Run(0.6);
    EXPECT_FLOAT_EQ(BarY(), BaseY);
    Send(MessageID::Request_Net_Packet); // a second request while it shows
    // The second request runs its own delay and a slide from 40 to 40, both over within 0.5 s.
    Run(0.5);
    EXPECT_FLOAT_EQ(BarY(), BaseY);
    Send(MessageID::Response_Net_Packet);
    Run(0.3);
    EXPECT_FLOAT_EQ(BarY(), HiddenY);
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(NetWaitTest, AfterItIsDisabledNothingBlocks)
{
    // These refs read as null once their objects are destroyed, which the raw pointers cannot
    // show.
    const engine::Ref<engine::GameObject> barRef(bar);
    const engine::Ref<UINetLodingController> waitRef(wait);
    MessageManager::SendMessage(MessageID::Call_Net_DisableInputLock);
    RunFrames(2);
    EXPECT_EQ(barRef, nullptr);
    EXPECT_EQ(waitRef, nullptr);
    // The blocker was already off, so this checks that a request no longer reaches Show.
    Send(MessageID::Request_Net_Packet);
    RunFrames(25, 0.02); // the bar is gone: nothing to watch but the blocker
    EXPECT_FALSE(blocker->ActiveSelf());
}

} // namespace
