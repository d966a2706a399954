/*
 * Drives the user controller through the message bus and checks what reaches the model and the
 * screens. A fixture puts the bus, a tracing controller and a recorder into an engine test; the
 * tests then post replies, queries or events, step frames and compare the model with the recorded
 * messages. Deferred messages need a frame to arrive, so the number of frames stepped before each
 * check is part of what is tested. The later tests call the controller directly to check reward
 * merging and the local achievement counters. State kept in singletons outlives a single test, so
 * the fixture resets it.
 */
#include "user/UserController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Base.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_UserLogout.h"
#include "net/RecordJson.h"
#include "platform/SecureStorage.h"

namespace
{

using Network::PacketID;

/// A reply of any id, without a record of its own.
class AnyPacket : public Network::Packet_Base
{
public:
    // The method and path are fillers: the tests post this packet straight to the bus as a reply,
    // and no request queue runs in the fixture to send it.
    explicit AnyPacket(Network::PacketID id) : Packet_Base(id, Network::WebRequestMethod::Get, "/any", nullptr) {}
};

/// Notes each step of the reply frame; the packet-id step also writes the model, so a test
/// can see whether the requesting screen finds it applied.
class TracingUserController : public UserController
{
public:
    // Grows for as long as the controller lives and is not cleared, so a test that compares the
    // whole list must post exactly one reply.
    std::vector<std::string> steps;

protected:
    void OnMessage_Guild(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        // The base handler runs first, so the entry means the guild step is finished. The id check
        // keeps other messages passing through this hook out of the trace.
        UserController::OnMessage_Guild(msgID, sender, data);
        if (msgID == MessageID::Response_Net_UserDataUpdate)
            steps.push_back("guild");
    }
    // This hook and the eight after it replace the base versions without calling them, so in tests
    // on this fixture they only leave a trace. Behaviour that lives in the base hooks cannot be
    // checked through this class.
    void OnPacket_Workshop(const Network::Packet_Base&) override { steps.push_back("Workshop"); }
    void OnPacket_ValkyrieManagement(const Network::Packet_Base&) override { steps.push_back("ValkyrieManagement"); }
    void OnPacket_PvP(const Network::Packet_Base&) override { steps.push_back("PvP"); }
    void OnPacket_PvP3vs3(const Network::Packet_Base&) override { steps.push_back("PvP3vs3"); }
    void OnPacket_Achievement(const Network::Packet_Base&) override { steps.push_back("Achievement"); }
    void OnPacket_Shop(const Network::Packet_Base&) override { steps.push_back("Shop"); }
    void OnPacket_Gacha(const Network::Packet_Base&) override { steps.push_back("Gacha"); }
    void OnPacket_Event(const Network::Packet_Base&) override { steps.push_back("Event"); }
    void OnPacket_Dungeon(const Network::Packet_Base&) override { steps.push_back("Dungeon"); }
    bool ApplyPacketCase(const std::shared_ptr<Network::Packet_Base>& packet) override
    {
        steps.push_back("switch");
        // The reply's id doubles as the gold amount, which gives each frame case its own
        // recognisable mark in the model. It is written before the base runs, so a base case that
        // sets gold would overwrite it.
        UserData()->SetGold(static_cast<int32_t>(packet->PacketID));
        return UserController::ApplyPacketCase(packet);
    }
};

// Holds one controller and one recorder that stands in for a screen. The recorder sits on its own
// object and hears only the ids listed in the constructor, so a test that counts another message
// must add it there.
class UserControllerTest : public engine::testing::EngineTest
{
protected:
    UserControllerTest()
    {
        // The in-memory storage has to be in place before the controller is created, because a
        // waking controller deletes the stored credential.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        UIStateInfoManager::Instance().Clear();
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<TracingUserController>();
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Event_InfoUpdate_UserData, MessageID::Event_InfoUpdate_Valkyries,
            MessageID::Event_Info_UserData, MessageID::Response_Net_Packet});
        // One frame passes before the test body, so whatever the new components do in their first
        // frame is not mixed up with the test's own messages.
        RunFrames(1);
    }
    ~UserControllerTest() override { UIStateInfoManager::Instance().Clear(); }

    // Refers to the controller's live model, not a copy: writes through it are what the controller
    // sees next.
    Data_User& User() { return *controller->UserData(); }

    /// Posts a reply as the request queue does: both messages deferred, the update first.
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet)
    {
        // The order matters: the recorder listens only for the second message, and the frame test
        // expects the model to be written by the time that one is delivered.
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        MessageManager::SendMessage(MessageID::Response_Net_Packet, packet);
    }

    // These pointers do not own anything; the fixture never deletes the objects behind them.
    engine::GameObject* root = nullptr;
    TracingUserController* controller = nullptr;
    BusRecorder* recorder = nullptr;
};

