// The workshop, heroine management, arena, 3v3 arena, mission and summon appliers of the
// user-state controller, with the analytics they report and the local counters they advance.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaUser.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_HeroRebirth.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_Login.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroGet.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "platform/Analytics.h"
#include "tables/Table_Character.h"
#include "tables/Table_House.h"
#include "ui/testing/GameLogRecorder.h"
#include "user/testing/FlagUserController.h"

namespace
{

using Network::PacketID;
using GA = GameAnalyticsManager;
using A = Type_Achievement;
using Key = UIStateInfoManager::Key;

/// The controller with its appliers callable one by one, and a note of what the packet-id
/// switch found in the model when it ran.
class ApplierController : public user_testing::FlagUserController
{
public:
    using UserController::OnPacket_Achievement;
    using UserController::OnPacket_Workshop;

    // Empty unless a test sets it; the last test uses it to look at the model from inside the
    // frame.
    std::function<void()> OnCase;

protected:
    // The probe runs before the base class handles the case, so it sees what earlier steps of the
    // frame wrote and nothing that the case itself adds. Calling the base first would hide that
    // difference.
    bool ApplyPacketCase(const std::shared_ptr<Network::Packet_Base>& packet) override
    {
        if (OnCase)
            OnCase();
        return UserController::ApplyPacketCase(packet);
    }
};

// Two production slots (the second locked), heroines 1001 and 1003 owned, 1005 known to the
// tables only; research boards of factions 1 to 4, rune 111 at level 1; both arenas at grade 3.
constexpr char LoginJson[] = R"({"user_id":"u1","level":5,"exp":10,"cash":100,"gold":5000,"heart":30,
  "max_heart":60,"heart_regen_interval":300,"heart_regen_amount":1,
  "research_heroes":[{"locked":false,"faction":0,"duration":0,"eta":0},
                     {"locked":true,"faction":0,"duration":0,"eta":0}],
  "runes":[{"rune_id":111,"level":1}],"house_reward_progress":[1,2,4,8],
  "items":[{"item_id":4000,"quantity":3},{"item_id":110,"quantity":9}],
  "group_pvp_user":{"rating":1000,"grade":3},
  "activity":{"daily_complete_missions":[7]},"complete_achievements":[1,2],"v_pass_point":40,
  "tutorials":[]})";

// Starting levels that later expectations are measured against: 3 for heroine 1001 and 7 for 1003.
// Each has two equipment slots, so indexes 0 and 1 exist and 2 is out of range.
constexpr char HeroesJson[] = R"({"heroes":[
  {"hero_id":1001,"level":3,"exp":5,"max_level":60,"equips":[{"level":1},{"level":0}]},
  {"hero_id":1003,"level":7,"exp":0,"max_level":60,"equips":[{"level":0},{"level":0}]}]})";

// Builds one heroine record as JSON. The text in more is spliced in just before the closing brace,
// so it must start with a comma, as in ,"soul":2.
std::string Hero(int32_t id, int32_t level, const std::string& more = "")
{
    return R"({"hero_id":)" + std::to_string(id) + R"(,"level":)" + std::to_string(level) +
           R"(,"max_level":60,"equips":[{"level":0},{"level":0}])" + more + "}";
}

// Gives each test a logged-in controller with known balances, heroines and arena grades, plus two
// recorders: one for bus messages and one for analytics events. A test sends a packet with its
// JSON reply through Reply or Fresh, then compares the model, the messages and the events with
// literal values.
class AreaRepliesTest : public engine::testing::EngineTest
{
protected:
    AreaRepliesTest()
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before ownership moves into the platform on the next line. It
        // stays usable until the destructor replaces the current analytics.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GA::Instance().SetEnable(true);
        GA::Instance().Gach_Custom = false;
        // The hand-over store, the analytics manager and the saved keys are global, so what an
        // earlier test left there has to be cleared before the set-up.
        UIStateInfoManager::Instance().Clear();
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        SaveManager::DeleteKey(SaveManager::Key::NewValkyries);

