// The workshop, heroine management, arena, 3v3 arena, mission and summon appliers end to end:
// the client signs in as a guest against the stand-in game server, sends each call these
// appliers own through the request queue and checks the model, the hand-over store and the
// analytics recorded after each reply.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "core/Type_Contents.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_ArenaUser.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaCustomGroup.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaTicket.h"
#include "net/Packet_GroupArenaUser.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_HeroRebirth.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/Packet_ResearchSkill.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "net/TeamInfo.h"
#include "platform/Analytics.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Weekly_mission.h"
#include "user/testing/StandinClientTest.h"

namespace
{

using GA = GameAnalyticsManager;
using A = Type_Achievement;
using Key = UIStateInfoManager::Key;

/// A team of the given heroines in formation 1, the first leading.
Network::TeamInfo TeamOf(std::vector<int32_t> heroIds)
{
    Network::TeamInfo team;
    team.formation_id = 1;
    // Reads the first id, so the list must not be empty.
    team.leader_hero_id = heroIds.front();
    // Brings the list to four places, with 0 for an empty one: {1001} becomes {1001, 0, 0, 0}. A
    // longer list would be cut to its first four.
    heroIds.resize(4, 0);
    team.hero_ids = heroIds;
    return team;
}

// Signs in before each test and gives the tests one way to send a call and look at its effects.
// Call drops what was recorded before, sends and waits; Counter, Sent, Result, Stored and
// Requested then read the model, the analytics, the messages and the hand-over store.
class AppliersStandinTest : public user_testing::StandinClientTest
{
protected:
    void SetUp() override
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The plain pointer is taken while the unique_ptr still owns the object; after the move on
        // the next line recording is empty.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GA::Instance().SetEnable(true);
        // The analytics manager and the UI store are singletons that outlive a test, so the flag
        // and the store are reset here as well as in TearDown.
        GA::Instance().Gach_Custom = false;
        UIStateInfoManager::Instance().Clear();
        user_testing::StandinClientTest::SetUp();
        // Needs the client that the base SetUp builds. A fatal failure here keeps the test body
        // from running on an account that is not signed in.
        ASSERT_TRUE(SignIn()) << "the login chain did not finish";
    }
    void TearDown() override
    {
        // The client goes first, while the recording analytics are still installed; they are
        // detached only at the end of this function.
        user_testing::StandinClientTest::TearDown();
        GA::Instance().SetEnable(false);
        GA::Instance().Gach_Custom = false;
        // The workshop test sets these two fields by hand, so they are put back for the tests that
        // follow.
        GA::Instance().LabRuneAffiliation = Type_Affiliation::None;
        GA::Instance().LabRuneID = 0;
        UIStateInfoManager::Instance().Clear();
        platform::Analytics::SetCurrent(nullptr);
    }

    // Lists the message ids the fixture's helpers depend on: Result looks for the outcome
    // messages, Requested for the network requests, and OnRecorded for the pre-battle snapshot. A
    // test that wants to inspect a further message of this sort should add its id.
    std::vector<MessageID> Recorded() const override
    {
        return {MessageID::Event_Workshop_Affiliation_RuneUpgradeResult, MessageID::Event_Lab_Equipment_EnhanceResult,
                MessageID::Event_CharacterInfo_Equipment_Enchant_Result, MessageID::Event_InfoUpdate_Valkyries,
                MessageID::Event_Battle_ResultPreInfo, MessageID::Request_Net_Packet};
    }
    // Looks at the model from inside the delivery. Reading the grade after the call would show the
    // value already changed by the reply, so the order could not be checked.
    void OnRecorded(const BusRecorder::Received& m) override
    {
        // The pre-battle snapshot is read while it is delivered: the reply is not applied yet.
        if (m.id == MessageID::Event_Battle_ResultPreInfo && controller->UserData()->PvPData())
            gradeAtSnapshot = controller->UserData()->PvPData()->Grade;
    }

    Data_User& User() { return *controller->UserData(); }

