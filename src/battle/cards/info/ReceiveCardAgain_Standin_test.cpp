// The redeal button's item use through the real request queue against the stand-in game server,
// started by the test as a child process: the reply is applied to the player model before the
// button redeals, a failure ends the wait without a redeal, and another screen's item use does
// nothing to the button.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/CharacterGroupID.h"
#include "battle/cards/info/CardInfoTemplates.h"
#include "battle/cards/info/UIBattle_Button_ReceiveCardAgain.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup.h"
#include "core/MessageManager.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "net/Packet_ItemUse.h"
#include "user/testing/StandinClientTest.h"

namespace
{

using ID = MessageID;
using Button = UIBattle_Button_ReceiveCardAgain;

constexpr int32_t Redeal = ID_Item::IngameSkillCardAgain;

class ReceiveCardAgainStandinTest : public user_testing::StandinClientTest
{
protected:
    std::vector<MessageID> Recorded() const override
    {
        return {ID::Event_Battle_ResetCardList, ID::Call_Battle_ReceiveCardAgain, ID::Call_Popup_ShowDialog_YesNo};
    }
    void OnRecorded(const BusRecorder::Received& m) override
    {
        // The units hear the reset inside the button's handling of the reply.
        if (m.id == ID::Event_Battle_ResetCardList && user)
            ticketsAtRedeal.push_back(user->GetItemCount(Redeal));
        // The hand's fresh deal ends the redeal.
        if (m.id == ID::Call_Battle_ReceiveCardAgain)
            MessageManager::SendMessage(ID::Event_Battle_ReceiveCardAgainEnd);
    }
    void SetUp() override
    {
        user_testing::StandinClientTest::SetUp();
        ASSERT_TRUE(SignIn()) << "the login chain did not finish";
        user = controller->UserData();
        ASSERT_TRUE(user);
        RegisterCardInfoTemplates();
        button = engine::Templates::Instantiate(ReceiveCardAgainTemplate)->GetComponent<Button>();
        MessageManager::SendMessageImmediate(ID::Event_Info_UserData, engine::Payload(user));
        MessageManager::SendMessageImmediate(ID::Call_Battle_Stage_Ready);
        RunFrames(1);
        MessageManager::SendMessageImmediate(ID::Event_Battle_BeginTeamTurn,
                                             engine::Payload(int32_t{CharacterGroupID::Ally}));
    }
    void TearDown() override
    {
        engine::Templates::Clear();
        user_testing::StandinClientTest::TearDown();
    }

    /// Taps past the button's repeat guard, then waits until no request runs.
    bool TapAndSettle(const std::function<void()>& afterTap = {})
    {
        RunFrames(24);
        button->OnClick();
        if (afterTap)
            afterTap();
        return Until([&] { return !button->Requesting(); });
    }

    std::shared_ptr<Data_User> user;
    Button* button = nullptr;
    std::vector<int32_t> ticketsAtRedeal;
};

TEST_F(ReceiveCardAgainStandinTest, TheServersReplyReachesTheModelBeforeTheRedealAndAFailureRedealsNothing)
{
    const int32_t tickets = user->GetItemCount(Redeal);
    ASSERT_GE(tickets, 2) << "the stand-in's new account holds redeal tickets";

    // Another screen's item use of the same item: answered, and the button does nothing.
    auto other = std::make_shared<Network::Packet_ItemUse>(Redeal);
    other->RequestData()->quantity = tickets - 1;
    ASSERT_TRUE(Answered(other));
    EXPECT_EQ(user->GetItemCount(Redeal), 1);
    EXPECT_EQ(button->UsedCount(), 0);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ResetCardList), 0u);

    // The last ticket: used by the server, and the model shows it spent when the redeal begins.
    ASSERT_TRUE(TapAndSettle());
    EXPECT_EQ(button->UsedCount(), 1);
    EXPECT_EQ(ticketsAtRedeal, std::vector<int32_t>{0});
    EXPECT_EQ(recorder->Count(ID::Call_Battle_ReceiveCardAgain), 1u);

    // No ticket left: the player confirms, and the stand-in refuses an item it no longer holds.
    const size_t errors = recorder->Count(ID::Response_Net_Error);
    ASSERT_TRUE(TapAndSettle([&] {
        ASSERT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_YesNo), 1u);
        recorder->Messages().back().data.As<Msg_Popup>()->CallBack(true, 0);
        EXPECT_TRUE(button->Requesting());
    }));
    EXPECT_EQ(recorder->Count(ID::Response_Net_Error), errors + 1);
    EXPECT_EQ(button->UsedCount(), 1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ResetCardList), 1u);
}

} // namespace