// Compared as a whole with the recorded steps, so a missing, repeated or swapped step fails. The
// strings must match those pushed by the tracing controller.
const std::vector<std::string> FrameSteps = {"guild", "Workshop", "ValkyrieManagement", "PvP", "PvP3vs3",
                                             "Achievement", "Shop", "Gacha", "Event", "Dungeon", "switch"};

struct FrameCase
{
    PacketID id;
    // Copied onto the packet; decides whether the user data broadcast follows the reply.
    bool userInfoUpdate;
};

class UserControllerFrameTest : public UserControllerTest, public ::testing::WithParamInterface<FrameCase>
{
};

// Checks two frames separately. With {Begin, true} the first frame applies the reply and counts 0
// broadcasts, and the second brings the count to 1; with {StageStart, false} the count is 0 after
// both.
TEST_P(UserControllerFrameTest, StepsRunInOrderAndTheScreenFindsTheModelApplied)
{
    auto packet = std::make_shared<AnyPacket>(GetParam().id);
    packet->SetUserInfoUpdate(GetParam().userInfoUpdate);
    // Stays at -1 if the recorder never hears the reply.
    int32_t goldSeenByScreen = -1;
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            // The gold is read at the moment of delivery; reading it after the frame could not
            // show whether the model was written before or after the screen heard the reply.
            if (m.id == MessageID::Response_Net_Packet)
                goldSeenByScreen = User().Gold();
        });
    Reply(packet);
    RunFrames(1);
    EXPECT_EQ(controller->steps, FrameSteps);
    EXPECT_EQ(goldSeenByScreen, static_cast<int32_t>(GetParam().id)) << "applied before the screen hears the reply";
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_UserData), 0u) << "the broadcast comes a frame later";

    RunFrames(1);
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_UserData), GetParam().userInfoUpdate ? 1u : 0u);
    // An ordinary reply must not announce changed heroines, even when it announces user data.
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, UserControllerFrameTest,
                         ::testing::Values(
                             // an id nobody handles still broadcasts
                             FrameCase{PacketID::Begin, true},
                             FrameCase{PacketID::End, true},
                             // a guild reward reply: the guild hook first, the broadcast last
                             FrameCase{PacketID::GuildAttendance, true},
                             // background requests switch the broadcast off
                             FrameCase{PacketID::StageStart, false}));

TEST_F(UserControllerTest, ModelQueriesAnswerOnlyWithTheModelsCallback)
{
    std::shared_ptr<Data_User> answered;
    // Counts runs of the callback that takes an int32_t. It is a callback, but of the wrong
    // argument type, so it must not be called.
    int calls = 0;
    // Payloads that are not a callback of the model: nothing happens.
    const std::vector<engine::Payload> others = {
        engine::Payload(), engine::Payload(int32_t{3}), engine::Payload("text"),
        engine::Payload::Callback(std::function<void(int32_t)>([&](int32_t) { ++calls; })),
        engine::Payload(controller->UserData())};
    for (const engine::Payload& payload : others)
        MessageManager::SendMessageImmediate(MessageID::Get_Info_UserData, payload);
    EXPECT_EQ(calls, 0);

    MessageManager::SendMessage<std::shared_ptr<Data_User>>(
        MessageID::Get_Info_UserData, [&](std::shared_ptr<Data_User> user) { answered = std::move(user); });
    // No frame is stepped before this check, so the answer has to arrive during the send.
    // Comparing the shared pointers proves that the model itself is handed out, not a copy.
    EXPECT_EQ(answered, controller->UserData());

    // Scene changes and explicit asks hand the model out at once.
    recorder->Clear();
    MessageManager::SendMessageImmediate(MessageID::Event_SceneChange_End, "LobbyScene");
    MessageManager::SendMessageImmediate(MessageID::Call_Info_EventUserData);
    // Both broadcasts must have arrived without a frame. The assertion also guards the index into
    // the recorded messages below.
    ASSERT_EQ(recorder->Count(MessageID::Event_Info_UserData), 2u);
    EXPECT_EQ(recorder->Messages()[0].data.As<Data_User>(), controller->UserData());
}