    /// Sends the packet with the analytics and recorded messages of earlier calls dropped, and
    /// steps one frame more for the result messages the appliers post.
    bool Call(const std::shared_ptr<Network::Packet_Base>& packet)
    {
        // Both recorders are emptied first, so that the assertions after a call see only that
        // call's events and messages.
        analytics->Clear();
        recorder->Clear();
        // The answer is kept before the extra frame, which runs even when the call was not
        // answered. One test uses a false result to notice that a piece cannot be enhanced
        // further.
        const bool answered = Answered(packet);
        RunFrames(1);
        return answered;
    }
    // Gives the lifetime figure of an achievement. The tests read it before and after a call and
    // compare the difference, so they do not depend on the starting account.
    int32_t Counter(A type) { return User().GetAchievementInfo(static_cast<int32_t>(type))->lifetime; }
    // Returns the recorded events as text, in the order they were sent. Searching backwards from
    // position 0 makes this a test for the start of the line, and the empty default prefix matches
    // every event.
    std::vector<std::string> Sent(const std::string& prefix = "") const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            if (const std::string line = event.ToString(); line.rfind(prefix, 0) == 0)
                sent.push_back(line);
        return sent;
    }
    // Takes the first message of this id that carries a bool. An empty result means that no such
    // message came, which is different from a message that reports false.
    std::optional<bool> Result(MessageID id) const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const bool* value = m.data.As<bool>())
                    return *value;
        return std::nullopt;
    }
    std::optional<int32_t> Stored(Key key) const
    {
        // The payload is held in a local variable because As returns a pointer, which must not
        // outlive the payload it was taken from.
        const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(key);
        if (const int32_t* value = stored.As<int32_t>())
            return *value;
        return std::nullopt;
    }
    // Gives the packet ids in the order they were requested. The call under test is itself among
    // them, followed by requests its reply led to.
    std::vector<Network::PacketID> Requested() const
    {
        std::vector<Network::PacketID> ids;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    ids.push_back(packet->PacketID);
        return ids;
    }

    // Does not own the object: platform::Analytics holds it from SetUp until TearDown replaces it.
    platform::RecordingAnalytics* analytics = nullptr;
    // Stays empty until a snapshot arrives while the model has arena data; each later snapshot
    // overwrites it.
    std::optional<int32_t> gradeAtSnapshot;
};