        // Heroine 1005 has a table row but does not appear in the heroes reply, which makes her
        // the one who can be newly gained in the tests.
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,image_key\n"
                                    "1001,1,1,1,hero_aster\n1003,2,1,1,hero_bell\n1005,3,1,1,hero_cora\n");
        // One board for each of the factions 1 to 4. Factions 5 and 6 have no row, which the
        // faction reward test relies on.
        tables.Set<Table_House>("id,affiliation,page_number,house_type\n"
                                "111,1,1,1\n211,2,1,1\n311,3,1,1\n411,4,1,1\n");
        tables.Load();

        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<ApplierController>();
        // The recorder is given the message ids to listen for. A test that expects a count of
        // zero, or waits for some other message, needs that id in this list, or its result says
        // nothing.
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Event_Workshop_Affiliation_RuneUpgradeResult, MessageID::Event_Lab_Equipment_EnhanceResult,
            MessageID::Event_CharacterInfo_Equipment_Enchant_Result, MessageID::Event_InfoUpdate_Valkyries,
            MessageID::Event_Battle_ResultPreInfo, MessageID::Request_Net_Packet,
            MessageID::Event_InfoUpdate_UserData});
        RunFrames(1);
        // The order matters: login creates the balances and slots, the heroes reply then fills in
        // the owned heroines, and the arena reply sets the 1v1 grade to 3.
        Reply(std::make_shared<Network::Packet_Login>(), LoginJson);
        Reply(std::make_shared<Network::Packet_Heroes>(), HeroesJson);
        Reply(std::make_shared<Network::Packet_ArenaUser>(), R"({"pvp_user":{"rating":1100,"grade":3}})");
        controller->SetFlags(true, false, true);
        RunFrames(1);
        // The set-up replies post messages and send events of their own. Dropping them here lets a
        // test count from zero.
        recorder->Clear();
        analytics->Clear();
        // Deleted a second time because the set-up replies have run since the first; a mark found
        // later then comes from the test's own reply.
        SaveManager::DeleteKey(SaveManager::Key::NewValkyries);
    }
    // Puts the globals back for the next test, including the rune fields that the research test
    // sets. Passing null as the current analytics gives up the recorder, so the analytics pointer
    // must not be used after that line.
    ~AreaRepliesTest() override
    {
        GA::Instance().SetEnable(false);
        GA::Instance().Gach_Custom = false;
        GA::Instance().LabRuneAffiliation = Type_Affiliation::None;
        GA::Instance().LabRuneID = 0;
        UIStateInfoManager::Instance().Clear();
        platform::Analytics::SetCurrent(nullptr);
    }

    // Asks the controller each time instead of keeping a pointer, so the tests read whatever model
    // the controller holds at that moment.
    Data_User& User() { return *controller->UserData(); }

    /// Reads `json` into `packet` and hands it to the reply frame as the request queue does.
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json)
    {
        // A fatal assertion in a helper leaves just the helper, not the test. With JSON that does
        // not parse, no message is sent, the failure shows the text, and the test goes on.
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        RunFrames(1);
    }
    /// The same with the analytics and the recorded messages of earlier replies dropped first.
    /// The result messages the appliers post arrive one frame later still.
    void Fresh(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json)
    {
        // Clearing comes before the reply is sent, so Sent, Result and Count afterwards speak of
        // this reply alone.
        analytics->Clear();
        recorder->Clear();
        Reply(packet, json);
        RunFrames(1);
    }
    // The lifetime total of one achievement type. The tests mostly read it before and after a
    // reply and compare the difference, so they do not depend on the starting value.
    int32_t Counter(A type) { return User().GetAchievementInfo(static_cast<int32_t>(type))->lifetime; }
    // Turns the events into text in the order they were sent, such as "Resource Sink Gold House
    // Start =2000", so a whole sequence can be compared at once.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            sent.push_back(event.ToString());
        return sent;
    }
    /// The sent events whose text begins with `prefix`.
    std::vector<std::string> SentStarting(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        // Searching backwards from position 0 can match at the start and nowhere else, which makes
        // this a prefix test. The order of sending is kept.
        for (const auto& line : Sent())
            if (line.rfind(prefix, 0) == 0)
                sent.push_back(line);
        return sent;
    }
    // Returns the value of the first message with this id that carries a bool. An empty result
    // means no such message came, which is different from a message that said false.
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
        // The payload is kept in a local because the pointer taken from it on the next line points
        // into it.
        const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(key);
        // A missing key and a value of another type both come out as empty, so a test that must
        // tell them apart also asks ContainsKey.
        if (const int32_t* value = stored.As<int32_t>())
            return *value;
        return std::nullopt;
    }
    // The saved list holds ids as text, so the number is converted before the search.
    bool IsNew(int32_t heroId) const
    {
        const auto list = SaveManager::GetStringList(SaveManager::Key::NewValkyries);
        return std::find(list.begin(), list.end(), std::to_string(heroId)) != list.end();
    }

    model_testing::FixtureTables tables;
    // These pointers are borrowed: the fixture does not delete the object or its components.
    engine::GameObject* root = nullptr;
    ApplierController* controller = nullptr;
    BusRecorder* recorder = nullptr;
    platform::RecordingAnalytics* analytics = nullptr;
};

// --- Workshop ------------------------------------------------------------------------------