struct ContentsCase
{
    const char* reply;
    int32_t expected; // the stored limit; -1 for the value stored before
};

class UserControllerContentsTest : public UserControllerTest, public ::testing::WithParamInterface<ContentsCase>
{
};

TEST_P(UserControllerContentsTest, TheEventStageLimitIsStoredOnlyWhenTheReplyHoldsIt)
{
    // The seed is -1 because 0 is a possible result: a reply with an empty event_stage stores 0,
    // while a reply without one must leave -1. A seed of 0 could not tell the two apart.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount, int32_t{-1});
    auto packet = std::make_shared<Network::Packet_GameContens>();
    ASSERT_TRUE(packet->SetResponseJsonText(GetParam().reply));
    // Goes through the whole reply frame. The nine area hooks are replaced in this fixture, so the
    // limit must be stored by code outside them.
    Reply(packet);
    RunFrames(1);
    const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount);
    // Stops the test before the dereference below if the entry does not hold an int32_t.
    ASSERT_TRUE(stored.As<int32_t>());
    EXPECT_EQ(*stored.As<int32_t>(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Replies, UserControllerContentsTest,
                         ::testing::Values(ContentsCase{"{}", -1}, ContentsCase{R"({"event_stage":null})", -1},
                                           ContentsCase{R"({"veltra_pass":{"contents":[]}})", -1},
                                           ContentsCase{R"({"event_stage":{"limit_count":3}})", 3},
                                           ContentsCase{R"({"event_stage":{}})", 0}));

// Each round builds a second controller with its own listener and destroys both, so a logo event
// heard in one round does not count for the next controller.
TEST_F(UserControllerTest, WakingDeletesTheCredentialAndDestroyLogsOutWhileTheQueueListens)
{
    struct Case
    {
        const char* name;
        bool logoEnded; // the start-up got past the logo, so a server was chosen
        std::vector<PacketID> logout;
    };
    const Case cases[] = {
        {"after the logo", true, {PacketID::UserLogout}},
        {"before the logo ended", false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stored after the fixture's own controller has already woken, so the deletion checked
        // below is the work of the controller added in this round.
        SaveManager::SetString(SaveManager::Key::Credential, "cred");
        engine::GameObject* other = engine::GameObject::Create("Root2");
        other->AddComponent<UserController>();
        // The queue's place: after the controller on the same object, so it is destroyed later.
        auto* queue = other->AddComponent<BusRecorder>(std::vector<MessageID>{MessageID::Request_Net_Packet});
        RunFrames(1);
        EXPECT_FALSE(SaveManager::HasKey(SaveManager::Key::Credential));
        if (c.logoEnded)
        {
            MessageManager::SendMessageImmediate(MessageID::Event_Logo_DirectionEnd);
            RunFrames(1);
        }

        std::vector<PacketID> heard;
        queue->SetReaction(
            [&](BusRecorder&, const BusRecorder::Received& m)
            {
                // The cast yields nothing for other packet types, so only logout requests are
                // noted.
                if (auto packet = m.data.As<Network::Packet_UserLogout>())
                    heard.push_back(packet->PacketID);
            });
        engine::GameObject::Destroy(other);
        // The frame completes the destruction, so the last request is heard before the list is
        // compared and goes out of scope.
        RunFrames(1);
        EXPECT_EQ(heard, c.logout);
    }
}

// Rewards ----------------------------------------------------------------------------------------

struct RewardCase
{
    const char* reply;
    int32_t gold;
    int32_t diamond;
    std::map<int32_t, int32_t> items;
    std::vector<int32_t> wallpapers;
    // Stays at the seeded 5 unless the reply holds updated_heroes.
    int32_t valkyrieCounter;  // lifetime of the Valkyries counter after the reply
    size_t heroineBroadcasts; // Event_InfoUpdate_Valkyries posted
};

class UserControllerRewardTest : public UserControllerTest, public ::testing::WithParamInterface<RewardCase>
{
};

// Seeds every checked value with something other than zero, so a member that is wrongly applied as
// a default shows up as a change.
TEST_P(UserControllerRewardTest, MembersApplyOnlyWhenTheReplyHoldsThem)
{
    // Before: 100 gold, 10 diamonds, items 1 and 2, wallpaper 3, the heroine counter at 5.
    User().SetGold(100);
    User().SetDiamond(10);
    User().SetItems({Network::ItemInfo{.item_id = 1, .quantity = 5}, Network::ItemInfo{.item_id = 2, .quantity = 6}},
                    false);
    User().SetWallpaperIDs({3});
    // Writes into the model's own record, without going through the controller's counter rules.
    User().GetAchievementInfo(static_cast<int32_t>(Type_Achievement::Valkyries))->lifetime = 5;
    // Setting up the model may post broadcasts of its own; they are delivered and dropped here so
    // that only those caused by the reward are counted.
    RunFrames(1);
    recorder->Clear();

    auto reward = Network::ReadRecordText<Network::UserInfoRewardRelated>(GetParam().reply);
    ASSERT_TRUE(reward);
    controller->SetReward(*reward);
    // The reward is applied by a direct call, but the heroine broadcast is posted, so it needs
    // this frame to reach the recorder.
    RunFrames(1);

    EXPECT_EQ(User().Gold(), GetParam().gold);
    EXPECT_EQ(User().Diamond(), GetParam().diamond);
    EXPECT_EQ(User().Items(), GetParam().items);
    EXPECT_EQ(User().WallpaperIDs(), GetParam().wallpapers);
    EXPECT_EQ(User().GetAchievementInfo(static_cast<int32_t>(Type_Achievement::Valkyries))->lifetime,
              GetParam().valkyrieCounter);
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), GetParam().heroineBroadcasts);
}