// The steps run on one account and build on each other: slot 0 is started first and finished
// later, and balances change all along. Each step therefore reads its own starting values just
// before its call.
TEST_F(AppliersStandinTest, WorkshopRepliesUpdateSlotsRunesAndRewards)
{
    Data_User& user = User();
    ASSERT_EQ(user.ValkyrieProductionList().size(), 4u);

    // A production with a Rosemary material draws a Rosemary heroine into slot 0.
    auto start = std::make_shared<Network::Packet_ResearchHero>();
    start->RequestData()->index = 0;
    start->RequestData()->reagent_counts = {100, 100, 100};
    // Asks for 10 of item 4, the same amount the item count must fall by below.
    start->RequestData()->faction_reagent = std::make_shared<Network::ItemInfo>(Network::ItemInfo{4, 10});
    const int32_t material = user.GetItemCount(4);
    ASSERT_TRUE(Call(start));
    EXPECT_EQ(user.GetItemCount(4), material - 10);
    EXPECT_EQ(user.GetValkyrieProduction(0)->FactionType(), Type_Affiliation::Rosemary);
    EXPECT_GT(user.GetValkyrieProduction(0)->Duration(), 0);
    // Comparing the whole list also proves that no second resource event was sent.
    EXPECT_EQ(Sent("Resource"), (std::vector<std::string>{"Resource Sink Gold Recruit Start =1"}));

    // A locked slot below its account level opens for its row's 200 diamonds.
    auto unlock = std::make_shared<Network::Packet_ResearchHeroSlotUnlock>();
    unlock->RequestData()->index = 2;
    int32_t cash = user.Diamond();
    ASSERT_TRUE(Call(unlock));
    EXPECT_FALSE(user.GetValkyrieProduction(2)->IsLock());
    EXPECT_EQ(user.Diamond(), cash - 200);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Sink Meteor Recruit HireSlotPurchase =200"}));

    // Finishing early costs diamonds; the heroine joins and the owned count is recorded.
    auto finish = std::make_shared<Network::Packet_ResearchHeroComplete>();
    finish->RequestData()->index = 0;
    const int32_t produced = Counter(A::ValkyrieProduction);
    cash = user.Diamond();
    ASSERT_TRUE(Call(finish));
    EXPECT_EQ(user.GetValkyrieProduction(0)->Duration(), 0);
    // Only a fall is checked, since the price of finishing early is not fixed here.
    EXPECT_LT(user.Diamond(), cash);
    EXPECT_EQ(Counter(A::ValkyrieProduction), produced + 1);
    // This counter follows the number of heroines owned, while ValkyrieProduction goes up by one
    // for each finish.
    EXPECT_EQ(Counter(A::Valkyries), user.ValkyrieCount());
    EXPECT_EQ(Sent("Design"), (std::vector<std::string>{"Design Recruit:Immediately:On"}));

    // Nothing is ready: the counter still advances, no diamonds are spent.
    cash = user.Diamond();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ResearchHeroCompleteAll>()));
    // The baseline is from before the single finish, so the 2 is made up of one for that call and
    // one for this one.
    EXPECT_EQ(Counter(A::ValkyrieProduction), produced + 2);
    EXPECT_EQ(user.Diamond(), cash);
    EXPECT_TRUE(Sent("Resource").empty());

    // Larok's third-page rune succeeds at even odds: attempts come out both ways.
    GA::Instance().LabRuneAffiliation = Type_Affiliation::Larok;
    // The packet carries only the rune id. The affiliation and the id are set on the analytics
    // manager by hand, since no screen does it in this test.
    GA::Instance().LabRuneID = 631;
    // The same rune object is kept through the loop, so its level can change only if the replies
    // update it in place.
    const auto rune = user.GetAffiliationData(Type_Affiliation::Larok)->GetRune(631);
    ASSERT_TRUE(rune);
    std::vector<bool> outcomes;
    // The loop stops at the first outcome that differs from the earlier ones, so comparing the
    // first with the last is enough: true, true, false ends after three attempts. Six attempts are
    // the limit.
    for (int attempt = 0; attempt < 6 && (outcomes.size() < 2 || outcomes.front() == outcomes.back()); ++attempt)
    {
        SCOPED_TRACE(attempt);
        const int32_t level = rune->Level;
        const int32_t counted = Counter(A::AffiliationRune);
        const int32_t gold = user.Gold();
        ASSERT_TRUE(Call(std::make_shared<Network::Packet_HouseRunes>(631)));
        const auto success = Result(MessageID::Event_Workshop_Affiliation_RuneUpgradeResult);
        // Checks that an outcome message arrived, not that the upgrade worked; the value itself is
        // read through the pointer syntax below.
        ASSERT_TRUE(success);
        outcomes.push_back(*success);
        EXPECT_EQ(rune->Level, level + (*success ? 1 : 0));
        EXPECT_EQ(Counter(A::AffiliationRune), counted + (*success ? 1 : 0));
        EXPECT_LT(user.Gold(), gold) << "paid either way";
        const auto progression = Sent("Progression");
        // The size is asserted first because the next line indexes the second event, the one that
        // tells success from failure.
        ASSERT_EQ(progression.size(), 2u);
        EXPECT_EQ(progression[1].rfind(*success ? "Progression Complete" : "Progression Fail", 0), 0u);
        EXPECT_EQ(Sent("Design"), (std::vector<std::string>{"Design Lab:House:In"}));
    }
    // Guards the calls to front() and back(), which need a filled list.
    ASSERT_GE(outcomes.size(), 2u);
    EXPECT_NE(outcomes.front(), outcomes.back()) << "both outcomes";

    // Larok's first page reward: its pages bit set and the reward members.
    auto page = std::make_shared<Network::Packet_HouseReward>();
    page->RequestData()->faction = 6;
    page->RequestData()->page = 1;
    const int32_t gold = user.Gold();
    ASSERT_TRUE(Call(page));
    EXPECT_TRUE(user.GetAffiliationData(Type_Affiliation::Larok)->CheckRewarded(1));
    // Page 2 is checked as well, to show that claiming one page does not mark its neighbour.
    EXPECT_FALSE(user.GetAffiliationData(Type_Affiliation::Larok)->CheckRewarded(2));
    EXPECT_GT(user.Gold(), gold);

    // Twenty tokens of the grade 3 heroine (15 points each) fill the grinder's gauge; its
    // reward empties it.
    auto grind = std::make_shared<Network::Packet_ResearchBreakHero>();
    grind->RequestData()->hero_id = 1002;
    grind->RequestData()->amount = 20;
    const int32_t points = user.BreakHeroPoint();
    ASSERT_TRUE(Call(grind));
    EXPECT_EQ(user.BreakHeroPoint(), points + 300);
    const int32_t kit = user.GetItemCount(1002);
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ResearchBreakHeroReward>()));
    // The 300 points gained above, 20 tokens at 15 each, are taken off again. Measured against the
    // starting value, this also holds for an account that began with some points.
    EXPECT_EQ(user.BreakHeroPoint(), points);
    EXPECT_EQ(user.GetItemCount(1002), kit + 1);
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

