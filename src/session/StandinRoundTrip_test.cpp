// Every call of the settings, sign-in, heroine, progress, adventure, mission, gift, vault,
// workshop, guild, arena, shop, summon, bingo, ranking and race areas posted through the request queue to the stand-in game server, in an order in which
// each is allowed, and its reply read into its record without an error line.

#include "session/NetworkController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/Type_Contents.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "net/AccountInfo.h"
#include "net/BingoInfo.h"
#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountAppleBind.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountFacebookBind.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_AccountGoogleBind.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaHistories.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_ArenaUser.h"
#include "net/Packet_AstronReward.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "net/Packet_BuildingReward.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_DungeonBuffReset.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonRewards.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_DungeonTicket.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaCustomGroup.h"
#include "net/Packet_GachaCustomReset.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_GachaPoint.h"
#include "net/Packet_Gachas.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_GoalPoint.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaHistories.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaTicket.h"
#include "net/Packet_GroupArenaUser.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "net/Packet_Guest.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDailyMission.h"
#include "net/Packet_GuildDonation.h"
#include "net/Packet_GuildMissionReward.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "net/Packet_GuildRaidDonation.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_GuildToken.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_HeroRebirth.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_HeroesRefund.h"
#include "net/Packet_HeroesSell.h"
#include "net/Packet_HeroesSkin.h"
#include "net/Packet_HeroesUpgrade.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_ItemSell.h"
#include "net/Packet_ItemUse.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_Login.h"
#include "net/Packet_Name.h"
#include "net/Packet_Notices.h"
#include "net/Packet_ProfileHero.h"
#include "net/Packet_ProfileMessage.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_RankingsGroupArena.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroGet.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/Packet_ResearchSkill.h"
#include "net/Packet_RudolfRace.h"
#include "net/Packet_RudolfRaceReward.h"
#include "net/Packet_Setting.h"
#include "net/Packet_ShopEvent.h"
#include "net/Packet_ShopEventPoint.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopExchangeItem.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_ShopPCashToCash.h"
#include "net/Packet_ShopPCashToGold.h"
#include "net/Packet_ShopPCashToHeart.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_ShopRandomInfo.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_StageInfo.h"
#include "net/Packet_StageMission.h"
#include "net/Packet_StageMissions.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_Team.h"
#include "net/Packet_TowerOpen.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserAdvertisement.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "net/Packet_UserCheckDaily.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserEmergency.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "net/Packet_UserLogout.h"
#include "net/Packet_UserRankingReward.h"
#include "net/Packet_UserStories.h"
#include "net/Packet_UserSubscriptions.h"
#include "net/Packet_UserTutorials.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "net/Packet_Vaults.h"
#include "net/Packet_VeltraPass.h"
#include "net/Packet_VeltraPassPremium.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "net/TeamInfo.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/SecureStorage.h"