TEST_F(AreaRepliesTest, ProductionRepliesReportDiamondsOnlyWhenTheyFell)
{
    const std::string slots = R"("research_heroes":[{"locked":false,"faction":2,"duration":60,"eta":30},
                                                    {"locked":false,"faction":0,"duration":0,"eta":0}])";
    struct Case
    {
        const char* what;
        // A factory rather than a packet, since reading the reply writes into the packet and each
        // row needs a fresh one.
        std::function<std::shared_ptr<Network::Packet_Base>()> make;
        int32_t cash;
        std::vector<std::string> sent;
    };
    // The amount reported is the drop from 100: a balance of 70 gives 30 and one of 90 gives 10.
    // With the balance still at 100 nothing at all is sent, not even the design event of an early
    // finish.
    const Case cases[] = {
        {"free unlock", [] { return std::make_shared<Network::Packet_ResearchHeroSlotUnlock>(); }, 100, {}},
        {"paid unlock", [] { return std::make_shared<Network::Packet_ResearchHeroSlotUnlock>(); }, 70,
         {"Resource Sink Meteor Recruit HireSlotPurchase =30"}},
        {"finish on time", [] { return std::make_shared<Network::Packet_ResearchHeroComplete>(); }, 100, {}},
        {"finish early", [] { return std::make_shared<Network::Packet_ResearchHeroComplete>(); }, 90,
         {"Resource Sink Meteor Recruit HireImmediately =10", "Design Recruit:Immediately:On"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both lines undo the previous row: the balance returns to 100 and the second slot is
        // locked again, so the unlocked state checked below has to come from this reply.
        User().SetDiamond(100);
        User().SetValkyrieProductionInfo(1, 0, 0, true, 0);
        Fresh(c.make(), "{" + slots + R"(,"cash":)" + std::to_string(c.cash) + "}");
        EXPECT_EQ(User().Diamond(), c.cash);
        EXPECT_FALSE(User().GetValkyrieProduction(1)->IsLock());
        EXPECT_EQ(User().GetValkyrieProduction(0)->FactionType(), Type_Affiliation::Volkslock);
        // The whole list is compared, so an additional event fails the row as well as a missing
        // one.
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(AreaRepliesTest, FinishedProductionMarksTheNewHeroineAndCountsTheOwned)
{
    const int32_t produced = Counter(A::ValkyrieProduction);
    // The slot list is empty and the heroine arrives in updated_heroes, so owning her must come
    // from that member.
    Fresh(std::make_shared<Network::Packet_ResearchHeroComplete>(),
          R"({"cash":100,"research_heroes":[],"updated_heroes":[)" + Hero(1005, 1) + "]}");
    ASSERT_TRUE(User().GetValkyrie(1005));
    EXPECT_TRUE(IsNew(1005));
    // A count of the owned heroines, not a step.
    EXPECT_EQ(User().ValkyrieCount(), 3);
    EXPECT_EQ(Counter(A::Valkyries), 3);
    // Unlike the count of owned heroines, this counter does go up by one for each finished
    // production.
    EXPECT_EQ(Counter(A::ValkyrieProduction), produced + 1);
}

TEST_F(AreaRepliesTest, RuneResearchAppliesTheReplyEitherWayAndCountsOnlySuccess)
{
    // Both fields belong to the analytics singleton and not to the packet, so they outlast the
    // test and the fixture's destructor resets them.
    GA::Instance().LabRuneAffiliation = Type_Affiliation::Rosemary;
    GA::Instance().LabRuneID = 111;
    struct Case
    {
        bool success;
        int32_t level;
        int32_t counted;
        const char* outcome;
    };
    // A failed attempt leaves the rune at level 1 and the counter alone; the successful one raises
    // both. The reply is the same in gold and items, so the cost is expected in either row.
    const Case cases[] = {{false, 1, 0, "Fail"}, {true, 2, 1, "Complete"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        // Restores 5000 before each row, so that the reply's 3000 gives the same sink of 2000
        // twice.
        User().SetGold(5000);
        const int32_t before = Counter(A::AffiliationRune);
        Fresh(std::make_shared<Network::Packet_HouseRunes>(111),
              std::string(R"({"is_success":)") + (c.success ? "true" : "false") +
                  R"(,"runes":[{"rune_id":111,"level":)" + std::to_string(c.level) +
                  R"(}],"gold":3000,"items":[{"item_id":110,"quantity":7}]})");
        EXPECT_EQ(User().Gold(), 3000);
        EXPECT_EQ(User().GetItemCount(110), 7);
        EXPECT_EQ(User().GetItemCount(4000), 0) << "the inventory is replaced";
        EXPECT_EQ(User().GetAffiliationData(Type_Affiliation::Rosemary)->GetRune(111)->Level, c.level);
        // Comparing an optional with a bool fails when it is empty, so the failed attempt also has
        // to post its message with false in it.
        EXPECT_EQ(Result(MessageID::Event_Workshop_Affiliation_RuneUpgradeResult), c.success);
        EXPECT_EQ(Counter(A::AffiliationRune), before + c.counted);
        const auto progression = SentStarting("Progression");
        // Stops the test here when the count is wrong, because the next lines index both entries.
        ASSERT_EQ(progression.size(), 2u);
        EXPECT_EQ(progression[0].rfind("Progression Start", 0), 0u) << progression[0];
        EXPECT_EQ(progression[1].rfind(std::string("Progression ") + c.outcome, 0), 0u) << progression[1];
        // The gold is reported as spent whether or not the research succeeded: 5000 - 3000 = 2000.
        EXPECT_EQ(SentStarting("Resource"), (std::vector<std::string>{"Resource Sink Gold House Start =2000"}));
        EXPECT_EQ(SentStarting("Design"), (std::vector<std::string>{"Design Lab:House:In"}));
    }
}

TEST_F(AreaRepliesTest, FactionRewardsRewriteTheListedFactionsAndSkipMissingOnes)
{
    struct Case
    {
        const char* what;
        const char* progress;
        // Each number is a bit mask in which page n is bit n - 1: 16 is page 5, 32 is page 6, 64
        // is page 7, 8 is page 4, and 3 is pages 1 and 2.
        std::vector<int32_t> pages; // factions 1 to 4 afterwards
        size_t errors;
    };
    // The first row sends three entries for four factions, so the fourth mask is expected to stay
    // at 8. The second sends six, and the first four are applied in spite of the two that have no
    // board.
    const Case cases[] = {
        {"three entries", "[16,32,64]", {16, 32, 64, 8}, 0},
        // Factions 5 and 6 have no board here: left out with one line, the rest applied.
        {"factions the model lacks", "[3,3,3,3,3,3]", {3, 3, 3, 3}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Sets the mask that a short list must leave untouched to a known value before the reply.
        User().GetAffiliationData(Type_Affiliation::Zwaensara)->SetRewardedPages(8);
        // Created inside the loop and before the reply, so the count below covers this row alone.
        ui_testing::GameLogRecorder log;
        Fresh(std::make_shared<Network::Packet_HouseReward>(),
              std::string(R"({"house_reward_progress":)") + c.progress + R"(,"gold":7000})");
        for (int32_t faction = 1; faction <= 4; ++faction)
        {
            // Checks pages that should not be rewarded as well as those that should, so a mask
            // added to the old one instead of replacing it would be noticed.
            const auto board = User().GetAffiliationData(static_cast<Type_Affiliation>(faction));
            for (int32_t page = 1; page <= 7; ++page)
                EXPECT_EQ(board->CheckRewarded(page), (c.pages[faction - 1] & (1 << (page - 1))) != 0)
                    << "faction " << faction << " page " << page;
        }
        // Two missing factions still give one line, so the expected count is 1 and not 2.
        EXPECT_EQ(log.Count("house_reward_progress"), c.errors);
        EXPECT_EQ(User().Gold(), 7000) << "the reward members follow";
    }
}

TEST_F(AreaRepliesTest, ProductionSlotsBeyondTheModelAreLeftOutWithOneLine)
{
    ui_testing::GameLogRecorder log;
    // Four slots are sent to a model with two. Factions 1 and 2 land in slots 0 and 1, and the
    // other two entries are dropped without making the list grow.
    Fresh(std::make_shared<Network::Packet_ResearchHeroSlotUnlock>(),
          R"({"cash":100,"research_heroes":[{"locked":false,"faction":1},{"locked":false,"faction":2},
             {"locked":false,"faction":3},{"locked":false,"faction":4}]})");
    EXPECT_EQ(User().ValkyrieProductionList().size(), 2u);
    EXPECT_EQ(User().GetValkyrieProduction(1)->FactionType(), Type_Affiliation::Volkslock);
    EXPECT_FALSE(User().GetValkyrieProduction(1)->IsLock());
    // One line for the whole reply, although two slots were left out.
    EXPECT_EQ(log.Count("research_heroes"), 1u);
}

TEST_F(AreaRepliesTest, HistoryAndVideoResetAreNotTheWorkshopAppliersToApply)
{
    auto history = std::make_shared<Network::Packet_ResearchHeroGet>();
    // The replies are parsed here by hand and then given straight to the applier. Sent through
    // Reply they would pass the rest of the frame too, and the test could not tell which step
    // changed the model.
    ASSERT_TRUE(history->SetResponseJsonText(R"({"research_history":[{"hero_id":1005}]})"));
    auto video = std::make_shared<Network::Packet_ResearchHeroFree>();
    ASSERT_TRUE(video->SetResponseJsonText(
        R"({"research_heroes":[{"locked":false,"faction":5,"duration":9,"eta":9}],"ads_reward_ids":[4]})"));
    for (const auto& packet : std::vector<std::shared_ptr<Network::Packet_Base>>{history, video})
    {
        SCOPED_TRACE(EnumToString(packet->PacketID));
        const int32_t produced = Counter(A::ValkyrieProduction);
        controller->OnPacket_Workshop(*packet);
        // The video reply carries faction 5 and reward id 4, and the history reply names heroine
        // 1005. All of that would show up in the checks that follow if the workshop applier took
        // it.
        EXPECT_EQ(User().GetValkyrieProduction(0)->FactionType(), Type_Affiliation::None);
        EXPECT_TRUE(User().AdsRewardIDs().empty());
        EXPECT_EQ(Counter(A::ValkyrieProduction), produced);
        EXPECT_FALSE(User().GetValkyrie(1005));
        // The fixture cleared the events at the end of its set-up, so an empty list covers both
        // packets handled so far.
        EXPECT_TRUE(analytics->Events().empty());
    }
}

// --- Heroine management ------------------------------------------------------------------------

TEST_F(AreaRepliesTest, RecruitOwnsAndMarksTheHeroineWithoutAListUpdate)
{
    Fresh(std::make_shared<Network::Packet_HeroRecruit>(1005), R"({"hero":)" + Hero(1005, 1, R"(,"soul":2)") + "}");
    ASSERT_TRUE(User().GetValkyrie(1005));
    EXPECT_EQ(User().GetValkyrie(1005)->Level, 1);
    EXPECT_TRUE(IsNew(1005));
    // The size is checked besides the presence, since a second mark for the same heroine would
    // pass IsNew unnoticed.
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::NewValkyries).size(), 1u) << "marked once";
    // This id is among those the recorder listens for, so zero means that the message was not
    // posted.
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 0u);
}

