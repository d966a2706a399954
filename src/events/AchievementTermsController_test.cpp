// The event mission tracker over fixture tables: the chains, the summary, the counting from
// replies and the fetch.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "events/AchievementTermsController.h"
#include "events/EventFixture.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/testing/ArenaTables.h"
#include "net/AchievementInfo.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_ResearchSkill.h"
#include "net/Packet_StageComplete.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using M = MessageID;
using Network::EventMissionInfo;

// Terms writes its fields in exactly this column order, so the two have to change together.
constexpr const char* TermsHeader =
    "id,achievement_group,terms_1,terms_1_param_1,terms_1_param_2,achievement_count,reward_type,reward_id,"
    "reward_count,next_id,achievenemt_title,achievement_explain,achievement_open,achievement_open_string\n";

/// One `Achievement_terms` row: a mission of `kind` with its two parameters and target.
std::string Terms(int32_t id, int32_t kind, int32_t p1, int32_t p2, int32_t target, int32_t next = 0)
{
    // The fields not passed in are fixed, and `next` 0 ends a chain. Terms(1, 101, 101, 0, 10, 2)
    // gives "1,1,101,101,0,10,1,0,100,2,title,explain,1," with the last column left empty.
    return std::to_string(id) + ",1," + std::to_string(kind) + "," + std::to_string(p1) + "," + std::to_string(p2) +
           "," + std::to_string(target) + ",1,0,100," + std::to_string(next) + ",title,explain,1,\n";
}

// `value` and `completed` are independent: a record that has reached its target but is not
// completed stands for a reward still to be taken.
EventMissionInfo Mission(int32_t id, int32_t value, bool completed = false)
{
    EventMissionInfo record;
    record.mission_id = id;
    record.value = value;
    record.completed = completed;
    return record;
}

// Loads the tables and fills the player before the tracker is made, and starts the recorder last.
// Tests then choose their mission rows with UseTerms, feed replies with Reply and read the outcome
// from the player's own records or from the recorded messages.
class TrackerTest : public event_testing::EventTest
{
protected:
    TrackerTest()
    {
        model_testing::SetArenaTables(tables);
        // Stage 101 lies in world 1 and points to placement set 7, so enemies 501 and 502 belong
        // to it, while 503 belongs to set 8 and must not count.
        tables.Set<Table_Stage>("id,world_id,stage_enemy_data\n101,1,7\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,level\n7,1,501,1\n7,2,502,2\n8,1,503,3\n");
        tables.Load();
        // Heroines 1 to 3 at levels 1 to 3; the last team played has heroine 1, heroine 2, an
        // empty slot and heroine 3.
        Network::UserInfo login;
        login.level = 10;
        login.teams = {model_testing::TeamRecord(1, {1, 2, 0, 3})};
        player = model_testing::ArenaPlayer();
        player->SetLoginData(login);
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        user->User = player;
        tracker = controllers->AddComponent<AchievementTermsController>();
        // Hands the player to the tracker as a broadcast, the way it receives the model in
        // OnMessage.
        Send(M::Event_InfoUpdate_UserData, player, 1);
        // Recorded from here on, so nothing sent during the set-up is in the list. Tests take
        // messages by position, so recording a further message id could shift what they read.
        bus = Record({M::Request_Net_Packet, M::Response_EventMission_Infos, M::Event_EventMission_Infos,
                      M::Response_EventMission_RewardEnableCheck});
    }

    void UseTerms(const std::string& rows)
    {
        // Replaces any rows set before. Their order matters, as the tracker makes its chains in
        // table order.
        tables.Set<Table_Achievement_terms>(TermsHeader + rows);
        tables.Load();
        // Makes the tracker build its index from the new rows right away, so that Chains and
        // BuildSummary, which do not check the index themselves, can be called directly.
        Send(M::Call_Intro_Show, {}, 1);
    }

    /// The reward check's answer.
    bool RewardCheck()
    {
        // Drops what earlier steps recorded, so that exactly one message, the answer, is expected
        // below.
        bus->Clear();
        // Sent immediately, and the tracker answers immediately too, so the answer is already
        // recorded when this call returns.
        MessageManager::Instance().SendImmediate(M::Request_EventMission_RewardEnableCheck, nullptr, {});
        const auto& messages = bus->Messages();
        EXPECT_EQ(messages.size(), 1u);
        return !messages.empty() && messages.back().data.ValueOr(false);
    }