// Walks through recruiting, awakening, rebirth, enhancement, enchantment, skill training and
// grinding on one account. The steps that can fail are repeated until the wanted outcomes are
// seen, with the counters checked after every attempt.
TEST_F(AppliersStandinTest, HeroineGrowthRepliesUpdateTheHeroineAndCountByOutcome)
{
    Data_User& user = User();

    // Heroine 1004 has her pieces: the recruit makes her owned and new.
    ASSERT_TRUE(user.GetValkyrie(1004));
    // A heroine who is not owned still has an entry in the model, so ownership is read from
    // IsEnable and not from whether GetValkyrie finds her.
    EXPECT_FALSE(user.GetValkyrie(1004)->IsEnable());
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_HeroRecruit>(1004)));
    EXPECT_TRUE(user.GetValkyrie(1004)->IsEnable());
    EXPECT_EQ(user.GetValkyrie(1004)->Piece, 0);
    // The saved list holds ids as text, hence the search for "1004" as a string.
    const auto fresh = SaveManager::GetStringList(SaveManager::Key::NewValkyries);
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), "1004"), fresh.end());
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 0u);

    // The awakening of 1006, at her maximum level, spends gold and counts; the reward waiting
    // for 1001 (the test account's) is taken.
    const int32_t awakened = Counter(A::Awaken);
    int32_t gold = user.Gold();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_HeroAwake>(1006)));
    EXPECT_EQ(user.GetValkyrie(1006)->Awaken, 1);
    EXPECT_EQ(Counter(A::Awaken), awakened + 1);
    // The expected amount is worked out from the gold really spent: a fall from 1000 to 400 would
    // have to be reported as =600. The test thus needs no fixed price.
    EXPECT_EQ(Sent("Resource"),
              (std::vector<std::string>{"Resource Sink Gold Manager Advancement =" + std::to_string(gold - user.Gold())}));
    const int32_t cash = user.Diamond();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_HeroAwakeReward>(1001)));
    EXPECT_EQ(user.Diamond(), cash + 40);

    gold = user.Gold();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_HeroRebirth>(1002)));
    EXPECT_EQ(user.GetValkyrie(1002)->Rebirth, 1);
    // Rebirth must leave the gold as it was, in contrast to the awakening above.
    EXPECT_EQ(user.Gold(), gold);

    // Enhancement of slot 0, then slot 1, until an attempt fails; the counters follow the
    // outcome.
    std::vector<bool> outcomes;
    int32_t slot = 0;
    // Ends at the first failure or after 30 rounds. A refused call uses up a round too but adds no
    // outcome.
    for (int attempt = 0; attempt < 30 && std::find(outcomes.begin(), outcomes.end(), false) == outcomes.end();
         ++attempt)
    {
        SCOPED_TRACE(attempt);
        auto enhance = std::make_shared<Network::Packet_HeroEquipment>(1001);
        enhance->RequestData()->index = slot;
        const int32_t enhanced = Counter(A::Enhancement);
        const int32_t failed = Counter(A::EnhancementFailure);
        gold = user.Gold();
        if (!Call(enhance))
        {
            // A refusal moves on from slot 0 to slot 1. A second one makes slot 2, and the loop
            // ends there.
            if (++slot > 1)
                break; // both pieces reached her cap
            continue;
        }
        const auto success = Result(MessageID::Event_Lab_Equipment_EnhanceResult);
        ASSERT_TRUE(success);
        outcomes.push_back(*success);
        // Each attempt raises exactly one of the two counters: a success adds 1 to Enhancement and
        // 0 to EnhancementFailure, a failure the other way round.
        EXPECT_EQ(Counter(A::Enhancement), enhanced + (*success ? 1 : 0));
        EXPECT_EQ(Counter(A::EnhancementFailure), failed + (*success ? 0 : 1));
        EXPECT_EQ(Sent("Resource"),
                  (std::vector<std::string>{"Resource Sink Gold Equip Enhance =" + std::to_string(gold - user.Gold())}));
    }
    // The loop ends on a failure, so at least one success must have come before it for both checks
    // to hold.
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), true), outcomes.end());
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), false), outcomes.end());

    // Enchantment of the head until both outcomes: only a success counts.
    outcomes.clear();
    // Starts from the emptied list and stops as soon as the first and last outcomes differ, or
    // after 40 attempts. Here every attempt must be answered; a refusal ends the test.
    for (int attempt = 0; attempt < 40 && (outcomes.size() < 2 || outcomes.front() == outcomes.back()); ++attempt)
    {
        SCOPED_TRACE(attempt);
        auto enchant = std::make_shared<Network::Packet_HeroEquipmentEnchant>(1001);
        enchant->RequestData()->part = 0;
        enchant->RequestData()->enchant_type = 1;
        enchant->RequestData()->enchant_id = 1;
        const int32_t enchanted = Counter(A::Enchantment);
        ASSERT_TRUE(Call(enchant));
        const auto success = Result(MessageID::Event_CharacterInfo_Equipment_Enchant_Result);
        ASSERT_TRUE(success);
        outcomes.push_back(*success);
        EXPECT_EQ(Counter(A::Enchantment), enchanted + (*success ? 1 : 0));
        // One resource event is expected whatever the outcome, so a failed enchantment is paid for
        // as well.
        EXPECT_EQ(Sent("Resource").size(), 1u);
        // Only the start of the line is compared, because the amount follows it.
        EXPECT_EQ(Sent("Resource").front().rfind("Resource Sink Gold Equip ScrollHead", 0), 0u);
    }
    ASSERT_GE(outcomes.size(), 2u);
    EXPECT_NE(outcomes.front(), outcomes.back());

    auto skill = std::make_shared<Network::Packet_ResearchSkill>(1001);
    skill->RequestData()->skill_index = 0;
    const int32_t trained = Counter(A::SkillTraining);
    ASSERT_TRUE(Call(skill));
    EXPECT_EQ(Counter(A::SkillTraining), trained + 1);

    auto grind = std::make_shared<Network::Packet_ResearchBreakHero>();
    grind->RequestData()->hero_id = 1002;
    grind->RequestData()->amount = 5;
    const int32_t ground = Counter(A::ValkyrieGrind);
    const int32_t points = user.BreakHeroPoint();
    ASSERT_TRUE(Call(grind));
    // The counter rises by the number of tokens, not by the number of calls: 5 tokens add 5 here
    // and 5 x 15 = 75 points below.
    EXPECT_EQ(Counter(A::ValkyrieGrind), ground + 5);
    EXPECT_EQ(user.BreakHeroPoint(), points + 75) << "15 points a token of grade 3";
    EXPECT_EQ(Sent("Design"), (std::vector<std::string>{"Design Lab:Decomposition:CharacterID1002"}));
    EXPECT_EQ(Sent("Resource Sink").size(), 1u) << "the grinder costs gold";
}