TEST_F(AreaRepliesTest, EquipmentAttemptsApplyTheReplyAndCountByOutcome)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> make;
        bool success;
        MessageID result;
        A counted;                // the counter that advances; Max for none
        const char* sink;
    };
    // The reporting depends on the request as well as the reply: index 1 is a slot the heroine
    // has, and the single material adds one progression event to each pair.
    const auto enhance = [] {
        auto packet = std::make_shared<Network::Packet_HeroEquipment>(1001);
        packet->RequestData()->index = 1;
        packet->RequestData()->items = {Network::ItemInfo{100, 2}};
        return packet;
    };
    // An enchantment request lists no materials, so each of its pairs is a single event.
    const auto enchant = [] {
        auto packet = std::make_shared<Network::Packet_HeroEquipmentEnchant>(1001);
        packet->RequestData()->enchant_type = 2;
        packet->RequestData()->enchant_id = 6;
        return packet;
    };
    const Case cases[] = {
        {"enhancement fails", enhance, false, MessageID::Event_Lab_Equipment_EnhanceResult, A::EnhancementFailure,
         "Resource Sink Gold Equip Enhance =1000"},
        {"enhancement succeeds", enhance, true, MessageID::Event_Lab_Equipment_EnhanceResult, A::Enhancement,
         "Resource Sink Gold Equip Enhance =1000"},
        {"enchantment fails", enchant, false, MessageID::Event_CharacterInfo_Equipment_Enchant_Result, A::Max,
         "Resource Sink Gold Equip ScrollTail =1000"},
        {"enchantment succeeds", enchant, true, MessageID::Event_CharacterInfo_Equipment_Enchant_Result,
         A::Enchantment, "Resource Sink Gold Equip ScrollTail =1000"},
    };
    // All three counters are checked in every row, so a reply that advances the wrong one fails.
    // Max is not among them, which makes the failed enchantment expect no change anywhere.
    const A watched[] = {A::Enhancement, A::EnhancementFailure, A::Enchantment};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        User().SetGold(5000);
        std::vector<int32_t> before;
        for (A type : watched)
            before.push_back(Counter(type));
        // Gold falls from 5000 to 4000 and the heroine becomes level 9 in failing rows too: the
        // reply's state is applied whatever the outcome.
        Fresh(c.make(), std::string(R"({"is_success":)") + (c.success ? "true" : "false") + R"(,"gold":4000,"hero":)" +
                            Hero(1001, 9) + R"(,"items":[{"item_id":100,"quantity":1}]})");
        EXPECT_EQ(User().Gold(), 4000);
        EXPECT_EQ(User().GetValkyrie(1001)->Level, 9);
        EXPECT_EQ(User().GetItemCount(100), 1);
        EXPECT_EQ(Result(c.result), c.success);
        for (size_t i = 0; i < std::size(watched); ++i)
            EXPECT_EQ(Counter(watched[i]), before[i] + (watched[i] == c.counted ? 1 : 0)) << EnumToString(watched[i]);
        const auto sent = Sent();
        ASSERT_FALSE(sent.empty());
        // The gold sink is expected as the last event, after the progression events of both pairs.
        EXPECT_EQ(sent.back(), c.sink);
        // Start pair first, outcome pair after: one event plus one per material, twice.
        const auto progression = SentStarting("Progression");
        // Enhancement sends one event plus one for its single material, so 2 for each pair and 4
        // in all. Enchantment sends 1 for each pair and 2 in all.
        const size_t perPair = c.result == MessageID::Event_Lab_Equipment_EnhanceResult ? 2u : 1u;
        ASSERT_EQ(progression.size(), 2 * perPair);
        EXPECT_EQ(progression.front().rfind("Progression Start", 0), 0u);
        EXPECT_EQ(progression.back().rfind(c.success ? "Progression Complete" : "Progression Fail", 0), 0u);
    }
}