// The seeded inventory as id to quantity; must stay in step with the items set at the start of the
// reward test.
const std::map<int32_t, int32_t> Before = {{1, 5}, {2, 6}};

// Presence decides, not the value: {"gold":0} takes 100 down to 0, while a null gold leaves 100.
// Empty lists differ by member: empty items or wallpaper_ids change nothing, but an empty
// updated_heroes takes the counter from 5 to 0 and posts one broadcast.
INSTANTIATE_TEST_SUITE_P(
    Replies, UserControllerRewardTest,
    ::testing::Values(
        // nothing held: nothing changes, no heroine broadcast
        RewardCase{"{}", 100, 10, Before, {3}, 5, 0},
        // null is absent
        RewardCase{R"({"gold":null,"items":null,"updated_heroes":null})", 100, 10, Before, {3}, 5, 0},
        // gold absent, cash present: only the diamonds
        RewardCase{R"({"cash":20})", 100, 20, Before, {3}, 5, 0},
        RewardCase{R"({"gold":0})", 0, 10, Before, {3}, 5, 0},
        // an empty inventory list leaves the inventory; one entry replaces all of it
        RewardCase{R"({"items":[]})", 100, 10, Before, {3}, 5, 0},
        RewardCase{R"({"items":[{"item_id":7,"quantity":2}]})", 100, 10, {{7, 2}}, {3}, 5, 0},
        // an empty unlock list keeps the unlocks
        RewardCase{R"({"wallpaper_ids":[]})", 100, 10, Before, {3}, 5, 0},
        RewardCase{R"({"wallpaper_ids":[4,5]})", 100, 10, Before, {4, 5}, 5, 0},
        // present but empty changed heroines still set the heroine counter (no heroine owned)
        RewardCase{R"({"updated_heroes":[]})", 100, 10, Before, {3}, 0, 1}));

// The arguments are told apart by position alone, so each number is different and a swapped pair,
// such as the two tickets 4 and 6, would fail.
TEST_F(UserControllerTest, TheArgumentFormTakesAbsentListsAsNull)
{
    const std::vector<int32_t> skins = {8};
    controller->SetReward(std::nullopt, std::nullopt, std::nullopt, 4, 6, std::nullopt, std::nullopt, nullptr, nullptr,
                          nullptr, nullptr, 11, 12, 13, nullptr, &skins, 14);
    EXPECT_EQ(User().PvPTicket(), 4);
    EXPECT_EQ(User().PvP3vs3Ticket(), 6);
    EXPECT_EQ(User().GuildCoin(), 11);
    EXPECT_EQ(User().PvPCoin(), 12);
    EXPECT_EQ(User().PvP3vs3Coin(), 13);
    EXPECT_EQ(User().Pendant(), 14);
    EXPECT_EQ(User().ValkyrieSkinIDs(), skins);
}

// Local achievement counters ------------------------------------------------------------------------

using Counters = std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>>;

/// The counters of every type that holds anything.
Counters Snapshot(const Data_User& user)
{
    Counters out;
    // A type whose three counters are all zero is left out, so a counter falling to zero
    // throughout would vanish from the map instead of showing as zeros.
    for (const auto& info : user.AchievementInfos())
        if (info->lifetime != 0 || info->daily != 0 || info->weekly != 0)
            out[info->achievement_type] = {info->lifetime, info->daily, info->weekly};
    return out;
}