// Follows one account through a lost fight, a revenge that is won, and a sweep. The grade read at
// the beginning is the reference for the drop after the loss and for the return after the win.
TEST_F(AppliersStandinTest, ArenaRepliesHandOverGradesAndCount)
{
    // Opens the arena on the server before the first arena call is made.
    server->OpenContents({Type_Contents::PvP});
    Data_User& user = User();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ArenaUser>()));
    // The call itself, then the achievements the reply asks for.
    EXPECT_EQ(Requested(), (std::vector<Network::PacketID>{Network::PacketID::ArenaUser,
                                                           Network::PacketID::Achievements}));
    const int32_t grade = user.PvPData()->Grade;
    EXPECT_GT(grade, 0);

    auto team = std::make_shared<Network::Packet_ArenaTeams>("attack");
    team->RequestData()->team = std::make_shared<Network::TeamInfo>(TeamOf({1001, 1002, 1003}));
    ASSERT_TRUE(Call(team));
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ArenaEnemies>()));
    ASSERT_EQ(user.PvPData()->Enemies.size(), 3u);
    // Copied as a string, so it stays usable for the revenge even if a later reply replaces the
    // list of enemies.
    const std::string enemy = user.PvPData()->Enemies[0]->UserID;

    // Each fight needs a ticket: buy one first.
    const int32_t tickets = user.PvPTicket();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ArenaTicket>()));
    EXPECT_EQ(user.PvPTicket(), tickets + 1);
    EXPECT_EQ(user.DailyArenaTicketPurchase(), 1);

    auto fight = std::make_shared<Network::Packet_ArenaBattle>();
    fight->RequestData()->enemy_id = enemy;
    const int32_t challenged = Counter(A::ArenaChallenge);
    ASSERT_TRUE(Call(fight));
    // The challenge is counted when the fight starts. The same expected value is checked again
    // after the result, to show that the result does not count it a second time.
    EXPECT_EQ(Counter(A::ArenaChallenge), challenged + 1);
    ASSERT_FALSE(Sent("Progression").empty());

    // A lost fight drops the rating below the grade's floor.
    auto result = std::make_shared<Network::Packet_ArenaBattleComplete>();
    result->RequestData()->star = 0;
    // The token is read from the model only after the fight has been answered, and the revenge
    // further down reads it afresh for its own result.
    result->RequestData()->token = user.PvPData()->Token;
    const int32_t defeats = Counter(A::ArenaDefeat);
    ASSERT_TRUE(Call(result));
    EXPECT_EQ(gradeAtSnapshot, grade) << "the snapshot is delivered before the reply is applied";
    // The store must hold both sides of the change: the grade from before the reply and the one
    // the model has now.
    EXPECT_EQ(Stored(Key::PvP_Result_PrevGrade), grade);
    EXPECT_EQ(Stored(Key::PvP_Result_CurrentGrade), user.PvPData()->Grade);
    EXPECT_NE(user.PvPData()->Grade, grade);
    EXPECT_EQ(Counter(A::ArenaDefeat), defeats + 1);
    EXPECT_EQ(Counter(A::ArenaChallenge), challenged + 1);
    EXPECT_EQ(Sent("Progression Fail").size(), 1u);

    // Revenge on the winner, then a won result.
    auto revenge = std::make_shared<Network::Packet_ArenaBattleRevenge>();
    revenge->RequestData()->enemy_id = enemy;
    const int32_t cash = user.Diamond();
    ASSERT_TRUE(Call(revenge));
    // Unlike the first fight, no ticket is bought for the revenge; it is paid in diamonds.
    EXPECT_LT(user.Diamond(), cash);
    result = std::make_shared<Network::Packet_ArenaBattleComplete>();
    result->RequestData()->star = 1;
    result->RequestData()->token = user.PvPData()->Token;
    const int32_t victories = Counter(A::ArenaVictory);
    ASSERT_TRUE(Call(result));
    EXPECT_EQ(Counter(A::ArenaVictory), victories + 1);
    // The win brings back the grade held before the lost fight.
    EXPECT_EQ(Stored(Key::PvP_Result_CurrentGrade), grade);

    // A sweep counts a challenge only.
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ArenaTicket>()));
    auto sweep = std::make_shared<Network::Packet_ArenaBattleQuick>();
    sweep->RequestData()->enemy_id = user.PvPData()->Enemies[0]->UserID;
    const int32_t challenges = Counter(A::ArenaChallenge);
    const int32_t wins = Counter(A::ArenaVictory);
    ASSERT_TRUE(Call(sweep));
    EXPECT_EQ(Counter(A::ArenaChallenge), challenges + 1);
    EXPECT_EQ(Counter(A::ArenaVictory), wins);
    // The expected list is built from the recorded lines themselves. It matches only if there is
    // exactly one start followed by exactly one complete; at(0) throws if either is absent.
    EXPECT_EQ(Sent("Progression"), (std::vector<std::string>{Sent("Progression Start").at(0),
                                                             Sent("Progression Complete").at(0)}));

    const int32_t coins = user.PvPCoin();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_ArenaSeasonReward>()));
    // Allows for a season reward that holds no coins; the flag on the next line shows that the
    // claim was taken.
    EXPECT_GE(user.PvPCoin(), coins);
    EXPECT_FALSE(user.PvPData()->IsRewardAvail);
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