TEST_F(AreaRepliesTest, AnEnhancementOfASlotOutsideTheEquipmentIsAppliedButNotReported)
{
    ui_testing::GameLogRecorder log;
    auto packet = std::make_shared<Network::Packet_HeroEquipment>(1001);
    // The heroine has slots 0 and 1, so index 2 is the first one outside.
    packet->RequestData()->index = 2;
    Fresh(packet, R"({"is_success":true,"gold":4500,"hero":)" + Hero(1001, 4) + R"(,"items":[]})");
    EXPECT_EQ(User().Gold(), 4500);
    EXPECT_EQ(User().GetValkyrie(1001)->Level, 4);
    // The model has taken the reply in full by now; just the progression events, which need the
    // slot, are missing, and a log line names the slot.
    EXPECT_TRUE(SentStarting("Progression").empty());
    EXPECT_EQ(log.Count("no equipment slot 2"), 1u);
}

TEST_F(AreaRepliesTest, GrindingAddsTheTokensGroundToTheCounter)
{
    const int32_t before = Counter(A::ValkyrieGrind);
    auto packet = std::make_shared<Network::Packet_ResearchBreakHero>();
    // The number of tokens ground is in the request. The reply has the balances after it but not
    // this amount, so the counter's step of 5 must come from the request.
    packet->RequestData()->hero_id = 1003;
    packet->RequestData()->amount = 5;
    // The balances fit the rewards: 5000 gold plus 2500 gives 7500, and 3 of item 4000 plus 2
    // gives 5.
    Fresh(packet, R"({"gold":7500,"break_hero_point":50,"hero":)" + Hero(1003, 7) +
                      R"(,"items":[{"item_id":4000,"quantity":5}],
                        "rewards":[{"type":2,"amount":2500},{"type":6,"id":4000,"amount":2}]})");
    EXPECT_EQ(Counter(A::ValkyrieGrind), before + 5);
    EXPECT_EQ(User().BreakHeroPoint(), 50);
    EXPECT_EQ(User().Gold(), 7500);
    // Gold rose: no sink.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Source MakeKit Decomposition Result =2",
                                                "Design Lab:Decomposition:CharacterID1003"}));
}