struct CounterCase
{
    // A plain integer rather than the enum, so that cases can pass raw values such as -1, 0 and
    // 47.
    int32_t type;
    int32_t value;
    Counters changed; // the counters that differ afterwards, with their new values
};

class UserControllerCounterTest : public UserControllerTest, public ::testing::WithParamInterface<CounterCase>
{
};

constexpr int32_t T(Type_Achievement type)
{
    return static_cast<int32_t>(type);
}

TEST_P(UserControllerCounterTest, OneTypeChangesByItsRule)
{
    // Every type starts at 1, 2, 3 (lifetime, daily, weekly).
    for (int32_t type = 0; type <= 47; ++type)
    {
        // Dereferenced unchecked, so the model must hold a record for every type from 0 to 47. The
        // three different start values reveal a rule that mixes up the counters.
        auto info = User().GetAchievementInfo(type);
        info->lifetime = 1;
        info->daily = 2;
        info->weekly = 3;
    }
    // Expected starts as the full seeded state and only the listed types are replaced, so the
    // comparison also catches a change to any type the case does not name.
    Counters expected = Snapshot(User());
    for (const auto& [type, values] : GetParam().changed)
        expected[type] = values;

    controller->UpdateLocalAchievement(GetParam().type, GetParam().value);
    EXPECT_EQ(Snapshot(User()), expected);
}

// For StageClearCheck the value picks the counter and is not added. Values ending in 022 lead to
// StageClear1 to 5 by their first digit, and those ending in 034 to StageClear6 to 10, so 3034
// raises StageClear8 from {1, 2, 3} to {2, 3, 4}. Of the direct types, Potion adds its value (3
// gives {4, 5, 6}), AccountLevel sets all three (9 gives {9, 9, 9}), and Visit goes up by one even
// for 99.
INSTANTIATE_TEST_SUITE_P(
    Types, UserControllerCounterTest,
    ::testing::Values(
        CounterCase{T(Type_Achievement::StageClearCheck), 1022, {{T(Type_Achievement::StageClear1), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 2022, {{T(Type_Achievement::StageClear2), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 3022, {{T(Type_Achievement::StageClear3), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 4022, {{T(Type_Achievement::StageClear4), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 5022, {{T(Type_Achievement::StageClear5), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 1034, {{T(Type_Achievement::StageClear6), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 2034, {{T(Type_Achievement::StageClear7), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 3034, {{T(Type_Achievement::StageClear8), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 4034, {{T(Type_Achievement::StageClear9), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::StageClearCheck), 5034, {{T(Type_Achievement::StageClear10), {2, 3, 4}}}},
        // any other stage, and the stage counters, towers and Max directly: nothing
        CounterCase{T(Type_Achievement::StageClearCheck), 1023, {}},
        CounterCase{T(Type_Achievement::StageClear7), 5, {}}, CounterCase{T(Type_Achievement::TowerLevel), 5, {}},
        CounterCase{T(Type_Achievement::LunchReward), 5, {}}, CounterCase{T(Type_Achievement::PvP), 5, {}},
        CounterCase{40, 5, {}}, CounterCase{T(Type_Achievement::Max), 5, {}}, CounterCase{0, 5, {}},
        CounterCase{47, 5, {}}, CounterCase{-1, 5, {}},
        // added, set, or raised by one whatever the value
        CounterCase{T(Type_Achievement::Potion), 3, {{T(Type_Achievement::Potion), {4, 5, 6}}}},
        CounterCase{T(Type_Achievement::ValkyrieGrind), -1, {{T(Type_Achievement::ValkyrieGrind), {0, 1, 2}}}},
        CounterCase{T(Type_Achievement::AccountLevel), 9, {{T(Type_Achievement::AccountLevel), {9, 9, 9}}}},
        CounterCase{T(Type_Achievement::Valkyries), 7, {{T(Type_Achievement::Valkyries), {7, 7, 7}}}},
        CounterCase{T(Type_Achievement::Visit), 99, {{T(Type_Achievement::Visit), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::AdventureProgress), 0, {{T(Type_Achievement::AdventureProgress), {2, 3, 4}}}},
        CounterCase{T(Type_Achievement::NewTowerClear), 0, {{T(Type_Achievement::NewTowerClear), {2, 3, 4}}}}));

} // namespace