    void Reply(std::shared_ptr<Network::Packet_Base> packet, const std::string& json = "{}")
    {
        // The response text has to be in the packet before it is sent, because the tracker reads
        // the parsed reply while handling the message.
        EXPECT_TRUE(packet->SetResponseJsonText(json)) << json;
        Send(M::Response_Net_Packet, std::move(packet), 1);
    }

    /// The value of the first record of `id`, or -1 without one.
    int32_t ValueOf(int32_t id) const
    {
        // Stops at the first match, the same record the tracker reads and changes. The -1 tells a
        // mission without a record from one that stands at 0.
        for (const auto& record : player->EventMissionInfos())
            if (record.mission_id == id)
                return record.value;
        return -1;
    }

    AchievementTermsController* tracker = nullptr;
    BusRecorder* bus = nullptr;
};

// Summary -------------------------------------------------------------------------------------

TEST_F(TrackerTest, TheSummaryShowsEachChainsCurrentStep)
{
    // Chain 1 → 2 → 3 of stage clears with targets 10; chain 4 of a kind not counted here.
    UseTerms(Terms(1, 101, 101, 0, 10, 2) + Terms(2, 101, 101, 0, 10, 3) + Terms(3, 101, 101, 0, 10) +
             Terms(4, 999, 0, 0, 5));
    // Each case gives the player's records and what both chains must show. In the case with 12 of
    // 10, the step is open and its value is capped to 10, so the reward check says yes. With every
    // step taken the value is 10 as well, but the chain is complete and the check says no.
    const struct
    {
        const char* name;
        std::vector<EventMissionInfo> records;
        int32_t shownStep, value; // of the first chain
        bool complete;
        int32_t otherValue; // of the uncounted chain
        bool rewardCheck;
    } cases[] = {
        {"no record at all", {}, 1, 0, false, 0, false},
        {"first step taken, second without record", {Mission(1, 10, true)}, 2, 0, false, 0, false},
        {"first step under way", {Mission(1, 4)}, 1, 4, false, 0, false},
        {"a value above the target shows the target", {Mission(1, 10, true), Mission(2, 12)}, 2, 10, false, 0, true},
        {"every step taken", {Mission(1, 10, true), Mission(2, 10, true), Mission(3, 10, true)}, 3, 10, true, 0, false},
        {"a kind not counted shows nothing", {Mission(4, 7)}, 1, 0, false, 0, false},
        {"the first record of an id is the one read", {Mission(1, 2), Mission(1, 10)}, 1, 2, false, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Replaces the whole list, so no case sees the records of the one before.
        player->SetEventMissionInfos(c.records);
        const auto summary = tracker->BuildSummary(*player);
        // Four rows make two entries: rows 2 and 3 are steps of the chain that starts at row 1.
        ASSERT_EQ(summary->ProgressMissions.size(), 2u);
        const auto& first = summary->ProgressMissions[0];
        EXPECT_EQ(first.Index, 0);
        EXPECT_EQ(first.TableData->id, c.shownStep);
        EXPECT_EQ(first.Value, c.value);
        EXPECT_EQ(first.Complete, c.complete);
        EXPECT_EQ(summary->ProgressMissions[1].Index, 1);
        EXPECT_EQ(summary->ProgressMissions[1].Value, c.otherValue);
        EXPECT_EQ(RewardCheck(), c.rewardCheck);
        EXPECT_EQ(player->EventMissionInfos().size(), c.records.size()) << "the summary makes no record";
    }
}

TEST_F(TrackerTest, ChainsStopAtCyclesAndMissingRowsAndAreBuiltOnce)
{
    // Has to exist before UseTerms, whose build already logs the first pair of errors.
    engine::testing::LogRecorder log;
    // 1 ↔ 2 loop; 3 names no row; 6 is reached from 5 and again from 4, which stands below it.
    UseTerms(Terms(1, 101, 101, 0, 5, 2) + Terms(2, 101, 101, 0, 5, 1) + Terms(3, 101, 101, 0, 5, 99) +
             Terms(5, 1, 1, 0, 5, 6) + Terms(6, 1, 1, 0, 5) + Terms(4, 1, 1, 0, 5, 6));
    // Built a second time from empty, as when the title screen shows again.
    Send(M::Call_Intro_Show, {}, 1);
    // Reduces each chain to its row ids, so that all chains can be compared in one step.
    std::vector<std::vector<int32_t>> chains;
    for (const auto& [head, steps] : tracker->Chains())
    {
        std::vector<int32_t> ids;
        for (const auto& step : steps)
            ids.push_back(step->id);
        chains.push_back(ids);
    }
    // Rows 2 and 6 start no chain, because 1 and 5 had taken them in before their turn. Row 4
    // comes last and still gets 6 as its next step, since a row is refused only within the same
    // chain.
    EXPECT_EQ(chains, (std::vector<std::vector<int32_t>>{{1, 2}, {3}, {5, 6}, {4, 6}}));
    EXPECT_EQ(log.Count("leads back to mission 1", engine::LogType::Error), 2u) << "one line a build";
    EXPECT_EQ(log.Count("names next mission 99", engine::LogType::Error), 2u);

    // A stage clear counts each matching row once, although the index was built twice.
    auto packet = std::make_shared<Network::Packet_StageComplete>(101);
    // Skill 0 in world 1 fits the rows 4, 5 and 6, whose parameters are 1 and 0.
    packet->RequestData()->final_skill_id = 0;
    Reply(packet);
    // Both steps of the chain advance, as the counting goes by kind and parameters and not by the
    // step the player has reached.
    EXPECT_EQ(ValueOf(1), 1);
    EXPECT_EQ(ValueOf(2), 1);
    EXPECT_EQ(ValueOf(6), 1) << "a row of two chains is one record";
}

// Counting ------------------------------------------------------------------------------------

TEST_F(TrackerTest, AStageCompletionCountsItsSixStepsInOrder)
{
    // Listed in the table in the reverse of the counting order: the new records follow the
    // counting, not the table.
    UseTerms(Terms(19, 103, 101, 3, 9) + Terms(17, 103, 101, 0, 9) + Terms(18, 103, 101, 2, 9) +
             Terms(16, 103, 101, 1, 9) + Terms(20, 102, 503, 0, 9) + Terms(15, 102, 501, 0, 9) +
             Terms(14, 101, 101, 0, 9) + Terms(13, 200, 1, 0, 9) + Terms(12, 100, 1, 1, 9) +
             Terms(11, 2, 1, 0, 9) + Terms(10, 1, 1, 4, 9));
    auto packet = std::make_shared<Network::Packet_StageComplete>(101);
    // Together with world 1 of the stage this matches row 10, whose parameters are 1 and 4.
    packet->RequestData()->final_skill_id = 4;
    Network::Packet_StageComplete::Skills used;
    used.skill_id = 1;
    used.count = 3;
    packet->RequestData()->skills = {used};
    Reply(packet);
    // Read in list order: a new record is appended when its row is first counted, so the order of
    // this list is the order of the steps.
    std::vector<std::pair<int32_t, int32_t>> records;
    for (const auto& record : player->EventMissionInfos())
        records.emplace_back(record.mission_id, record.value);
    // The four slot records follow the team {1, 2, 0, 3}, which puts row 17 for the empty slot
    // between 18 and 19. Row 20 is absent altogether, not present with 0, because a row that never
    // matches gets no record.
    EXPECT_EQ(records, (std::vector<std::pair<int32_t, int32_t>>{
                           {10, 1}, // world 1 finished by skill 4
                           {11, 3}, // skill 1 used three times
                           {12, 1}, // heroine 1 in world 1
                           {13, 1}, // heroine 1's level
                           {14, 1}, // stage 101
                           {15, 1}, // monster 501 of the stage's placement, not 503
                           {16, 1}, // slot 1: heroine 1
                           {18, 1}, // slot 2: heroine 2
                           {17, 1}, // slot 3: empty
                           {19, 1}, // slot 4: heroine 3
                       }));

    // The count ends before its first step when the stage is unknown, so even the team and skill
    // missions stay as they were.
    Reply(std::make_shared<Network::Packet_StageComplete>(999));
    EXPECT_EQ(ValueOf(14), 1) << "a stage missing from the table counts nothing";
}

TEST_F(TrackerTest, HeroineRepliesSetOrAddTheirKinds)
{
    // Row 5 asks for heroine 99, whom the player does not have, so that a reply for her has a
    // mission it could wrongly advance.
    UseTerms(Terms(1, 204, 1, 0, 10) + Terms(2, 201, 1, 0, 10) + Terms(3, 200, 2, 0, 10) + Terms(4, 203, 3, 0, 10) +
             Terms(5, 201, 99, 0, 10));
    const struct
    {
        const char* name;
        // A function and not a finished packet, because some cases also change the player. That
        // change must happen when the case runs, or it would already be there for the cases before
        // it.
        std::function<std::shared_ptr<Network::Packet_Base>()> packet;
        std::string reply;
        int32_t mission, before, after;
    } cases[] = {
        {"training a skill to level 5 sets 5 over a higher value",
         [this]
         {
             // The tracker takes the level from the player model, so the test sets it there; the
             // packet only says which heroine and which skill index. The skill at index 0 has id
             // 1, the parameter of row 1.
             player->GetValkyrie(1)->GetSkillDataByIndex(0)->SetLevel(5);
             auto p = std::make_shared<Network::Packet_ResearchSkill>(1);
             p->RequestData()->skill_index = 0;
             return p;
         },
         "{}", 1, 9, 5},
        {"an awakening sets the heroine's awakening",
         [this]
         {
             // Set in the model for the same reason: the packet carries the heroine's id, and the
             // number 2 is read from her.
             player->GetValkyrie(1)->Awaken = 2;
             return std::make_shared<Network::Packet_HeroAwake>(1);
         },
         "{}", 2, 0, 2},
        {"a level-up sets the heroine's level", [] { return std::make_shared<Network::Packet_HeroConsumable>(2); },
         "{}", 3, 0, 2},
        {"an enchantment that worked adds one",
         [] { return std::make_shared<Network::Packet_HeroEquipmentEnchant>(3); }, R"({"is_success": true})", 4, 1,
         2},
        {"an enchantment that failed adds nothing",
         [] { return std::make_shared<Network::Packet_HeroEquipmentEnchant>(3); }, R"({"is_success": false})", 4, 1,
         1},
        {"a heroine the player lacks counts nothing", [] { return std::make_shared<Network::Packet_HeroAwake>(99); },
         "{}", 5, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case from one record with a known value, so 9 → 5 shows a value being set
        // and 1 → 2 one being added to.
        player->SetEventMissionInfos({Mission(c.mission, c.before)});
        Reply(c.packet(), c.reply);
        EXPECT_EQ(ValueOf(c.mission), c.after);
    }
}

// Fetch ---------------------------------------------------------------------------------------

TEST_F(TrackerTest, OneFetchIsOutAtATimeAndAFailedOneIsForgotten)
{
    UseTerms(Terms(1, 101, 101, 0, 10));
    Send(M::Request_EventMission_Infos, {}, 1);
    // Comes while the first fetch is still out, so it must not send a second packet.
    Send(M::Request_EventMission_Infos, {}, 1);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    // The first reply answers the request and ends the waiting, so the same reply sent again below
    // is posted as a change notice.
    Reply(std::make_shared<Network::Packet_EventMissions>(), R"({"event_missions": []})");
    Reply(std::make_shared<Network::Packet_EventMissions>(), R"({"event_missions": []})");
    EXPECT_EQ(bus->Count(M::Response_EventMission_Infos), 1u) << "answered once";
    EXPECT_EQ(bus->Count(M::Event_EventMission_Infos), 1u) << "somebody else's fetch is a change notice";
    // Message 0 is the packet request, so the answer stands at position 1.
    const auto answer = bus->Messages()[1].data.As<Msg_EventMissionInfo>();
    ASSERT_TRUE(answer);
    // The chain is listed although the player has no record for it.
    EXPECT_EQ(answer->ProgressMissions.size(), 1u);

    // A fetch that fails leaves the next request free to go out.
    bus->Clear();
    Send(M::Request_EventMission_Infos, {}, 1);
    // Asserted, not just expected, because the next line reads message 0 and there has to be one.
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    // The error carries the very packet that was sent out; its PacketID is how the tracker knows
    // that its own kind of fetch failed.
    Send(M::Response_Net_Error, bus->Messages()[0].data, 1);
    EXPECT_FALSE(tracker->IsWaiting());
    Send(M::Request_EventMission_Infos, {}, 1);
    // Both requests since the Clear are counted: the failed one and the one sent after it.
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 2u);
}

} // namespace