TEST_F(AreaRepliesTest, GoldReportsNeedGoldSpent)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> make;
        std::string json;
        int32_t gold;  // after the reply, from 5000
        int32_t level; // heroine 1001 after the reply
        std::vector<std::string> sinks;
    };
    // Only a fall in gold makes a sink: unchanged gold in the second row sends none, while 5000 to
    // 3500 in the third is reported as 1500.
    const Case cases[] = {
        // The rebirth reply's record has no gold: a stray member changes nothing.
        {"rebirth", [] { return std::make_shared<Network::Packet_HeroRebirth>(1001); },
         R"({"gold":10,"hero":)" + Hero(1001, 6) + "}", 5000, 6, {}},
        {"awakening at no cost", [] { return std::make_shared<Network::Packet_HeroAwake>(1001); },
         R"({"gold":5000,"hero":)" + Hero(1001, 7) + R"(,"items":[]})", 5000, 7, {}},
        {"awakening", [] { return std::make_shared<Network::Packet_HeroAwake>(1001); },
         R"({"gold":3500,"hero":)" + Hero(1001, 8) + R"(,"items":[]})", 3500, 8,
         {"Resource Sink Gold Manager Advancement =1500"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rows run on one model, so the starting gold is set again for each.
        User().SetGold(5000);
        Fresh(c.make(), c.json);
        EXPECT_EQ(User().Gold(), c.gold);
        EXPECT_EQ(User().GetValkyrie(1001)->Level, c.level);
        // Other kinds of event are not looked at here; a row without a sink may still send
        // progression or design events.
        EXPECT_EQ(SentStarting("Resource"), c.sinks);
    }
}

// --- 1v1 arena ------------------------------------------------------------------------------

std::shared_ptr<Network::Packet_ArenaBattleComplete> ArenaResult(std::optional<int32_t> star)
{
    // The star goes into the request and not into the reply. An empty value leaves it unset, which
    // the counter test treats as a loss.
    auto packet = std::make_shared<Network::Packet_ArenaBattleComplete>();
    packet->RequestData()->star = star;
    return packet;
}

TEST_F(AreaRepliesTest, ArenaResultHandsOverTheStateBeforeTheReply)
{
    struct Seen
    {
        int32_t grade;
        int32_t cash;
        int32_t level;
    };
    std::optional<Seen> seen;
    // The reaction reads the model while the message is being delivered. Reading it after Fresh
    // would show the new state and could not prove the order.
    recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id == MessageID::Event_Battle_ResultPreInfo)
            seen = Seen{User().PvPData()->Grade, User().Diamond(), User().GetValkyrie(1001)->Level};
    });
    // 1005 is not the player's: she is left out of the snapshot.
    Fresh(ArenaResult(1), R"({"cash":140,"ticket":3,"arena_coin":20,"pvp_user":{"rating":1120,"grade":4},
                             "updated_heroes":[)" + Hero(1005, 2) + "," + Hero(1001, 4) + "]}");
    // Guards the reads below, and fails the test if the message was not delivered at all.
    ASSERT_TRUE(seen);
    // The reply carries grade 4, 140 diamonds and level 4. Seeing 3, 100 and 3 shows that the
    // message went out before any of them was applied.
    EXPECT_EQ(seen->grade, 3);
    EXPECT_EQ(seen->cash, 100);
    EXPECT_EQ(seen->level, 3);
    ASSERT_EQ(recorder->Count(MessageID::Event_Battle_ResultPreInfo), 1u);
    // Index 0 is taken because the hand-over message is expected to be the first one recorded for
    // this reply.
    const auto info = recorder->Messages()[0].data.As<Msg_BattleResultPreInfos>();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->ValkyrieInfos.size(), 1u);
    // The entry holds both a pointer to the live heroine and a copy of her old level. The pair
    // lets the receiver show the change from 3 to 4.
    EXPECT_EQ(info->ValkyrieInfos[0].CurrentData, User().GetValkyrie(1001));
    EXPECT_EQ(info->ValkyrieInfos[0].Level, 3);
    EXPECT_EQ(info->ValkyrieInfos[0].CurrentData->Level, 4) << "the live heroine shows the new level";
    EXPECT_EQ(info->UserLevel, 5.0f);
    // Both grades are left in the hand-over store: the one before the reply and the one it
    // brought.
    EXPECT_EQ(Stored(Key::PvP_Result_PrevGrade), 3);
    EXPECT_EQ(Stored(Key::PvP_Result_CurrentGrade), 4);
    EXPECT_EQ(User().Diamond(), 140);
    EXPECT_EQ(User().PvPTicket(), 3);
}

TEST_F(AreaRepliesTest, ArenaCountersFollowTheFight)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Network::Packet_Base>()> make;
        // How far each counter moves in the row; a zero is checked as strictly as a one.
        int32_t challenge, victory, defeat;
        const char* progression; // the first progression event sent
    };
    // Starting a fight and sweeping each count as a challenge. A finished fight counts as a
    // victory or a defeat and not as another challenge, so one fight is not counted twice.
    const Case cases[] = {
        {"fight start", [] { return std::make_shared<Network::Packet_ArenaBattle>(); }, 1, 0, 0, "Progression Start"},
        {"won", [] { return ArenaResult(1); }, 0, 1, 0, "Progression Complete"},
        {"lost", [] { return ArenaResult(0); }, 0, 0, 1, "Progression Fail"},
        {"no star: a loss", [] { return ArenaResult(std::nullopt); }, 0, 0, 1, "Progression Fail"},
        {"sweep", [] { return std::make_shared<Network::Packet_ArenaBattleQuick>(); }, 1, 0, 0, "Progression Start"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int32_t challenge = Counter(A::ArenaChallenge);
        const int32_t victory = Counter(A::ArenaVictory);
        const int32_t defeat = Counter(A::ArenaDefeat);
        // One JSON text serves all the rows, so the differences come from the packet type and the
        // star in the request.
        Fresh(c.make(), R"({"ticket":2,"pvp_user":{"rating":1100,"grade":3}})");
        EXPECT_EQ(Counter(A::ArenaChallenge), challenge + c.challenge);
        EXPECT_EQ(Counter(A::ArenaVictory), victory + c.victory);
        EXPECT_EQ(Counter(A::ArenaDefeat), defeat + c.defeat);
        const auto progression = SentStarting("Progression");
        ASSERT_FALSE(progression.empty());
        // Just the first progression event is checked; what follows it is left open.
        EXPECT_EQ(progression[0].rfind(c.progression, 0), 0u) << progression[0];
    }
}

TEST_F(AreaRepliesTest, EveryArenaStateReplyAsksForTheAchievements)
{
    for (int round = 1; round <= 2; ++round)
    {
        // Reply is used instead of Fresh so that the recorder is not cleared, and the number of
        // requests grows with the rounds: 1, then 2.
        Reply(std::make_shared<Network::Packet_ArenaUser>(), R"({"pvp_user":{"rating":1100,"grade":3}})");
        // The request is posted while the reply is handled and reaches the recorder a frame later.
        RunFrames(1);
        ASSERT_EQ(recorder->Count(MessageID::Request_Net_Packet), static_cast<size_t>(round));
        std::shared_ptr<Network::Packet_Base> sent;
        // The loop runs to the end, so the packet kept is the one from the latest round.
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                sent = m.data.As<Network::Packet_Base>();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->PacketID, PacketID::Achievements);
    }
    // A reply without the record leaves the arena model.
    Reply(std::make_shared<Network::Packet_ArenaUser>(), R"({})");
    // The empty reply had no arena record; the grade stays at 3 instead of falling back to a
    // default.
    EXPECT_EQ(User().PvPData()->Grade, 3);
}

// --- 3v3 arena -------------------------------------------------------------------------------