// Plays two fights that differ in the rounds won. The first must pay the grade reward and put it
// in the store, the second must clear it again.
TEST_F(AppliersStandinTest, GroupArenaRepliesHandOverGradesAndTheGradeReward)
{
    server->OpenContents({Type_Contents::PvP3vs3});
    Data_User& user = User();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaUser>()));
    auto teams = std::make_shared<Network::Packet_GroupArenaTeams>("attack");
    // Each of the three teams gets a single heroine, so the first is {1001, 0, 0, 0}, and no
    // heroine is used twice.
    for (const int32_t hero : {1001, 1002, 1003})
        teams->RequestData()->teams.push_back(TeamOf({hero}));
    ASSERT_TRUE(Call(teams));
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaEnemies>()));
    ASSERT_EQ(user.PvP3vs3Data()->Enemies.size(), 3u);
    const std::string enemy = user.PvP3vs3Data()->Enemies[0]->UserID;

    int32_t cash = 0; // the diamonds before the last result
    // Buys a ticket, starts the fight and reports its result, leaving the recorded events of the
    // result for the caller to check. It returns nothing because a failed ASSERT leaves by a plain
    // return.
    const auto fight = [&](int32_t rounds) {
        ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaTicket>()));
        auto start = std::make_shared<Network::Packet_GroupArenaBattleStart>();
        start->RequestData()->enemy_id = enemy;
        ASSERT_TRUE(Call(start));
        auto result = std::make_shared<Network::Packet_GroupArenaBattleComplete>();
        result->RequestData()->star = rounds;
        // Read after the start has been answered, so that it belongs to this fight.
        result->RequestData()->token = user.PvP3vs3Data()->Token;
        // Taken after the ticket and the start, so that only what the result itself pays shows up
        // in the comparison.
        cash = user.Diamond();
        ASSERT_TRUE(Call(result));
    };
    // The first fight reaches a grade: its highest-grade reward pays once.
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Result_GradeReward, 7);
    const int32_t grade = user.PvP3vs3Data()->Grade;
    fight(1);
    EXPECT_EQ(Stored(Key::PvP3vs3_Result_PrevGrade), grade);
    EXPECT_EQ(Stored(Key::PvP3vs3_Result_CurrentGrade), user.PvP3vs3Data()->Grade);
    // The 7 put into the store beforehand must have been replaced by the amount paid, not kept or
    // added to.
    EXPECT_EQ(Stored(Key::PvP3vs3_Result_GradeReward), 100);
    EXPECT_EQ(user.Diamond(), cash + 100);
    EXPECT_EQ(Sent("Resource Source Meteor"),
              (std::vector<std::string>{"Resource Source Meteor Reward PvP3vs3RankAchive =100"}));
    EXPECT_EQ(Sent("Progression Fail").size(), 1u) << "one round won is a lost fight";
    // The next fight pays none: the stored reward is cleared.
    fight(2);
    // Tests for the key itself: the entry has to be gone, a stored 0 would not do.
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::PvP3vs3_Result_GradeReward));
    // Two rounds won make a victory, where one round was reported as a failure above.
    EXPECT_EQ(Sent("Progression Complete").size(), 1u);

    // Revenge needs a fight the opponent won.
    auto revenge = std::make_shared<Network::Packet_GroupArenaRevenge>();
    revenge->RequestData()->enemy_id = enemy;
    ASSERT_TRUE(Call(revenge));
    const int32_t tickets = user.PvP3vs3Ticket();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaTicket>()));
    EXPECT_EQ(user.PvP3vs3Ticket(), tickets + 1);

    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaDailyReward>()));
    EXPECT_GT(user.PvP3vs3Data()->PvPDailyPlayReward, 0);
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaGradeReward>()));
    // The claimed reward must no longer be on offer.
    EXPECT_FALSE(user.PvP3vs3Data()->IsEnablePvPWeeklyGradeReward);
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GroupArenaWeeklyReward>()));
    EXPECT_GT(user.PvP3vs3Data()->PvPWeeklyPlayReward, 0);
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

