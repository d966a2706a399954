// The urgent message and the notice banner on their overlay.

#include "user/EmergenceMessageController.h"

#include <gtest/gtest.h>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace
{

using M = MessageID;

// Puts a message controller and the overlay under one root and runs a frame before a test posts
// anything.
class EmergenceMessageTest : public engine::testing::EngineTest
{
protected:
    EmergenceMessageTest()
    {
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        controller = EmergenceMessageController::Create(root);
        RunFrames(1);
    }
    // The time scale is global: a test that ended while paused would otherwise leave the next one
    // at scale 0.
    ~EmergenceMessageTest() override { engine::Time::SetTimeScale(1.0f); }

    // Posts as the socket does (deferred) and lets it arrive.
    void Push(MessageID id, engine::Payload text)
    {
        MessageManager::SendMessage(id, std::move(text));
        // A frame of zero length delivers the message without using up any of the 30 seconds.
        RunFrames(1, 0.0);
    }
    // Runs frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame count, so 29.5
    // gives 295 frames even if the product falls just short of it.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    bool UrgentShown() const { return controller->Image_EmerBackground->GameObject().ActiveSelf(); }
    bool BannerShown() const { return controller->Image_NoticeBackground->GameObject().ActiveSelf(); }

    EmergenceMessageController* controller = nullptr;
};

TEST_F(EmergenceMessageTest, ASecondUrgentMessageRestartsTheThirtySeconds)
{
    Push(M::Event_Net_EmergencyMessage, std::string("first"));
    ASSERT_TRUE(UrgentShown());
    RunSeconds(20);
    Push(M::Event_Net_EmergencyMessage, std::string("second"));
    // On the second message's own count this is 29.5 s, still under the limit; the 0.6 s further
    // down bring it to 30.1 s.
    RunSeconds(29.5);
    EXPECT_TRUE(UrgentShown()) << "49.5 s after the first";
    EXPECT_EQ(controller->Text_EmerMessage->GetText(), "second");
    EXPECT_FLOAT_EQ(controller->Text_EmerMessage->Alpha(), 1.0f);
    RunSeconds(0.6);
    EXPECT_FALSE(UrgentShown()) << "50 s after the first";
    EXPECT_FALSE(controller->IsShow());
    EXPECT_FLOAT_EQ(controller->Image_EmerBackground->Alpha(), 0.0f);
}

TEST_F(EmergenceMessageTest, APausedGameKeepsTheUrgentMessage)
{
    Push(M::Event_Net_EmergencyMessage, std::string("paused"));
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(45);
    EXPECT_TRUE(UrgentShown());
    engine::Time::SetTimeScale(1.0f);
    // The 45 paused seconds counted for nothing, so the whole 30 s are still to run; the extra 0.1
    // s leaves room for rounding in the summed frame times.
    RunSeconds(30.1);
    EXPECT_FALSE(UrgentShown());
}

TEST_F(EmergenceMessageTest, TheBannerHidesOnAnEmptyTextAndShowsTheNextOneAsTyped)
{
    EXPECT_FALSE(BannerShown());
    Push(M::Event_Net_NoticeMessage, std::string("server <color=red>notice</color>"));
    ASSERT_TRUE(BannerShown());
    EXPECT_FALSE(controller->Text_NoticeMessage->SupportRichText());
    EXPECT_EQ(controller->Text_NoticeMessage->VisibleText(), "server <color=red>notice</color>");
    Push(M::Event_Net_NoticeMessage, std::string());
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(controller->Text_NoticeMessage->Alpha(), 0.0f);
    // A payload that is not a text counts as none.
    Push(M::Event_Net_NoticeMessage, int32_t{5});
    // The banner has been hidden since the empty text, and the number must not open it.
    EXPECT_FALSE(BannerShown());
    Push(M::Event_Net_NoticeMessage, std::string("back"));
    EXPECT_TRUE(BannerShown());
    // Hiding set the alpha to 0, so activating the object alone would bring back an invisible
    // banner.
    EXPECT_FLOAT_EQ(controller->Image_NoticeBackground->Alpha(), 1.0f);
    EXPECT_EQ(controller->Text_NoticeMessage->GetText(), "back");
    // The urgent label shows markup as typed too.
    Push(M::Event_Net_EmergencyMessage, std::string("<b>now</b>"));
    EXPECT_EQ(controller->Text_EmerMessage->VisibleText(), "<b>now</b>");
}

} // namespace