TEST_F(AreaRepliesTest, GroupArenaResultHandsOverGradesAndTheGradeReward)
{
    struct Case
    {
        const char* what;
        // The number of rounds won, as sent in the request. Two are needed to win the match: 1 is
        // a loss, 2 and 3 are wins, and a missing value is a loss.
        std::optional<int32_t> star;
        // Spliced into the JSON ahead of the next member, so a text that is not empty must end in
        // a comma.
        const char* reward; // the member, or empty for none
        std::optional<int32_t> stored;
        std::vector<std::string> sources;
        const char* outcome;
    };
    // A reward of 0 and no reward differ in the store: the first is stored as 0, the second
    // removes the key. Neither sends a resource event.
    const Case cases[] = {
        {"one round won: lost", 1, R"("highest_grade_reward_cash":100,)", 100,
         {"Resource Source Meteor Reward PvP3vs3RankAchive =100"}, "Progression Fail"},
        {"two rounds won", 2, R"("highest_grade_reward_cash":0,)", 0, {}, "Progression Complete"},
        {"no reward: an earlier one is cleared", 3, "", std::nullopt, {}, "Progression Complete"},
        {"no star: lost", std::nullopt, "", std::nullopt, {}, "Progression Fail"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A leftover from an earlier match is planted in each row. Without it, a reply that simply
        // forgot to remove the key would pass.
        UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Result_GradeReward, 55);
        // A new record with default values replaces the one from login, which is why the previous
        // grade is expected as 0 and not 3.
        User().SetPvP3vs3Info(std::make_shared<Network::GroupArenaUserInfo>());
        auto packet = std::make_shared<Network::Packet_GroupArenaBattleComplete>();
        packet->RequestData()->star = c.star;
        Fresh(packet, std::string("{") + c.reward + R"("group_pvp_user":{"rating":1010,"grade":2}})");
        EXPECT_EQ(Stored(Key::PvP3vs3_Result_PrevGrade), 0);
        EXPECT_EQ(Stored(Key::PvP3vs3_Result_CurrentGrade), 2);
        EXPECT_EQ(Stored(Key::PvP3vs3_Result_GradeReward), c.stored);
        // An empty result from Stored could also mean a value of another type, so the key itself
        // is checked to be gone.
        EXPECT_EQ(UIStateInfoManager::Instance().ContainsKey(Key::PvP3vs3_Result_GradeReward), c.stored.has_value());
        EXPECT_EQ(SentStarting("Resource"), c.sources);
        const auto progression = SentStarting("Progression");
        ASSERT_EQ(progression.size(), 1u);
        EXPECT_EQ(progression[0].rfind(c.outcome, 0), 0u) << progression[0];
    }
}

// --- Missions -----------------------------------------------------------------------------------

