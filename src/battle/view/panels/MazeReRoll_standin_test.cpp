// The maze re-roll against the stand-in game server: the button's request goes through the
// request queue, the reply's diamonds are in the player model before the button hears the
// reply, and a refused payment rolls nothing.

#include <gtest/gtest.h>

#include <optional>

#include "battle/view/panels/UIBattleMazeBuffSelection.h"
#include "battle/view/panels/UIBattleMazeBuffSelection_ButtonReset.h"
#include "core/Type_Contents.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "user/testing/StandinClientTest.h"

namespace
{

using ID = MessageID;

class MazeReRollStandinTest : public user_testing::StandinClientTest
{
protected:
    void SetUp() override
    {
        user_testing::StandinClientTest::SetUp();
        ASSERT_TRUE(SignIn()) << "the login chain did not finish";
        server->OpenContents({Type_Contents::Maze});
        // The price as the start-up's settings reply, which this chain skips, hands it over.
        GameDefine::Instance().ServerSetting.dungeon_buff_reset_cash = Price;
    }
    void TearDown() override
    {
        user_testing::StandinClientTest::TearDown();
        GameDefine::Instance().ServerSetting = {};
    }

    static constexpr int32_t Price = 15000; // the copied test data's price

    void AddComponents(engine::GameObject& root) override
    {
        engine::GameObject* object = engine::GameObject::Create("ButtonReset", &root);
        object->SetActive(false);
        reset = object->AddComponent<UIBattleMazeBuffSelection_ButtonReset>();
        reset->Button = object->AddComponent<engine::ui::Button>();
        reset->ResetCost = engine::GameObject::Create("ResetCost", object)->AddComponent<engine::ui::Text>();
        object->SetActive(true);
    }
    std::vector<MessageID> Recorded() const override
    {
        return {ID::Request_Net_Packet, ID::Call_Battle_Maze_SelectionBuffsReset, ID::Call_UI_Push_Popup};
    }
    void OnRecorded(const BusRecorder::Received& m) override
    {
        if (m.id == ID::Response_Net_Packet && m.data.As<Network::Packet_DungeonBuffReset>())
            diamondsAtReply = controller->UserData()->Diamond();
    }

    /// Taps the button (after its repeat guard) and waits for the answer to the request it
    /// posted; none when it posted nothing.
    std::optional<MessageID> Tap()
    {
        RunFrames(20);
        recorder->Clear();
        reset->OnClick();
        RunFrames(1);
        std::shared_ptr<Network::Packet_DungeonBuffReset> posted;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Request_Net_Packet)
                posted = m.data.As<Network::Packet_DungeonBuffReset>();
        if (!posted)
            return std::nullopt;
        std::optional<MessageID> answer;
        Until(
            [&]
            {
                for (const auto& m : recorder->Messages())
                    if ((m.id == ID::Response_Net_Packet || m.id == ID::Response_Net_Error) &&
                        m.data.As<Network::Packet_DungeonBuffReset>() == posted)
                        answer = m.id;
                return answer.has_value();
            });
        RunFrames(2);
        return answer;
    }

    UIBattleMazeBuffSelection_ButtonReset* reset = nullptr;
    std::optional<int32_t> diamondsAtReply;
};

TEST_F(MazeReRollStandinTest, APaidReRollRollsAfterTheReplyAndARefusedOneRollsNothing)
{
    Data_User& user = *controller->UserData();
    const int32_t held = user.Diamond();
    ASSERT_GE(held, Price);
    ASSERT_LT(held, 2 * Price);

    EXPECT_EQ(Tap(), ID::Response_Net_Packet);
    EXPECT_EQ(diamondsAtReply, held - Price);
    EXPECT_EQ(user.Diamond(), held - Price);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_SelectionBuffsReset), 1u);

    // The model now says too few: the shop's notice, no request.
    EXPECT_EQ(Tap(), std::nullopt);
    EXPECT_EQ(recorder->Count(ID::Call_UI_Push_Popup), 1u);

    // A model ahead of the server: the server refuses the payment and the offer stays.
    user.SetDiamond(2 * Price);
    diamondsAtReply.reset();
    EXPECT_EQ(Tap(), ID::Response_Net_Error);
    EXPECT_FALSE(diamondsAtReply.has_value());
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_SelectionBuffsReset), 0u);
}

} // namespace