namespace
{

using namespace Network;
using M = MessageID;

constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

// What later calls take from earlier replies, as the screens would.
struct Trip
{
    // Tokens come from a start reply and go back in the matching completion: call 54 to 55 for the
    // dungeon, 62 to 63 for the stage, 66 to 67 for the tower. They stay empty until the start has
    // been answered.
    std::string dungeonToken;
    std::string stageToken;
    std::string towerToken;
    // Taken from the first entry of the gift list (call 95) and handed to the constructor of the
    // receive packet (call 96). The vault id below goes the same way from call 97 to 98.
    std::string giftId;
    std::string vaultId;
    // The user id of the first enemy in the reply of call 110. The battle, the revenge and the
    // quick battle (112, 113 and 115) are fought against this one enemy, so the revenge meets the
    // opponent of the lost fight.
    std::string arenaEnemy;
    std::string arenaToken;
    // The same two steps for the group arena: the enemy of call 120 is used by 122 and 123, and
    // the token of 122 by the completion 124.
    std::string groupEnemy;
    std::string groupToken;
    // The data id of the first goods in the reply of call 135, from which the packet of call 136
    // is built.
    int32_t randomShopEntry = 0;
    // Set from the reply of call 148. The starting -1 is the same value ClosedSlot gives for a
    // board without a closed box.
    int32_t closedBingoSlot = -1;
};

// The first closed box of a bingo board; -1 when every box is open.
int32_t ClosedSlot(const BingoInfo& board)
{
    // A state below 0 means closed; 0 and above count as open. With states 0, 2, -1, -1 the result
    // is 2, the lowest closed index.
    for (size_t i = 0; i < board.slots.size(); ++i)
        if (board.slots[i].state < 0)
            return static_cast<int32_t>(i);
    // An empty board ends here too, as the loop has nothing to look at.
    return -1;
}

// One call: the packet as its sender fills it, whether its reply record was read, and what
// the sender keeps of the reply.
struct Step
{
    // The id the row claims to test. The loop compares it with the packet's own PacketID, so a row
    // that pairs an id with the wrong packet class fails.
    int32_t id;
    // Run by the loop just before the packet is posted, not while the table is built, so it can
    // use what earlier replies left in the Trip.
    std::function<std::shared_ptr<Packet_Base>()> make;
    // Asks whether the reply record exists. The loop asserts this before it runs after, which is
    // why the after functions use ResponseData without a null check.
    std::function<bool(Packet_Base&)> read;
    std::function<void(Packet_Base&)> after;
};

// Builds a Step for one packet class and hides the class behind Packet_Base, so that packets of
// different classes fit in one array. P has to be written out at the call: the generic lambdas and
// the KeepAccount functions are then converted to std::function, which could not be deduced from
// them. A row that needs after but no fill passes {} for fill.
template <class P> Step Call(int32_t id, std::function<std::shared_ptr<P>()> make,
                             std::function<void(P&)> fill = {}, std::function<void(P&)> after = {})
{
    // The casts from Packet_Base back to P below hold because the loop passes to read and after
    // the very packet that this step's make returned. Handing them a packet of another step would
    // be undefined behaviour.
    return Step{id,
                [make, fill] {
                    // The packet is built first and filled second, both at the moment of the call.
                    // A fill that captured the Trip by reference therefore sees the tokens and ids
                    // of the replies read so far.
                    std::shared_ptr<P> packet = make();
                    // Calling an empty std::function throws std::bad_function_call, so a row
                    // without a fill must be skipped here; the same goes for after below.
                    if (fill)
                        fill(*packet);
                    return packet;
                },
                [](Packet_Base& packet) { return static_cast<P&>(packet).ResponseData() != nullptr; },
                [after](Packet_Base& packet) {
                    if (after)
                        after(static_cast<P&>(packet));
                }};
}

// Returns a factory that makes a packet from fixed constructor arguments. The arguments are copied
// when the table is built, so New fits constants such as 1001 or "defense". A value from an
// earlier reply would be copied while still empty, which is why the gift, vault and random shop
// calls pass their own lambda with the Trip captured by reference.
template <class P, class... A> std::function<std::shared_ptr<P>()> New(A... args)
{
    // The copy of the arguments lives in the lambda, so the factory stays usable after New has
    // returned. A string literal is kept as a pointer, which is fine as literals last for the
    // whole program.
    return [=] { return std::make_shared<P>(args...); };
}

// Shortens the item lists of the table: Item(10005, 70) stands for 70 pieces of item 10005.
ItemInfo Item(int32_t id, int32_t quantity)
{
    ItemInfo item;
    item.item_id = id;
    item.quantity = quantity;
    return item;
}

// A sign-in reply: the client keeps the user id and credential for the later calls.
template <class P> void KeepAccount(P& packet)
{
    // Each sign-in overwrites what the one before it stored. Seven calls do so, from the guest to
    // Google, so Packet_Login and the calls after it run with the account data of the Google
    // sign-in, the last of them.
    SaveManager::SetString(SaveManager::Key::UserID, packet.ResponseData()->user_id);
    SaveManager::SetString(SaveManager::Key::Credential, packet.ResponseData()->credential);
}

// Holds the whole client side and the server process for one test. SetUp builds them in order of
// need: storage, data folder and log first, then the server, then the client settings that ask the
// server for its address, and last the objects that exchange messages.
class StandinRoundTripTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        // Replaced first, before the network code starts, so that the account stored by
        // KeepAccount stays in memory and out of the machine's own store.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        // The game log is saved every few seconds of real time, enciphered with the log key:
        // a run that lasts past the first save must not count a missing key as an error, and
        // its files go to a data folder of this test's own, not to the next test's log.
        savedDataPath = engine::Application::PersistentDataPath();
        // The process id in the name keeps two runs at the same time apart. As ids are used again
        // by the system, a folder left by an earlier run is removed before the new one is made.
        dataPath = std::filesystem::temp_directory_path() / ("gc_roundtrip_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataPath);
        std::filesystem::create_directories(dataPath);
        engine::Application::SetPersistentDataPath(dataPath);
        // The two keys are 32 characters each and differ from each other. They are set before the
        // log is started, since saving it needs one of them.
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
        // The log is started anew only after the data path and keys are set, so that it works with
        // this test's folder.
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The line is copied into a string because a string_view does not own its text. The lambda
        // holds a pointer to this fixture, so TearDown has to take the echo away before the
        // fixture is gone.
        LogManager::SetEcho([this](std::string_view line) { gameLog.emplace_back(line); });
        // The server data of the stand-in's own tests: an account that can afford every call.
        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, Key, Iv,
            std::vector<std::string>{"--content", std::string(GC_STANDIN_TESTDATA) + "/server", "--developer", "--seed", "7"});
        NetworkController::Settings settings;
        // The address is asked of the running process, so the server must have been created before
        // the settings are filled.
        settings.serverLive = server->Base();
        // Names under .invalid are reserved and do not resolve. A request sent to the beta or
        // alpha server by mistake fails instead of reaching a real host.
        settings.serverBeta = "https://beta.invalid";
        settings.serverAlpha = "https://alpha.invalid";
        settings.packetKey = Key;
        settings.packetIv = Iv;
        settings.caFile = server->CaFile();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown. The
        // body can therefore rely on root and recorder being set.
        ASSERT_TRUE(NetworkController::Configure(settings));
        root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        // Listens for both outcomes of a posted packet, the reply and the error. Answered waits on
        // the sum of the two counts, so leaving one out would turn that outcome into a timeout.
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{M::Response_Net_Packet, M::Response_Net_Error});
        engine::GameObject::Create("network")->AddComponent<NetworkController>();
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
    }
    void TearDown() override
    {
        // Comes first, so that lines logged during the rest of the teardown are not written into
        // this fixture.
        LogManager::SetEcho(nullptr);
        // The engine side is taken down while the server process still runs, and the process is
        // stopped after it.
        engine::testing::EngineTest::TearDown();
        server.reset();
        // The log is dropped while the data path still names this test's folder. If the path were
        // restored first, a late save could land in the folder the next test uses.
        LogManager::ResetInstance();
        engine::Application::SetPersistentDataPath(savedDataPath);
        // With an error code, remove_all reports trouble through it instead of throwing, so a
        // folder that cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dataPath, ignored);
    }

    // The path in force before this test, read in SetUp ahead of the change and put back in
    // TearDown, because the setting is shared by the whole process.
    std::filesystem::path savedDataPath;
    std::filesystem::path dataPath;

    // Posts the packet and steps frames until it is answered (ten seconds at most).
    bool Answered(const std::shared_ptr<Packet_Base>& packet)
    {
        // Taken before the packet is posted, so that an answer arriving during the send itself is
        // counted too. With 12 replies and no errors recorded, the wait lasts while the sum is
        // still 12 and ends at 13, whichever of the two counts grew.
        const size_t before = recorder->Count(M::Response_Net_Packet) + recorder->Count(M::Response_Net_Error);
        MessageManager::SendMessageImmediate(M::Request_Net_Packet, packet);
        // The steady clock is not moved by changes of the system time, so the limit stays ten
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (recorder->Count(M::Response_Net_Packet) + recorder->Count(M::Response_Net_Error) == before)
        {
            // False means that neither a reply nor an error came in time. The callers assert on
            // it, so a silent server ends the wait instead of hanging the test.
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The client side moves on in engine frames, so the wait has to run them itself;
            // sleeping alone would not bring the reply in.
            RunFrames(1);
            // The server is a separate process and needs real time to answer. The short sleep
            // keeps the loop from taking a whole processor meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // True says that an answer came, not that it was a good one: an error message ends the
        // wait as well. The callers check ResponseCode afterwards.
        return true;
    }

    // Counts the errors and warnings of both logs since the start of the test: the lines echoed
    // from the game log and the entries of the engine's recorder. The number does not go down
    // between calls, so the loop compares it before and after a call.
    size_t ErrorLines() const
    {
        // The level is looked for with its tabs, so the bare word ERROR inside a message is not
        // taken for one. A line holding both marks counts once.
        size_t n = 0;
        for (const std::string& line : gameLog)
            if (line.find("\tERROR\t") != std::string::npos || line.find("\tWARNING\t") != std::string::npos)
                ++n;
        return n + log.Count("", engine::LogType::Error) + log.Count("", engine::LogType::Warning);
    }

    engine::testing::LogRecorder log;
    // Filled by the echo set in SetUp and kept for the whole test, since ErrorLines counts over it
    // from the beginning.
    std::vector<std::string> gameLog;
    std::unique_ptr<net_testing::StandinServerProcess> server;
    // This pointer and the recorder below are plain references to objects of the engine; the
    // fixture does not delete them.
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
};