TEST_F(AreaRepliesTest, MissionClaimsChangeOnlyWhatTheyCarry)
{
    // User returns the live model, which the reply will change; a copy is needed to compare with
    // the state before.
    const auto before = User().Copy();
    Fresh(std::make_shared<Network::Packet_UserWeeklyMissions>(),
          R"({"activity":{"weekly_complete_missions":[3]},"v_pass_point":75,"rewards":[{"type":1,"amount":30}]})");
    ASSERT_TRUE(User().ActivityInfo());
    EXPECT_EQ(User().ActivityInfo()->weekly_complete_missions, (std::vector<int32_t>{3}));
    EXPECT_EQ(User().VeltraPassPoint(), 75);
    // The reply lists 30 as a reward but has no cash member, and balances are changed by the
    // balance members alone.
    EXPECT_EQ(User().Diamond(), before->Diamond()) << "rewards are shown, not applied";
    EXPECT_EQ(User().Gold(), before->Gold());
    EXPECT_EQ(User().Items(), before->Items());
    // Shown rewards are still reported, once, with the amount from the list.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Source Meteor Reward WeeklyMission =30"}));

    // Without the list or the record the model keeps its own; an absent optional point total
    // is left as well.
    Fresh(std::make_shared<Network::Packet_UserDailyMission>(7), R"({"cash":130})");
    // The daily claim had no activity record, so the weekly list from the previous reply is still
    // there.
    EXPECT_EQ(User().ActivityInfo()->weekly_complete_missions, (std::vector<int32_t>{3}));
    EXPECT_EQ(User().VeltraPassPoint(), 75);
    // Here cash was sent, and it is taken as the new balance and not as an amount to add.
    EXPECT_EQ(User().Diamond(), 130);
    Fresh(std::make_shared<Network::Packet_UserAchievement>(3), R"({"gold":6000})");
    // The claim went through, as the gold below shows, but without the list the one from login
    // remains.
    EXPECT_EQ(User().CompleteAchievements(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(User().Gold(), 6000);
    Fresh(std::make_shared<Network::Packet_UserAchievement>(3), R"({"complete_achievements":[1,2,3]})");
    // A list that is present replaces the old one as a whole.
    EXPECT_EQ(User().CompleteAchievements(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(AreaRepliesTest, TheAchievementListIsNotTheMissionAppliersToApply)
{
    auto list = std::make_shared<Network::Packet_Achievements>();
    ASSERT_TRUE(list->SetResponseJsonText(R"({"achievements":[{"type":5,"lifetime":40}]})"));
    // Called directly, so no other step of the frame can apply the list. The id reaches the
    // switch's default there.
    controller->OnPacket_Achievement(*list);
    // The reply says 40 for type 5; a value of 0 shows that it was not taken over.
    EXPECT_EQ(Counter(static_cast<A>(5)), 0);
    EXPECT_EQ(User().CompleteAchievements(), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(analytics->Events().empty());
}

// --- Summons ------------------------------------------------------------------------------------

std::shared_ptr<Network::Packet_Gacha> Summon(int32_t banner, std::optional<int32_t> count)
{
    // The banner goes to the packet's constructor and the count into the request. An empty count
    // is allowed and is reported as 0 in the last row of the table below.
    auto packet = std::make_shared<Network::Packet_Gacha>(banner);
    packet->RequestData()->count = count;
    return packet;
}

TEST_F(AreaRepliesTest, SummonAnalyticsFollowTheHandOverStore)
{
    struct Case
    {
        const char* what;
        bool custom;                // the custom-pick flag before the reply
        // Each may be missing, and a missing key is not the same as 0: the loop below sets only
        // those that have a value.
        std::optional<int32_t> type, ad, banner; // the hand-over store
        std::optional<int32_t> count;
        int32_t cash; // diamonds after, from 100
        std::vector<std::string> sent;
        // The custom flag is used up by a summon that cost diamonds and kept by one that did not.
        bool customAfter;
    };
    // Two sources decide what is sent. A fall in diamonds gives a sink, 100 to 40 being 60, named
    // by the custom flag and the count. A stored type gives the Gacha event with the count, where
    // an ad value of 1 adds the ADGacha event and turns the summon into a Free one, while 0 acts
    // like none.
    const Case cases[] = {
        {"custom ten", true, std::nullopt, std::nullopt, std::nullopt, 10, 40,
         {"Resource Sink Meteor Scout CustomTen =60", "Design Scout:CustomTen:On"}, false},
        {"plain one after it", false, std::nullopt, std::nullopt, std::nullopt, 1, 94,
         {"Resource Sink Meteor Scout BasicOne =6"}, false},
        {"plain ten", false, std::nullopt, std::nullopt, std::nullopt, 10, 40,
         {"Resource Sink Meteor Scout BasicTen =60"}, false},
        {"diamonds unchanged", true, std::nullopt, std::nullopt, std::nullopt, 10, 100, {}, true},
        {"limited banner, one", false, 3, std::nullopt, 5, 1, 100, {"Design Gacha:3 =1", "Design Scout:Limit:On"},
         false},
        {"limited banner, ten", false, 3, 0, 5, 10, 100, {"Design Gacha:3 =10", "Design Scout:Limit:On"}, false},
        {"video summon", false, 1, 1, 2, 1, 100,
         {"Design Gacha:1 =1", "Design ADGacha:1 =1", "Design Scout:Free:On"}, false},
        {"normal banner", false, 1, std::nullopt, 1, 10, 100, {"Design Gacha:1 =10", "Design Scout:NormalTen:On"},
         false},
        {"no count", false, 1, std::nullopt, 3, std::nullopt, 100, {"Design Gacha:1 =0", "Design Scout:NormalOne:On"},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UIStateInfoManager& store = UIStateInfoManager::Instance();
        // Clearing first keeps a key set by one row from reaching the next, where its absence is
        // part of the case.
        store.Clear();
        if (c.type)
            store.SetInfo(Key::GachaType, *c.type);
        if (c.ad)
            store.SetInfo(Key::Gacha_AD, *c.ad);
        if (c.banner)
            store.SetInfo(Key::GachaID, *c.banner);
        GA::Instance().Gach_Custom = c.custom;
        User().SetDiamond(100);
        // Rows without a stored banner summon from banner 1, while the store itself stays without
        // that key.
        Fresh(Summon(c.banner.value_or(1), c.count), R"({"cash":)" + std::to_string(c.cash) +
                                                         R"(,"items":[{"item_id":6004,"quantity":1}]})");
        EXPECT_EQ(User().Diamond(), c.cash);
        EXPECT_EQ(User().GetItemCount(6004), 1);
        EXPECT_EQ(Sent(), c.sent);
        // A flag left on would turn the plain summon in the following row into a custom one, so
        // its state after the reply is part of the expectation.
        EXPECT_EQ(GA::Instance().Gach_Custom, c.customAfter);
        // The store is the screen's: nothing set, nothing removed.
        EXPECT_EQ(Stored(Key::GachaType), c.type);
        EXPECT_EQ(Stored(Key::Gacha_AD), c.ad);
        EXPECT_EQ(Stored(Key::GachaID), c.banner);
    }
}

TEST_F(AreaRepliesTest, ASummonWithoutItemsKeepsTheInventory)
{
    Fresh(Summon(1, 1), R"({"cash":94})");
    // Both quantities are those from login. An item list that is present replaces the inventory,
    // so a missing one must not be taken for an empty list.
    EXPECT_EQ(User().GetItemCount(4000), 3);
    EXPECT_EQ(User().GetItemCount(110), 9);
}

// --- The frame --------------------------------------------------------------------------------

TEST_F(AreaRepliesTest, LaterStepsOfTheFrameSeeTheAppliersChangesAndTheBroadcastComesLast)
{
    // Starts empty, so that a case that did not run can be told from one that ran and did not find
    // the heroine.
    std::optional<bool> ownedAtCase;
    controller->OnCase = [&] {
        // She is not owned before the reply, so the lookup is checked for null before the level is
        // read.
        const auto hero = User().GetValkyrie(1005);
        ownedAtCase = hero && hero->Level > 0;
    };
    // Set at the broadcast to whether the case had run by then. A broadcast that came first would
    // store false, and one that did not come would leave this empty; both fail the check.
    std::optional<bool> ownedAtBroadcast;
    recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id == MessageID::Event_InfoUpdate_UserData)
            ownedAtBroadcast = ownedAtCase.has_value();
    });
    Fresh(std::make_shared<Network::Packet_HeroRecruit>(1005), R"({"hero":)" + Hero(1005, 1) + "}");
    // Fresh already runs two frames; one more is given so that the broadcast has time to arrive.
    RunFrames(1);
    EXPECT_EQ(ownedAtCase, true) << "the recruit case runs after the heroine applier";
    EXPECT_EQ(ownedAtBroadcast, true) << "the broadcast follows the case";
    // The heroine applier and the recruit case both see this packet, and still she is marked once.
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::NewValkyries).size(), 1u);
}

} // namespace
