/*
 * Checks when UIBase calls its three hooks and which model they receive. A probe screen records
 * the calls, and the tests reach it with immediate messages or through the fixture's user object,
 * whose broadcast is followed by one frame before anything is checked. The expected counts are
 * totals since the screen was created.
 */
#include "ui/UIBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "model/Data_User.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// Counts the hooks and keeps the models they were given.
class ProbeScreen : public UIBase
{
public:
    void Init() override
    {
        UIBase::Init();
        ++inits;
    }
    void SetUserData(std::shared_ptr<Data_User> userData) override
    {
        UIBase::SetUserData(userData);
        sets.push_back(userData);
    }
    void UpdateUserData(std::shared_ptr<Data_User> userData) override
    {
        UIBase::UpdateUserData(userData);
        updates.push_back(userData);
    }

    int inits = 0;
    std::vector<std::shared_ptr<Data_User>> sets;
    std::vector<std::shared_ptr<Data_User>> updates;
};

class UIBaseTest : public ui_testing::UIFrameworkTest
{
protected:
    ProbeScreen* Screen(const char* name)
    {
        return engine::GameObject::Create(name)->AddComponent<ProbeScreen>();
    }
};

TEST_F(UIBaseTest, TheModelIsSetOnceAndUpdatedOnEveryChangeEvenBeforeItWasSet)
{
    ProbeScreen* screen = Screen("screen");
    auto later = std::make_shared<Data_User>();

    user->BroadcastUpdate(); // before any Event_Info_UserData
    RunFrames(1);
    ASSERT_EQ(screen->updates.size(), 1u);
    EXPECT_EQ(screen->updates[0], user->User);
    EXPECT_TRUE(screen->sets.empty());

    // Requested twice, with the model swapped in between, so that the two deliveries can be told
    // apart.
    MessageManager::SendMessageImmediate(MessageID::Call_Info_EventUserData);
    user->User = later;
    MessageManager::SendMessageImmediate(MessageID::Call_Info_EventUserData);
    ASSERT_EQ(screen->sets.size(), 1u) << "a second model message does not set the model again";
    // The one recorded model is not the swapped one, so it was the second delivery that was
    // dropped.
    EXPECT_NE(screen->sets[0], later);
    EXPECT_TRUE(screen->IsSetUserData());

    // An update still gets through after the set and brings the swapped model. The total of two
    // includes the update sent before the set.
    user->BroadcastUpdate();
    RunFrames(1);
    ASSERT_EQ(screen->updates.size(), 2u);
    EXPECT_EQ(screen->updates[1], later);
}

TEST_F(UIBaseTest, APayloadThatIsNoModelReachesTheHooksAsNull)
{
    struct Case
    {
        const char* what;
        engine::Payload payload;
    };
    // The text spells the class name and still yields null: the type of the payload decides, not
    // its content.
    const std::vector<Case> cases = {
        {"nothing", engine::Payload()},
        {"a text", engine::Payload("Data_User")},
        {"another object", engine::Payload(std::make_shared<std::string>("model"))},
    };
    for (const Case& c : cases)
    {
        ProbeScreen* screen = Screen(c.what);
        MessageManager::SendMessageImmediate(MessageID::Event_InfoUpdate_UserData, c.payload);
        // A null model uses up the one set as well, which is why each row needs a screen of its
        // own.
        MessageManager::SendMessageImmediate(MessageID::Event_Info_UserData, c.payload);
        ASSERT_EQ(screen->updates.size(), 1u) << c.what;
        EXPECT_EQ(screen->updates[0], nullptr) << c.what;
        ASSERT_EQ(screen->sets.size(), 1u) << c.what;
        EXPECT_EQ(screen->sets[0], nullptr) << c.what;
        // Removes the screen, with a frame for it to go, before the next row sends its messages.
        engine::GameObject::Destroy(&screen->GameObject());
        RunFrames(1);
    }
}

TEST_F(UIBaseTest, AnyWindowShownInitialisesEveryScreenNotYetInitialisedOnce)
{
    ProbeScreen* first = Screen("UIShop_01_1");
    ProbeScreen* other = Screen("UIMail_2");

    // Neither screen has the name that is sent, yet both are initialised.
    MessageManager::SendMessageImmediate(MessageID::Event_UI_Show, "UIWorld");
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(other->inits, 1);

    ProbeScreen* late = Screen("late");
    // An empty name is enough too. It reaches the first screen as well, whose count stays at 1.
    MessageManager::SendMessageImmediate(MessageID::Event_UI_Show, std::string());
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(late->inits, 1);
    EXPECT_TRUE(late->IsInit());
}

} // namespace