// The table lists the calls and the loop below it runs them from top to bottom against one account
// on one server. The rows depend on each other, through the Trip and through the account's state
// on the server, so their order differs from the id order in places. Move a row only together with
// those it leans on: the list calls 95 and 110 have to come before the calls that use their ids.
TEST_F(StandinRoundTripTest, AllCallsAreAnsweredAndReadIntoTheirRecords)
{
    // Declared before the table because the lambdas hold a reference to it, and it must outlive
    // them.
    Trip trip;
    // Four places, the last sent as 0 and not left out. The lambdas that use the list hold their
    // own copy of it.
    const std::vector<int32_t> team = {1001, 1002, 1003, 0};
    // Building the array makes no packets and sends nothing; it stores the functions that will.
    // Being a plain array, it also lets std::size count the rows for the check at the end.
    const Step steps[] = {
        // id  packet, as its sender fills it                             what the sender keeps
        Call<Packet_Setting>(1, New<Packet_Setting>()),
        Call<Packet_Guest>(5, New<Packet_Guest>(), [](auto& p) { p.RequestData()->account_id = "2b7e1516-28ae-d2a6-abf7-158809cf4f3c"; },
                           KeepAccount<Packet_Guest>),
        Call<Packet_AccountGoogleBind>(7, New<Packet_AccountGoogleBind>(), [](auto& p) { p.RequestData()->token = "google-bind"; },
                                       KeepAccount<Packet_AccountGoogleBind>),
        Call<Packet_AccountAppleBind>(9, New<Packet_AccountAppleBind>(), [](auto& p) { p.RequestData()->token = "apple-bind"; },
                                      KeepAccount<Packet_AccountAppleBind>),
        Call<Packet_AccountFacebookBind>(11, New<Packet_AccountFacebookBind>(),
                                         [](auto& p) { p.RequestData()->token = "facebook-bind"; },
                                         KeepAccount<Packet_AccountFacebookBind>),
        Call<Packet_AccountApple>(8, New<Packet_AccountApple>(), [](auto& p) { p.RequestData()->token = "apple-bind"; },
                                  KeepAccount<Packet_AccountApple>),
        Call<Packet_AccountFacebook>(10, New<Packet_AccountFacebook>(), [](auto& p) { p.RequestData()->token = "facebook-bind"; },
                                     KeepAccount<Packet_AccountFacebook>),
        Call<Packet_AccountGoogle>(6, New<Packet_AccountGoogle>(), [](auto& p) { p.RequestData()->token = "google-bind"; },
                                   KeepAccount<Packet_AccountGoogle>),
        // The contents the trip plays are open for the new account, as for a player who got there.
        Call<Packet_Login>(12, New<Packet_Login>(), [](auto& p) { p.RequestData()->platform = "Linux"; },
                           [this](auto&) {
                               // Done once the login has been answered, and ahead of the guild,
                               // arena, maze and tower calls further down that need these contents
                               // open.
                               server->OpenContents({Type_Contents::Guild, Type_Contents::PvP, Type_Contents::Maze,
                                                     Type_Contents::PvP3vs3, Type_Contents::New_Tower});
                           }),
        Call<Packet_GameEvents>(2, New<Packet_GameEvents>()),
        Call<Packet_GameContens>(3, New<Packet_GameContens>()),
        Call<Packet_Notices>(4, New<Packet_Notices>()),
        Call<Packet_UserCheckDaily>(14, New<Packet_UserCheckDaily>()),

        Call<Packet_FormationExpUpgrade>(15, New<Packet_FormationExpUpgrade>(1)),
        Call<Packet_Heroes>(16, New<Packet_Heroes>()),
        Call<Packet_HeroRecruit>(17, New<Packet_HeroRecruit>(1004)),
        Call<Packet_HeroAwake>(19, New<Packet_HeroAwake>(1006)),
        // The test account's heroine 1001 has her awakening reward waiting.
        Call<Packet_HeroAwakeReward>(18, New<Packet_HeroAwakeReward>(1001)),
        Call<Packet_HeroRebirth>(20, New<Packet_HeroRebirth>(1002)),
        Call<Packet_HeroEquipment>(21, New<Packet_HeroEquipment>(1001), [](auto& p) { p.RequestData()->index = 0; }),
        Call<Packet_ResearchSkill>(22, New<Packet_ResearchSkill>(1001), [](auto& p) { p.RequestData()->skill_index = 0; }),
        Call<Packet_HeroEquipmentEnchant>(23, New<Packet_HeroEquipmentEnchant>(1001), [](auto& p) {
            // Follows call 21, which sends index 0 for the same heroine 1001, so the equipment is
            // dealt with before its enchantment.
            p.RequestData()->part = 0;
            p.RequestData()->enchant_type = 1;
            p.RequestData()->enchant_id = 1;
        }),
        // Heroine 1008 of the test account is fully grown and of grade R.
        Call<Packet_HeroesUpgrade>(24, New<Packet_HeroesUpgrade>(1008)),
        Call<Packet_HeroConsumable>(25, New<Packet_HeroConsumable>(1003),
                                    [](auto& p) { p.RequestData()->items = {Item(1001, 2)}; }),
        Call<Packet_HeroesSell>(26, New<Packet_HeroesSell>(), [](auto& p) {
            // A sold heroine is named by id and avatar together, and the request takes a list of
            // them; here the list holds one.
            Packet_HeroesSell::Heroes sold;
            sold.hero_id = 1002;
            sold.avatar = 1;
            p.RequestData()->heroes = {sold};
        }),
        Call<Packet_HeroesSkin>(27, New<Packet_HeroesSkin>(1001, 1)),
        Call<Packet_HeroesRefund>(28, New<Packet_HeroesRefund>(1006), [](auto& p) { p.RequestData()->use_ticket = false; }),
        Call<Packet_Name>(29, New<Packet_Name>(), [](auto& p) { p.RequestData()->name = "라운드트립"; }),
        Call<Packet_ProfileHero>(30, New<Packet_ProfileHero>(), [](auto& p) { p.RequestData()->profile_hero_id = 1001; }),
        Call<Packet_ProfileMessage>(31, New<Packet_ProfileMessage>(), [](auto& p) { p.RequestData()->profile_message = "hi"; }),

        Call<Packet_UserAttendances>(32, New<Packet_UserAttendances>()),
        Call<Packet_UserAttendancesDefault>(33, New<Packet_UserAttendancesDefault>()),
        Call<Packet_UserAttendancesNewbie>(34, New<Packet_UserAttendancesNewbie>()),
        Call<Packet_UserAttendancesPeriod>(35, New<Packet_UserAttendancesPeriod>()),
        Call<Packet_EventGoal>(36, New<Packet_EventGoal>(1)),
        Call<Packet_GoalPoint>(37, New<Packet_GoalPoint>(30)),
        Call<Packet_LevelReward>(38, New<Packet_LevelReward>()),
        Call<Packet_UserLevelPremiumReward>(39, New<Packet_UserLevelPremiumReward>(10)),
        Call<Packet_AstronReward>(40, New<Packet_AstronReward>()),
        Call<Packet_VeltraPass>(41, New<Packet_VeltraPass>(10)),
        Call<Packet_VeltraPassPremium>(42, New<Packet_VeltraPassPremium>(10)),
        Call<Packet_UserTutorials>(43, New<Packet_UserTutorials>(), [](auto& p) { p.RequestData()->tutorials = {1008, 101}; }),
        Call<Packet_Team>(44, New<Packet_Team>(), [team](auto& p) {
            // The formation is saved under index 1, while the stage and tower calls below ask for
            // team index 0 and so do not rest on this one.
            p.RequestData()->index = 1;
            // The team record is reached through a pointer that is not set here, so the packet
            // must bring one along from its constructor. The arena teams call relies on the same.
            p.RequestData()->team->hero_ids = team;
        }),
        Call<Packet_UserWalcomBackReward>(45, New<Packet_UserWalcomBackReward>(), [](auto& p) { p.RequestData()->select = 1; }),
        Call<Packet_UserStories>(46, New<Packet_UserStories>(11)),
        Call<Packet_UserSubscriptions>(47, New<Packet_UserSubscriptions>(7)),
        Call<Packet_UserAdvertisement>(48, New<Packet_UserAdvertisement>()),
#if defined(GC_DEV_TOOLS)
        // The developer grant exists in development builds only.
        Call<Packet_UserEmergency>(50, New<Packet_UserEmergency>(), [](auto& p) {
            // This row exists under the same condition as the line at the end that takes id 50 out
            // of the expected set. The two conditions have to change together.
            p.RequestData()->type = 2;
            p.RequestData()->amount = 100;
        }),
#endif

        Call<Packet_WorldSearchStart>(51, New<Packet_WorldSearchStart>(1), [](auto& p) { p.RequestData()->hero_ids = {1003}; }),
        Call<Packet_WorldSearchComplete>(52, New<Packet_WorldSearchComplete>(1), [](auto& p) { p.RequestData()->use_cash = true; }),
        Call<Packet_WorldReward>(53, New<Packet_WorldReward>(1)),
        Call<Packet_DungeonStart>(54, New<Packet_DungeonStart>(), [](auto& p) { p.RequestData()->hero_ids = {1001}; },
                                  [&trip](auto& p) { trip.dungeonToken = p.ResponseData()->dungeon_token; }),
        Call<Packet_DungeonComplete>(55, New<Packet_DungeonComplete>(), [&trip](auto& p) {
            // One star marks the run as finished. The token is read when the packet is filled,
            // after call 54 has stored it; a copy taken while the table is built would be empty.
            p.RequestData()->star = 1;
            p.RequestData()->playtime = 40;
            p.RequestData()->token = trip.dungeonToken;
        }),
        Call<Packet_DungeonBuffReset>(56, New<Packet_DungeonBuffReset>()),
        Call<Packet_DungeonTicket>(57, New<Packet_DungeonTicket>()),
        Call<Packet_DungeonReset>(58, New<Packet_DungeonReset>()),
        Call<Packet_DungeonRewards>(59, New<Packet_DungeonRewards>(1)),
        Call<Packet_StageInfo>(60, New<Packet_StageInfo>()),
        Call<Packet_StageFree>(61, New<Packet_StageFree>()),
        Call<Packet_StageStart>(62, New<Packet_StageStart>(101), [](auto& p) { p.RequestData()->team_index = 0; },
                                [&trip](auto& p) { trip.stageToken = p.ResponseData()->stage->token; }),
        // The queue puts the start's token into the completion; it is set here too, so the call
        // holds whichever way the token travels.
        Call<Packet_StageComplete>(63, New<Packet_StageComplete>(101), [&trip](auto& p) {
            // Stage 101 is completed with a star here before call 64 asks for a quick run of the
            // same stage.
            p.RequestData()->star = 1;
            p.RequestData()->playtime = 50;
            p.RequestData()->token = trip.stageToken;
        }),
        Call<Packet_StageQuick>(64, New<Packet_StageQuick>(101), [](auto& p) { p.RequestData()->team_index = 0; }),
        Call<Packet_TowerOpen>(65, New<Packet_TowerOpen>(1)),
        Call<Packet_TowerStage>(66, New<Packet_TowerStage>(7101), [](auto& p) { p.RequestData()->team_index = 0; },
                                [&trip](auto& p) { trip.towerToken = p.ResponseData()->token; }),
        Call<Packet_TowerStageComplete>(67, New<Packet_TowerStageComplete>(7101), [&trip](auto& p) {
            // The same tower stage 7101 as in the start call, closed with the token from that
            // start's reply. Unlike the dungeon and stage completions, no playtime is set.
            p.RequestData()->star = 1;
            p.RequestData()->token = trip.towerToken;
        }),
        Call<Packet_BuildingReward>(68, New<Packet_BuildingReward>(0)),
        Call<Packet_BuildingsFree>(69, New<Packet_BuildingsFree>(1)),

        Call<Packet_Achievements>(82, New<Packet_Achievements>()),
        Call<Packet_UserAchievement>(84, New<Packet_UserAchievement>(1)),
        Call<Packet_UserAchievements>(83, New<Packet_UserAchievements>()),
        Call<Packet_UserDailyMission>(86, New<Packet_UserDailyMission>(1)),
        Call<Packet_UserDailyMissions>(85, New<Packet_UserDailyMissions>()),
        Call<Packet_GuildDailyMission>(87, New<Packet_GuildDailyMission>(1)),
        Call<Packet_UserWeeklyMission>(89, New<Packet_UserWeeklyMission>(101)),
        Call<Packet_UserWeeklyMissions>(88, New<Packet_UserWeeklyMissions>()),
        Call<Packet_StageMission>(91, New<Packet_StageMission>(1)),
        Call<Packet_StageMissions>(90, New<Packet_StageMissions>()),
        Call<Packet_EventMissions>(92, New<Packet_EventMissions>()),
        Call<Packet_EventMission>(94, New<Packet_EventMission>(1)),
        Call<Packet_EventMissionAllReceive>(93, New<Packet_EventMissionAllReceive>()),
        Call<Packet_GiftList>(95, New<Packet_GiftList>(), {},
                              [&trip](auto& p) { trip.giftId = p.ResponseData()->gifts.at(0)._id; }),
        Call<Packet_GiftReceive>(96, [&trip] { return std::make_shared<Packet_GiftReceive>(trip.giftId); }),
        Call<Packet_GetVaults>(97, New<Packet_GetVaults>(), {},
                               [&trip](auto& p) { trip.vaultId = p.ResponseData()->vaults.at(0)._id; }),
        // The fixture's vault id holds "/", "?" and "%": the path carries it encoded.
        Call<Packet_Vaults>(98, [&trip] { return std::make_shared<Packet_Vaults>(trip.vaultId); }),
        Call<Packet_ResearchHeroGet>(70, New<Packet_ResearchHeroGet>()),
        Call<Packet_ResearchHeroSlotUnlock>(75, New<Packet_ResearchHeroSlotUnlock>(), [](auto& p) { p.RequestData()->index = 2; }),
        Call<Packet_ResearchHero>(71, New<Packet_ResearchHero>(), [](auto& p) {
            // The research put into index 0 is the one that calls 72 and 73 below refer to, so all
            // three must name the same index. Index 2, unlocked just before, is not used for it.
            p.RequestData()->index = 0;
            // Three amounts of 100, one for each place in the list; the faction's own reagent is
            // given apart from them in the next field.
            p.RequestData()->reagent_counts = {100, 100, 100};
            // The field is a shared pointer, so an item record is created for it.
            p.RequestData()->faction_reagent = std::make_shared<Network::ItemInfo>(Network::ItemInfo{4, 10});
        }),
        Call<Packet_ResearchHeroFree>(72, New<Packet_ResearchHeroFree>(), [](auto& p) { p.RequestData()->index = 0; }),
        Call<Packet_ResearchHeroComplete>(73, New<Packet_ResearchHeroComplete>(), [](auto& p) { p.RequestData()->index = 0; }),
        Call<Packet_ResearchHeroCompleteAll>(74, New<Packet_ResearchHeroCompleteAll>()),
        Call<Packet_ResearchBreakHero>(76, New<Packet_ResearchBreakHero>(), [](auto& p) {
            // Call 77 collects the reward of this break and takes no arguments of its own, so it
            // has to come after it.
            p.RequestData()->hero_id = 1002;
            p.RequestData()->amount = 2;
        }),
        Call<Packet_ResearchBreakHeroReward>(77, New<Packet_ResearchBreakHeroReward>()),
        Call<Packet_HouseRunes>(78, New<Packet_HouseRunes>(111)),
        Call<Packet_HouseReward>(79, New<Packet_HouseReward>(), [](auto& p) {
            p.RequestData()->faction = 1;
            p.RequestData()->page = 1;
        }),
        Call<Packet_ItemSell>(80, New<Packet_ItemSell>(), [](auto& p) { p.RequestData()->items = {Item(1, 1)}; }),
        Call<Packet_ItemUse>(81, New<Packet_ItemUse>(2000), [](auto& p) { p.RequestData()->quantity = 1; }),

        Call<Packet_GuildToken>(99, New<Packet_GuildToken>()),
        Call<Packet_GuildAttendance>(100, New<Packet_GuildAttendance>()),
        Call<Packet_GuildMissionReward>(101, New<Packet_GuildMissionReward>()),
        Call<Packet_GuildDonation>(102, New<Packet_GuildDonation>(2)),
        Call<Packet_GuildRaidBuffs>(103, New<Packet_GuildRaidBuffs>(1)),
        // 70 raid tickets and the third stage reach both point rewards below.
        Call<Packet_GuildRaidDonation>(104, New<Packet_GuildRaidDonation>(), [](auto& p) { p.RequestData()->items = {Item(10005, 70)}; }),
        Call<Packet_GuildRaidStagecomplete>(105, New<Packet_GuildRaidStagecomplete>(3), [](auto& p) { p.RequestData()->playtime = 95; }),
        Call<Packet_GuildRaidPointRewards>(106, New<Packet_GuildRaidPointRewards>(1000)),
        Call<Packet_GuildRaidGuildPointRewards>(107, New<Packet_GuildRaidGuildPointRewards>(1000)),

        Call<Packet_ArenaUser>(108, New<Packet_ArenaUser>()),
        Call<Packet_ArenaEnemies>(110, New<Packet_ArenaEnemies>(), {},
                                  [&trip](auto& p) { trip.arenaEnemy = p.ResponseData()->pvp_user->enemies.at(0).user_id; }),
        Call<Packet_ArenaTeams>(111, New<Packet_ArenaTeams>("defense"), [team](auto& p) { p.RequestData()->team->hero_ids = team; }),
        Call<Packet_ArenaBattle>(112, New<Packet_ArenaBattle>(), [&trip](auto& p) { p.RequestData()->enemy_id = trip.arenaEnemy; },
                                 [&trip](auto& p) { trip.arenaToken = p.ResponseData()->pvp_user->token; }),
        // A lost fight, which the revenge answers.
        Call<Packet_ArenaBattleComplete>(114, New<Packet_ArenaBattleComplete>(), [&trip](auto& p) {
            // No star means the fight was lost. The histories and the revenge come after this row,
            // out of id order, so that there is a finished fight for them to refer to.
            p.RequestData()->star = 0;
            p.RequestData()->playtime = 61;
            // The token of the battle started by call 112, which ties this result to that fight.
            p.RequestData()->token = trip.arenaToken;
            // The custom field is a string that holds JSON. The raw literal lets its quotes stand
            // without escapes.
            p.RequestData()->custom = R"({"turns":7})";
        }),
        Call<Packet_ArenaHistories>(109, New<Packet_ArenaHistories>()),
        Call<Packet_ArenaBattleRevenge>(113, New<Packet_ArenaBattleRevenge>(), [&trip](auto& p) { p.RequestData()->enemy_id = trip.arenaEnemy; }),
        Call<Packet_ArenaTicket>(116, New<Packet_ArenaTicket>()),
        Call<Packet_ArenaBattleQuick>(115, New<Packet_ArenaBattleQuick>(), [&trip](auto& p) { p.RequestData()->enemy_id = trip.arenaEnemy; }),
        Call<Packet_ArenaSeasonReward>(117, New<Packet_ArenaSeasonReward>()),

        Call<Packet_GroupArenaUser>(118, New<Packet_GroupArenaUser>()),
        Call<Packet_GroupArenaEnemies>(120, New<Packet_GroupArenaEnemies>(), {}, [&trip](auto& p) {
            // With an empty enemy list, at(0) throws instead of reading past the end, and
            // GoogleTest reports the exception as a failure of the test. The other list replies
            // are read in the same way.
            trip.groupEnemy = p.ResponseData()->group_pvp_user->enemies.at(0).user_id;
        }),
        Call<Packet_GroupArenaTeams>(121, New<Packet_GroupArenaTeams>("attack"), [team](auto& p) {
            // A group team request carries three teams. One record is filled and copied three
            // times, so the same heroines stand in each of them.
            TeamInfo slot;
            slot.hero_ids = team;
            p.RequestData()->teams = {slot, slot, slot};
        }),
        Call<Packet_GroupArenaBattleStart>(122, New<Packet_GroupArenaBattleStart>(),
                                           [&trip](auto& p) { p.RequestData()->enemy_id = trip.groupEnemy; },
                                           [&trip](auto& p) { trip.groupToken = p.ResponseData()->group_pvp_user->token; }),
        // One round of three won: a lost fight.
        Call<Packet_GroupArenaBattleComplete>(124, New<Packet_GroupArenaBattleComplete>(), [&trip](auto& p) {
            // The star is 1 here and 0 in the single arena, yet both fights are lost: one round
            // won out of three is not enough.
            p.RequestData()->star = 1;
            p.RequestData()->playtime = 140;
            p.RequestData()->token = trip.groupToken;
            // An array with one entry per round, where the single arena sends one object.
            p.RequestData()->custom = R"([{"round":1},{"round":2},{"round":3}])";
        }),
        Call<Packet_GroupArenaHistories>(119, New<Packet_GroupArenaHistories>()),
        Call<Packet_GroupArenaRevenge>(123, New<Packet_GroupArenaRevenge>(), [&trip](auto& p) { p.RequestData()->enemy_id = trip.groupEnemy; }),
        Call<Packet_GroupArenaTicket>(125, New<Packet_GroupArenaTicket>()),
        Call<Packet_GroupArenaDailyReward>(126, New<Packet_GroupArenaDailyReward>()),
        Call<Packet_GroupArenaWeeklyReward>(127, New<Packet_GroupArenaWeeklyReward>()),
        Call<Packet_GroupArenaGradeReward>(128, New<Packet_GroupArenaGradeReward>()),

        Call<Packet_ShopGeneral>(129, New<Packet_ShopGeneral>(11)),
        Call<Packet_ShopExchangeItem>(131, New<Packet_ShopExchangeItem>(1), [](auto& p) { p.RequestData()->count = 2; }),
        Call<Packet_ShopExchange>(132, New<Packet_ShopExchange>(1), [](auto& p) { p.RequestData()->count = 1; }),
        // Three of the event shop's third goods fill its gauge past the first step.
        Call<Packet_ShopEvent>(133, New<Packet_ShopEvent>(3), [](auto& p) { p.RequestData()->count = 3; }),
        Call<Packet_ShopEventPoint>(134, New<Packet_ShopEventPoint>()),
        Call<Packet_ShopRandomInfo>(135, New<Packet_ShopRandomInfo>(), {},
                                    [&trip](auto& p) { trip.randomShopEntry = p.ResponseData()->random_shop->items.at(0).data_id; }),
        Call<Packet_ShopRandom>(136, [&trip] { return std::make_shared<Packet_ShopRandom>(trip.randomShopEntry); },
                                [](auto& p) { p.RequestData()->count = 1; }),
        Call<Packet_ShopPCashToCash>(137, New<Packet_ShopPCashToCash>(), [](auto& p) { p.RequestData()->amount = 2; }),
        Call<Packet_ShopPCashToGold>(138, New<Packet_ShopPCashToGold>(), [](auto& p) { p.RequestData()->amount = 2; }),
        Call<Packet_ShopPCashToHeart>(139, New<Packet_ShopPCashToHeart>(), [](auto& p) { p.RequestData()->amount = 2; }),

        Call<Packet_Gachas>(140, New<Packet_Gachas>()),
        Call<Packet_GachaCustomGroup>(141, New<Packet_GachaCustomGroup>(3), [](auto& p) { p.RequestData()->custom_group = 1; }),
        Call<Packet_GachaCustomReset>(142, New<Packet_GachaCustomReset>(3)),
        Call<Packet_Gacha>(143, New<Packet_Gacha>(1), [](auto& p) { p.RequestData()->count = 10; }),
        Call<Packet_GachaFree>(144, New<Packet_GachaFree>(1)),
        Call<Packet_GachaFree2>(145, New<Packet_GachaFree2>(1)),
        Call<Packet_GachaPoint>(146, New<Packet_GachaPoint>(), [](auto& p) { p.RequestData()->count = 1; }),

        Call<Packet_Bingo>(147, New<Packet_Bingo>()),
        Call<Packet_BingoSelectCom>(148, New<Packet_BingoSelectCom>(), {},
                                    [&trip](auto& p) { trip.closedBingoSlot = ClosedSlot(*p.ResponseData()->bingo); }),
        // The player opens a box the server left closed, then the rest of the board.
        Call<Packet_BingoSelectUser>(149, New<Packet_BingoSelectUser>(),
                                     [&trip](auto& p) { p.RequestData()->slot_index = trip.closedBingoSlot; },
                                     [this](auto& p) {
                                         // Opens the remaining boxes one after another, reading
                                         // the next closed index from the newest reply. If boxes 3
                                         // and 7 are still closed, the loop sends 3, gets a board
                                         // with 7 closed, sends 7, then gets -1 and stops. Call
                                         // 151 below needs the board finished, and the reset 150
                                         // comes after that.
                                         for (int32_t slot = ClosedSlot(*p.ResponseData()->bingo); slot >= 0;)
                                         {
                                             // A new packet for each box, so the code and board
                                             // checked below belong to this request and not to the
                                             // one before. These packets are sent outside the
                                             // table, so id 149 still counts as one row.
                                             auto next = std::make_shared<Packet_BingoSelectUser>();
                                             next->RequestData()->slot_index = slot;
                                             // An ASSERT inside a lambda returns from the lambda
                                             // and not from the test. The failure is recorded and
                                             // the remaining boxes are left.
                                             ASSERT_TRUE(Answered(next));
                                             ASSERT_EQ(next->ResponseCode, 0);
                                             // The board is taken from the reply just received;
                                             // reading the first reply again would give the same
                                             // index without end.
                                             slot = ClosedSlot(*next->ResponseData()->bingo);
                                         }
                                     }),
        Call<Packet_BingoComplete>(151, New<Packet_BingoComplete>()),
        Call<Packet_BingoReset>(150, New<Packet_BingoReset>()),
        Call<Packet_RankingAttackPower>(152, New<Packet_RankingAttackPower>()),
        Call<Packet_UserRankingReward>(153, New<Packet_UserRankingReward>()),
        Call<Packet_RankingArena>(154, New<Packet_RankingArena>()),
        Call<Packet_RankingsGroupArena>(155, New<Packet_RankingsGroupArena>()),
        Call<Packet_RudolfRace>(156, New<Packet_RudolfRace>()),
        Call<Packet_RudolfRaceReward>(157, New<Packet_RudolfRaceReward>(2)),
        Call<Packet_UserLogout>(13, New<Packet_UserLogout>()),
    };

    // A set, so an id listed twice appears once. The comparison of the row count at the end is
    // what notices the double.
    std::set<int32_t> ids;
    for (const Step& step : steps)
    {
        // Adds the call's id to failure messages raised in this round, including those from the
        // lambdas and from Answered's callers, which could not otherwise be told apart in a loop.
        SCOPED_TRACE("call " + std::to_string(step.id));
        ids.insert(step.id);
        // Taken anew for each row, before the packet is made, so that an error line is charged to
        // the call that caused it and not to those after it.
        const size_t errors = ErrorLines();
        // Make and fill run here, after the previous row's after has stored its values in the
        // Trip.
        const std::shared_ptr<Packet_Base> packet = step.make();
        ASSERT_EQ(static_cast<int32_t>(packet->PacketID), step.id);
        ASSERT_TRUE(Answered(packet));
        // Zero is the code for success. The error text is optional, and value_or prints an empty
        // string where the reply brought none.
        ASSERT_EQ(packet->ResponseCode, 0) << packet->Error.value_or("");
        // Must stay ahead of after, which reads the reply record without checking the pointer.
        ASSERT_TRUE(step.read(*packet));
        // An EXPECT, so the run goes on and shows further calls that log errors. The asserts above
        // stop the test, because later rows need the result of this one.
        EXPECT_EQ(ErrorLines(), errors);
        step.after(*packet);
    }
    // Covers the whole run, including the extra bingo packets that are not rows of the table.
    EXPECT_EQ(recorder->Count(M::Response_Net_Error), 0u);
    // Every call of ids 1 to 157 (49 and 130 are unused), once.
    std::set<int32_t> expected;
    // Both ends are included: 157 ids less the two unused ones make 155, and 154 when the
    // developer call is not built in.
    for (int32_t id = 1; id <= 157; ++id)
        if (id != 49 && id != 130)
            expected.insert(id);
#if !defined(GC_DEV_TOOLS)
    expected.erase(50);
#endif
    // Comparing sets shows an id that is absent as well as one that should not be there, whatever
    // the order of the rows.
    EXPECT_EQ(ids, expected);
    // Catches a call listed twice: with one double the ids would still number 155, but the table
    // would have 156 rows.
    EXPECT_EQ(std::size(steps), expected.size());
    // The vault id went encoded as one path segment.
    bool encoded = false;
    // In the expected path %2F is a slash, %3F a question mark, %3D an equals sign and %25 a
    // percent sign, so the vault id is vault/1?x=%. Sent as it is, the slash would split the
    // segment and the question mark would start a query. One matching request among those received
    // is enough.
    for (const auto& call : server->Received())
        encoded = encoded || call["path"] == "/vaults/vault%2F1%3Fx%3D%25";
    EXPECT_TRUE(encoded);
}

} // namespace