// Claims one entry first and then all of them, for achievements and for daily and weekly missions.
// The second claim must neither repeat the first nor include entries that have not been reached.
TEST_F(AppliersStandinTest, MissionClaimsRecordTheClaimsAndTheirRewards)
{
    Data_User& user = User();
    const auto achievements = Table_Manager::Instance().GetDataList<Table_Achievement>();
    const auto daily = Table_Manager::Instance().GetDataList<Table_Daily_mission>();
    const auto weekly = Table_Manager::Instance().GetDataList<Table_Weekly_mission>();
    // At least two rows of each table are needed, so that there is something left over which the
    // claim for all must not take.
    ASSERT_GE(achievements.size(), 2u);
    ASSERT_GE(daily.size(), 2u);
    ASSERT_GE(weekly.size(), 2u);

    ASSERT_TRUE(Call(std::make_shared<Network::Packet_UserAchievement>(achievements[0]->id)));
    EXPECT_EQ(user.CompleteAchievements(), (std::vector<int32_t>{achievements[0]->id}));
    EXPECT_FALSE(Sent("Resource Source").empty());
    // The stand-in claims only what is reached: the first achievement by the starting heroines,
    // the first daily and weekly missions by the sign-in.
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_UserAchievements>()));
    // The same single id is expected after the claim for all: nothing was added and the first id
    // was not entered twice.
    EXPECT_EQ(user.CompleteAchievements(), (std::vector<int32_t>{achievements[0]->id}));

    // Takes the claimed ids as a function, not as a list, so that they are read from the model
    // again after each reply.
    const auto claimMissions = [&](const std::shared_ptr<Network::Packet_Base>& one,
                                   const std::shared_ptr<Network::Packet_Base>& all, size_t rows,
                                   std::function<const std::vector<int32_t>&()> claimed, const char* reported) {
        const int32_t points = user.VeltraPassPoint();
        ASSERT_TRUE(Call(one));
        EXPECT_EQ(claimed().size(), 1u);
        // Allows a mission that gives no pass points; a loss of points would fail.
        EXPECT_GE(user.VeltraPassPoint(), points);
        // Whatever resources are reported must name this kind of mission as their source. The loop
        // also passes when the mission reports none.
        for (const auto& line : Sent("Resource"))
            EXPECT_NE(line.find(reported), std::string::npos) << line;
        ASSERT_TRUE(Call(all));
        EXPECT_EQ(claimed().size(), rows);
    };
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // std::function would then hand out a reference to a temporary that is already gone.
    claimMissions(std::make_shared<Network::Packet_UserDailyMission>(daily[0]->id),
                  std::make_shared<Network::Packet_UserDailyMissions>(), 1u,
                  [&]() -> const std::vector<int32_t>& { return user.ActivityInfo()->daily_complete_missions; },
                  "DailyMission");
    claimMissions(std::make_shared<Network::Packet_UserWeeklyMission>(weekly[0]->id),
                  std::make_shared<Network::Packet_UserWeeklyMissions>(), 1u,
                  [&]() -> const std::vector<int32_t>& { return user.ActivityInfo()->weekly_complete_missions; },
                  "WeeklyMission");
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

