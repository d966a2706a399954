// The general payload records travel on the bus as shared objects that every listener of a
// delivery receives; a receiver that expects another record reads no payload.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_EnhanceDirection.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_NavigationGotoTutorial.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"

namespace
{

// Empties the process-wide bus before and after each test, so that nothing left on it reaches the
// next one. The runner object is needed because sent messages are deferred and are delivered only
// while frames run.
class GeneralPayloadsTest : public engine::testing::EngineTest
{
protected:
    GeneralPayloadsTest()
    {
        MessageManager::Instance().Clear();
        engine::GameObject::Create("runner")->AddComponent<MessageController>();
    }
    ~GeneralPayloadsTest() override { MessageManager::Instance().Clear(); }
};

TEST_F(GeneralPayloadsTest, EveryListenerReceivesTheSameRecordAndMayKeepIt)
{
    // Two recorders on separate objects listen for the same message, so one send must make two
    // deliveries.
    auto* a = engine::GameObject::Create("a")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Call_Popup_ShowDialog_YesNo});
    auto* b = engine::GameObject::Create("b")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Call_Popup_ShowDialog_YesNo});

    // Declared outside the block below because the callback keeps a reference to it and is called
    // after that block has ended.
    std::vector<std::pair<bool, int32_t>> answers;
    {
        // The block ends the sender's own hold on the record before the frame runs, so the record
        // has to be kept alive by the bus and then by its receivers.
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = "ui_ok";
        popup->Value1 = 1200;
        popup->CallBack = [&answers](bool yes, int32_t index) { answers.emplace_back(yes, index); };
        MessageManager::SendMessage(MessageID::Call_Popup_ShowDialog_YesNo, popup);
    }
    RunFrames(1);

    auto fromA = a->Messages().at(0).data.As<Msg_Popup>();
    auto fromB = b->Messages().at(0).data.As<Msg_Popup>();
    ASSERT_TRUE(fromA);
    // Compares pointers, so two equal copies of the record would fail.
    EXPECT_EQ(fromA, fromB);
    EXPECT_EQ(fromA->Text, "ui_ok");
    // The fallback of 0 differs from the stored 1200, so a lost value cannot pass.
    EXPECT_EQ(fromA->Value1.ValueOr<int32_t>(0), 1200);
    fromA->CallBack(true, 0);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int32_t>>{{true, 0}}));

    // A receiver that expects another record sees no payload.
    EXPECT_FALSE(a->Messages()[0].data.As<Msg_Popup_Reward>());
    EXPECT_FALSE(a->Messages()[0].data.As<Msg_RewardInfo>());
}

TEST_F(GeneralPayloadsTest, RecordsStartAsTheirDefaults)
{
    Msg_Popup popup;
    EXPECT_FALSE(popup.CallBack); // a dialog without a callback answers nobody
    EXPECT_TRUE(popup.Value1.IsEmpty());
    EXPECT_EQ(popup.CurrenchID, 0);

    // Both records start with the same navigation target, pinned here by its number.
    EXPECT_EQ(static_cast<int32_t>(Msg_NavigationGotoTutorial().Navigation), 57);
    EXPECT_EQ(static_cast<int32_t>(Msg_NavigationGotoUnlockContents().Navigation), 57);
    const Msg_Navigation navigation(static_cast<Type_Navigation>(12), 3);
    EXPECT_EQ(static_cast<int32_t>(navigation.Navigation), 12);
    EXPECT_EQ(navigation.Value, 3);

    Msg_EnhanceDirection direction;
    // Success is the starting state, so a sender that reports a failure must set the flag itself.
    EXPECT_TRUE(direction.Succeed);
    EXPECT_EQ(direction.EnhanceType, Msg_EnhanceDirection::Type::Equipment);
    EXPECT_EQ(EnumToString(Msg_EnhanceDirection::Type::AffiliationRune), "AffiliationRune");

    Msg_CurrencyTradeInfo trade;
    // This flag starts the other way round, as not complete.
    EXPECT_FALSE(trade.TradeComplete);
    EXPECT_TRUE(Msg_ValkyrieInfos().ValkyrieInfos.empty());
    EXPECT_TRUE(Msg_ValkyrieInfos().NewValkyries.empty());
}

} // namespace
