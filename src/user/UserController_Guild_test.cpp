// The guild part of the reply frame: socket replies, the guild model broadcast and the guild
// HTTP replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Type_Achievement.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/GuildPacket_Create.h"
#include "net/GuildPacket_Delete.h"
#include "net/GuildPacket_Kick.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"
#include "net/Packet_GuildDonation.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "user/testing/FlagUserController.h"

namespace
{

using A = Type_Achievement;
using M = MessageID;

// Puts a controller and a message recorder on one root object. The tests send packets over the
// message bus, as the game does, and then check the user model, the recorded messages and the
// hand-over store.
class GuildRepliesTest : public engine::testing::EngineTest
{
protected:
    GuildRepliesTest()
    {
        // The store is a singleton that outlives a single test, so values left by an earlier one
        // have to be cleared first.
        UIStateInfoManager::Instance().Clear();
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<user_testing::FlagUserController>();
        controller->SetFlags(true, false, true);
        // The tests count just these two messages. A test that wants to count another one has to
        // add it to this list.
        recorder = root->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Call_ContentNotice_Update, M::Event_Battle_ResultPreInfo});
        RunFrames(1);
    }

    Data_User& User() { return *controller->UserData(); }
    // Takes the pointer without a null check because GetAchievementInfo creates a counter that the
    // model does not have yet.
    int32_t Counter(A type) { return User().GetAchievementInfo(static_cast<int32_t>(type))->lifetime; }

    void SocketReply(std::shared_ptr<Network::GuildPacket_Base> packet, const std::string& reply = {})
    {
        // A failed ASSERT leaves this helper only, not the test that called it. The packet is then
        // not sent, and the caller's own checks still run.
        ASSERT_TRUE(packet->SetResponseJsonText(reply));
        // The packet travels as a pointer to its base class, the type OnMessage_Guild asks the
        // payload for. The concrete class is recovered later by dynamic_cast.
        MessageManager::SendMessage(M::Response_Net_Guild, std::move(packet));
        // The checks that follow a send rely on these two frames for the message to be delivered
        // and handled.
        RunFrames(2);
    }
    void Reply(std::shared_ptr<Network::Packet_Base> packet, const std::string& json)
    {
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        MessageManager::SendMessage(M::Response_Net_UserDataUpdate, std::move(packet));
        RunFrames(2);
    }

    user_testing::FlagUserController* controller = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(GuildRepliesTest, OnlyALoginIntoAGuildOrACreationCountsTheGuildCounters)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Network::GuildPacket_Base> packet;
        std::string reply;
        int32_t added; // to GuildJoin and GuildVisit, with one notice update each
    };
    // The cases run in order on one controller, so the counters build up: the added values 0, 0,
    // 1, 1, 1, 0 raise each counter by 3 in total. The repeated login shows that a second sign-in
    // counts again.
    const Case cases[] = {
        {"login without a reply", std::make_shared<Network::GuildPacket_LogIn>(), "", 0},
        {"login with an empty guild id", std::make_shared<Network::GuildPacket_LogIn>(), R"({"guild_id":""})", 0},
        {"login into a guild", std::make_shared<Network::GuildPacket_LogIn>(), R"({"guild_id":"g1"})", 1},
        {"the same login again", std::make_shared<Network::GuildPacket_LogIn>(), R"({"guild_id":"g1"})", 1},
        {"creation", std::make_shared<Network::GuildPacket_Create>(), R"({"guild_id":"g2"})", 1},
        {"kick", std::make_shared<Network::GuildPacket_Kick>(), "", 0},
    };
    for (const Case& c : cases)
    {
        // Taken afresh for each case, so the check measures that case's own increase and not the
        // sum of the earlier ones.
        const int32_t join = Counter(A::GuildJoin);
        const int32_t visit = Counter(A::GuildVisit);
        // Clearing here makes the notice count below belong to one case. Without it the second
        // login would find 2 messages instead of 1.
        recorder->Clear();
        SocketReply(c.packet, c.reply);
        EXPECT_EQ(Counter(A::GuildJoin), join + c.added) << c.name;
        EXPECT_EQ(Counter(A::GuildVisit), visit + c.added) << c.name;
        EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), static_cast<size_t>(c.added)) << c.name;
    }
}

