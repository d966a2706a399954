// The currency bar stack: only the newest bar shows.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "ui/UserCurrencyBar.h"
#include "ui/UserCurrencyUIController.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

class UserCurrencyStackTest : public ui_testing::UIFrameworkTest
{
protected:
    UserCurrencyStackTest() { controllers->AddComponent<UserCurrencyUIController>(); }

    /// A screen's bar; its announcement arrives on the next frame.
    engine::GameObject* OpenBar(const char* name)
    {
        auto* bar = engine::GameObject::Create(name);
        bar->AddComponent<UserCurrencyBar>();
        RunFrames(2);
        return bar;
    }
    void Close(engine::GameObject* bar)
    {
        engine::GameObject::Destroy(bar);
        RunFrames(3);
    }
};

TEST_F(UserCurrencyStackTest, ClosingTheTopScreenBringsBackTheBarBelow)
{
    auto* a = OpenBar("a");
    auto* b = OpenBar("b");
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    Close(b);
    EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(UserCurrencyStackTest, ClosingAMiddleScreenReactivatesTheNewestBar)
{
    auto* a = OpenBar("a");
    auto* b = OpenBar("b");
    auto* c = OpenBar("c");
    Close(b);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(UserCurrencyStackTest, AShownBarAfterDestroyedOnesCleansThemOut)
{
    auto* a = OpenBar("a");
    auto* b = OpenBar("b");
    engine::GameObject::Destroy(b);
    engine::GameObject::Destroy(a);
    RunFrames(1);
    auto* c = OpenBar("c");
    EXPECT_TRUE(c->ActiveSelf());
    // Only c is left: closing it finds nothing to bring back.
    Close(c);
}

TEST_F(UserCurrencyStackTest, TheShowMessageBringsBackTheNewestBar)
{
    auto* a = OpenBar("a");
    auto* b = OpenBar("b");
    b->SetActive(false);
    MessageManager::SendMessage(MessageID::Event_UserCurrency_Show);
    RunFrames(2);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
}

} // namespace