// Shows that the summon events depend on what the store holds when the reply is applied: the
// banner type is set, varied and finally removed, and the events must follow.
TEST_F(AppliersStandinTest, SummonsReportByTheHandOverStore)
{
    Data_User& user = User();
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // Fills in both store entries before sending, as the events are built from them once the reply
    // is there. It returns the result of Call so that each use can assert it.
    const auto summon = [&](int32_t banner, int32_t count) {
        store.SetInfo(Key::GachaID, banner);
        store.SetInfo(Key::GachaType, banner);
        auto packet = std::make_shared<Network::Packet_Gacha>(banner);
        packet->RequestData()->count = count;
        return Call(packet);
    };

    // Banner 1's ten-summon takes a summon ticket: no diamonds, no sink, the flag stays.
    GA::Instance().Gach_Custom = true;
    int32_t cash = user.Diamond();
    // Item 6004 is the ticket this summon uses up, one for the whole ten.
    const int32_t tickets = user.GetItemCount(6004);
    ASSERT_TRUE(summon(1, 10));
    EXPECT_EQ(user.Diamond(), cash);
    EXPECT_EQ(user.GetItemCount(6004), tickets - 1);
    EXPECT_TRUE(Sent("Resource").empty());
    // The flag was set before a summon that cost no diamonds, so it has to survive until the paid
    // summon below.
    EXPECT_TRUE(GA::Instance().Gach_Custom);
    EXPECT_EQ(Sent("Design"), (std::vector<std::string>{"Design Gacha:1 =10", "Design Scout:NormalTen:On"}));

    // A ten-summon on the custom-pick banner after choosing a group.
    auto pick = std::make_shared<Network::Packet_GachaCustomGroup>(3);
    pick->RequestData()->custom_group = 1;
    // The group must be accepted before the summon on banner 3 is sent.
    ASSERT_TRUE(Call(pick));
    cash = user.Diamond();
    ASSERT_TRUE(summon(3, 10));
    EXPECT_EQ(user.Diamond(), cash - 2700);
    EXPECT_EQ(Sent("Resource"), (std::vector<std::string>{"Resource Sink Meteor Scout CustomTen =2700"}));
    // The flag made the ten-summon report CustomTen and is used up by it. The single summon that
    // follows on the same banner therefore reports BasicOne.
    EXPECT_FALSE(GA::Instance().Gach_Custom);
    ASSERT_TRUE(summon(3, 1));
    // A single summon costs 300, so the ten above at 2700 was charged as nine.
    EXPECT_EQ(Sent("Resource"), (std::vector<std::string>{"Resource Sink Meteor Scout BasicOne =300"}));

    // Both limited banners report a limited summon.
    for (const int32_t banner : {2, 5})
    {
        SCOPED_TRACE(banner);
        ASSERT_TRUE(summon(banner, 1));
        EXPECT_EQ(Sent("Design Scout"), (std::vector<std::string>{"Design Scout:Limit:On"}));
        EXPECT_EQ(Stored(Key::GachaID), banner) << "the store is only read";
    }

    // Without a banner type in the store none of the type events are sent.
    store.Remove(Key::GachaType);
    // Only the type was removed; the banner id set by the last summon is still in the store. The
    // id alone must not be enough to send the events.
    auto plain = std::make_shared<Network::Packet_Gacha>(1);
    plain->RequestData()->count = 1;
    ASSERT_TRUE(Call(plain));
    EXPECT_TRUE(Sent("Design").empty());

    // The free summons: the daily one records the day's activity, the video one its ids.
    const size_t heroes = user.Valkyries().size();
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GachaFree>(1)));
    EXPECT_TRUE(user.ActivityInfo()->daily_play_free_gacha);
    ASSERT_TRUE(Call(std::make_shared<Network::Packet_GachaFree2>(1)));
    // The list need not grow, because a draw can bring a heroine who is already there, but it must
    // not shrink.
    EXPECT_GE(user.Valkyries().size(), heroes);
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

} // namespace