TEST_F(GuildRepliesTest, LeavingOrDeletingClearsTheNameUntilTheNextGuildBroadcast)
{
    auto guild = std::make_shared<Data_Guild>();
    guild->Name = "Moonlight";
    // The casts are needed because a braced list in a range-for must have one element type, and
    // the two make_shared calls return different ones.
    for (std::shared_ptr<Network::GuildPacket_Base> packet :
         {std::shared_ptr<Network::GuildPacket_Base>(std::make_shared<Network::GuildPacket_Leave>()),
          std::shared_ptr<Network::GuildPacket_Base>(std::make_shared<Network::GuildPacket_Delete>())})
    {
        // Broadcast again on each pass, so the Delete pass also starts from "Moonlight". Otherwise
        // it would find the name already emptied by Leave and pass without proving anything.
        MessageManager::SendMessage(M::Event_Net_UpdateGuildData, guild);
        RunFrames(2);
        ASSERT_EQ(User().GuildName(), "Moonlight");
        SocketReply(packet);
        EXPECT_EQ(User().GuildName(), "");
    }
}

TEST_F(GuildRepliesTest, ADonationSetsItsTotalsAndCreatesCountersTheModelHasNotSeen)
{
    // Starting from 1 tells a replaced total from an added one: the expected value is 12, while
    // adding would give 13.
    User().SetGuildCoin(1);
    Reply(std::make_shared<Network::Packet_GuildDonation>(1),
          R"({"rewards":[],"cash":40,"gold":900,"guild_exp":5,"guild_coin":12,
              "updated_achievements":[{"achievement_type":44,"lifetime":9,"daily":2,"weekly":3}]})");
    EXPECT_EQ(User().GuildCoin(), 12);
    EXPECT_EQ(User().Diamond(), 40);
    EXPECT_EQ(User().Gold(), 900);
    const auto counter = User().GetAchievementInfo(44);
    // The three values differ from one another, so a mix-up between the lifetime, daily and weekly
    // fields would fail here.
    EXPECT_EQ(counter->lifetime, 9);
    EXPECT_EQ(counter->daily, 2);
    EXPECT_EQ(counter->weekly, 3);

    Reply(std::make_shared<Network::Packet_GuildRaidBuffs>(2), R"({"guild_coin":3})");
    // The total drops from 12 to 3, which shows that a smaller value also replaces the old one.
    EXPECT_EQ(User().GuildCoin(), 3);
}

TEST_F(GuildRepliesTest, ARaidStageResultAlwaysDropsTheStageLogAndMarksTheRaidStage)
{
    // Any stored value would do. It makes the key non-empty, so that the check below can see it
    // being removed.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Log_StageInfo, int32_t{7});
    // The reply leaves out updated_heroes, yet the pre-result message is still expected exactly
    // once.
    Reply(std::make_shared<Network::Packet_GuildRaidStagecomplete>(1), R"({"rewards":[],"gold":250})");
    EXPECT_TRUE(UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Log_StageInfo).IsEmpty());
    const engine::Payload mark = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::GuildRaidStageComplete);
    // Has to be an ASSERT, because the next line dereferences the pointer. It also separates a
    // stored 0 from a key that holds nothing.
    ASSERT_TRUE(mark.As<int32_t>());
    EXPECT_EQ(*mark.As<int32_t>(), 0);
    EXPECT_EQ(recorder->Count(M::Event_Battle_ResultPreInfo), 1u);
    EXPECT_EQ(User().Gold(), 250);
}

} // namespace
