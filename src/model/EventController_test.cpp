#include "model/EventController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MessageManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_GameEvents.h"

namespace
{

using Events = std::vector<EventController::GameEventInfo>;

class EventControllerTest : public engine::testing::EngineTest
{
protected:
    EventControllerTest()
    {
        keeper = engine::GameObject::Create("Root")->AddComponent<EventController>();
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Response_GameEvent_List});
    }

    void Reply(const char* json)
    {
        auto packet = std::make_shared<Network::Packet_GameEvents>();
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        MessageManager::Instance().SendImmediate(MessageID::Response_Net_Packet, nullptr,
                                                 std::shared_ptr<Network::Packet_Base>(packet));
    }

    /// Asks at once and returns the answer the recorder heard inside the same call.
    std::shared_ptr<Events> Ask()
    {
        recorder->Clear();
        MessageManager::SendMessageImmediate(MessageID::Request_GameEvent_List);
        if (recorder->Messages().size() != 1)
            return nullptr;
        return recorder->Messages()[0].data.As<Events>();
    }

    EventController* keeper = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(EventControllerTest, AnswersInsideTheAskingCallWithTheLastReply)
{
    auto answer = Ask();
    ASSERT_TRUE(answer) << "an empty list before any reply";
    EXPECT_TRUE(answer->empty());

    Reply(R"({"game_events": [{"type": 1, "value": 20, "from": "2020-01-01T00:00:00Z", "until": "2099-01-01T00:00:00Z"},)"
          R"({"type": 5, "value": 10, "from": "2020-01-01T00:00:00Z", "until": "2020-01-02T00:00:00Z"}]})");
    answer = Ask();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 2u);
    EXPECT_EQ((*answer)[0].EventInfo.type, 1);
    EXPECT_TRUE((*answer)[0].IsActive());
    EXPECT_FALSE((*answer)[1].IsActive());

    // A later reply replaces the list.
    Reply(R"({"game_events": []})");
    answer = Ask();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->empty());
}

} // namespace
