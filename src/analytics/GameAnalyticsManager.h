#pragma once
// The analytics facade: every report of player behaviour goes through here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"
#include "core/Type_Affiliation.h"

class Data_User;
class Table_Stage;

namespace Network
{
class Packet_StageStart;
class Packet_StageComplete;
class Packet_StageQuick;
struct RewardInfo;
} // namespace Network

// clang-format off
#define GC_LIST_GameAnalyticsManager_Progression01(X) \
    X(Arena, 0) X(Arena3vs3, 1) X(Lab, 2) X(Equip, 3) X(DownLoadData, 4) X(Login, 5)

#define GC_LIST_GameAnalyticsManager_Progression02(X) \
    X(Fight, 0) X(Sweep, 1) X(Rosemary, 2) X(Volkslock, 3) X(Fairysong, 4) X(Zwaeensara, 5) X(Asirian, 6) \
    X(CharacterID, 7) X(EnchantHead, 8) X(EnchantTail, 9) X(EquipType, 10)

#define GC_LIST_GameAnalyticsManager_Progression03(X) \
    X(LeftEnemy, 0) X(CenterEnemy, 1) X(RightEnemy, 2) X(RuneId, 3) X(EnchantHead, 4) X(EnchantTail, 5) \
    X(EquipType, 6) X(EnchantItem, 7) X(EnhanceItem, 8)

#define GC_LIST_GameAnalyticsManager_Currency(X) \
    X(Comet, 0) X(Meteor, 1) X(Gold, 2) X(Stamina, 3) X(ArenaTicket, 4) X(ArenaCoin, 5) X(GuildCoin, 6) \
    X(DailyAddTicket, 7) X(CommonToken, 8) X(MakeKit, 9)

#define GC_LIST_GameAnalyticsManager_ResourceItemType(X) \
    X(Play, 0) X(PlayReward, 1) X(Purchase, 2) X(PurchaseNormal, 3) X(Reward, 4) X(Decomposition, 5) \
    X(Recruit, 6) X(Scout, 7) X(House, 8) X(Manager, 9) X(Equip, 10)

#define GC_LIST_GameAnalyticsManager_ResourceItemID(X) \
    X(BasicStartGame, 0) X(BasicNextGame, 1) X(BasicRepeatGame, 2) X(DailyStartGame, 3) X(DailyNextGame, 4) \
    X(DailyRepeatGame, 5) X(TowerStartGame, 6) X(GuildRequestGame, 7) X(TowerNextGame, 8) X(Exchange, 9) \
    X(Goods, 10) X(Package, 11) X(Period, 12) X(CometExchange, 13) X(AccountRank, 14) X(AccountLevel, 15) \
    X(AccountLevelPass, 16) X(Achievement, 17) X(DailyMission, 18) X(WeeklyMission, 19) X(Mission, 20) \
    X(EventGoal, 21) X(EventAttendance, 22) X(EventNewbie, 23) X(EventPeriodATD, 24) X(GuildDaily, 25) \
    X(GuildDailyBox, 26) X(GuildATDBox, 27) X(GuildDonation, 28) X(LocalBuilding, 29) X(LocalSearch, 30) \
    X(PvPPlay, 31) X(PvP3vs3Play, 32) X(PvPRankAchive, 33) X(PvP3vs3RankAchive, 34) X(PvPPlayCount, 35) \
    X(PvPPoint, 36) X(PvPWeek, 37) X(StoryShow, 38) X(Mail, 39) X(Start, 40) X(Result, 41) X(Enhance, 42) \
    X(ScrollHead, 43) X(ScrollTail, 44) X(BasicOne, 45) X(BasicTen, 46) X(CustomOne, 47) X(CustomTen, 48) \
    X(CharacterLevelup, 49) X(SkillLevelup, 50) X(Advancement, 51) X(Limit, 52) X(HireSlotPurchase, 53) \
    X(HireImmediately, 54) X(BattleRecall, 55) X(BasicBattle, 56) X(DailyBattle, 57) X(TowerBattle, 58) \
    X(Book, 59) X(Stamina, 60) X(Meteor, 61)

#define GC_LIST_GameAnalyticsManager_Event1(X) \
    X(AccountPop, 0) X(Event, 1) X(Teams, 2) X(Management, 3) X(Lab, 4) X(Recruit, 5) X(Scout, 6) X(Book, 7) \
    X(Battle, 8) X(Search, 9) X(SearchReward, 10) X(Guild, 11) X(Option, 12) X(App, 13) X(Story, 14) X(Shop, 15)

#define GC_LIST_GameAnalyticsManager_Event2(X) \
    X(RankReward, 0) X(Greeting, 1) X(Profile, 2) X(History, 3) X(HistoryBook, 4) X(MonthAttend, 5) \
    X(Newbie, 6) X(AccountLevelUp, 7) X(SevenDay, 8) X(PeriodAttend, 9) X(Main, 10) X(CharacterID, 11) \
    X(TeamSelect, 12) X(TavrinChange, 13) X(LeaderChange, 14) X(FormationChange, 15) X(AutoChange, 16) \
    X(FormationLevelUp, 17) X(NameChange, 18) X(Choice, 19) X(EnchantScroll, 20) X(Decomposition, 21) \
    X(House, 22) X(Help, 23) X(Slot, 24) X(Start, 25) X(Record, 26) X(Random, 27) X(Immediately, 28) \
    X(Free, 29) X(NormalOne, 30) X(NormalTen, 31) X(Limit, 32) X(CustomOne, 33) X(CustomTen, 34) \
    X(Treasure, 35) X(Remains, 36) X(Hangar, 37) X(Spring, 38) X(DailyMisstion, 39) X(PersonReward, 40) \
    X(AttendReward, 41) X(Infomation, 42) X(Leave, 43) X(RecallItem, 44) X(RecallMeteor, 45) X(Reset, 46) \
    X(Lock, 47) X(Move, 48) X(DetailAlly, 49) X(DetailEnemy, 50) X(Speed, 51) X(Auto, 52) X(Repeat, 53) \
    X(Sweep, 54) X(Lobby, 55) X(StarLight, 56) X(Bosster, 57) X(Meteor, 58) X(Package, 59) X(Shop, 60) \
    X(Exchange, 61) X(Storage, 62)

#define GC_LIST_GameAnalyticsManager_ProgressionStatus(X) \
    X(Start, 0) X(Complete, 1) X(Fail, 2)
// clang-format on

/// The one place the game reports player behaviour to the analytics service
/// (platform::Analytics). Reply appliers, the content download, the tutorial and screens call
/// it and depend on no result. Event names are built from fixed vocabularies whose value
/// names are sent exactly as spelled, so the names must never change.
///
/// Every operation returns at once while the facade is disabled; game start enables it
/// (unless the battle test harness runs), which also initialises the service. Screens set
/// the context fields before they send a request; the reply handlers read them when they
/// report the result. Main thread only.
class GameAnalyticsManager
{
public:
    GC_NESTED_ENUM(Progression01, GC_LIST_GameAnalyticsManager_Progression01);
    GC_NESTED_ENUM(Progression02, GC_LIST_GameAnalyticsManager_Progression02);
    GC_NESTED_ENUM(Progression03, GC_LIST_GameAnalyticsManager_Progression03);
    GC_NESTED_ENUM(Currency, GC_LIST_GameAnalyticsManager_Currency);
    GC_NESTED_ENUM(ResourceItemType, GC_LIST_GameAnalyticsManager_ResourceItemType);
    GC_NESTED_ENUM(ResourceItemID, GC_LIST_GameAnalyticsManager_ResourceItemID);
    GC_NESTED_ENUM(Event1, GC_LIST_GameAnalyticsManager_Event1);
    GC_NESTED_ENUM(Event2, GC_LIST_GameAnalyticsManager_Event2);
    GC_NESTED_ENUM(ProgressionStatus, GC_LIST_GameAnalyticsManager_ProgressionStatus);

    /// The longest name part the window and app events send.
    static constexpr size_t MaxLength = 16;

    static GameAnalyticsManager& Instance();

    GameAnalyticsManager(const GameAnalyticsManager&) = delete;
    GameAnalyticsManager& operator=(const GameAnalyticsManager&) = delete;

    /// Switches reporting on (initialising the service) or off.
    void SetEnable(bool enable);
    bool IsEnable() const { return _enable; }

    // Context set by screens before a request, read by the reports of its reply.
    ResourceItemID GameStartType = ResourceItemID::BasicStartGame;
    Progression03 PvPEnemy = Progression03::CenterEnemy;
    Type_Affiliation LabRuneAffiliation = Type_Affiliation::None;
    int32_t LabRunePage = 0;
    int32_t LabRuneID = 0;
    int32_t EquipmentCharacterID = 0;
    int32_t EquipmentPercent = 0;
    int32_t FormationID = 0;
    int32_t BuildingIndex = 0;
    bool Gach_Custom = false;
    int32_t StoryID = 0;
    int32_t Request_ItemID = 0;
    /// The `_id` of the vault entry being taken; empty when none.
    std::string Request_VaultID;
    int32_t CharacterInfoID = 0;

    void SetUserID(std::string_view userID);

    // Progression events.
    void ProgressionEvent_Login(ProgressionStatus status);
    void ProgressionEvent_Download(ProgressionStatus status);
    void ProgressionEvent_EquipmentEnchant_Equipment1(ProgressionStatus status, int32_t equipmentType);
    void ProgressionEvent_EquipmentEnchant_Equipment2(ProgressionStatus status, int32_t equipmentType, int32_t itemID,
                                                      int32_t count);
    void ProgressionEvent_EquipmentEnchant_Head1(ProgressionStatus status, int32_t enchantID);
    void ProgressionEvent_EquipmentEnchant_Head2(ProgressionStatus status, int32_t enchantID, int32_t itemID,
                                                 int32_t count);
    void ProgressionEvent_EquipmentEnchant_Tail1(ProgressionStatus status, int32_t enchantID);
    void ProgressionEvent_EquipmentEnchant_Tail2(ProgressionStatus status, int32_t enchantID, int32_t itemID,
                                                 int32_t count);
    /// "Lab" / faction name + `LabRunePage` / "RuneId" + `LabRuneID`, score level.
    void ProgressionEvent_Lab(ProgressionStatus status, int32_t level);
    void ProgressionEvent_PvP(ProgressionStatus status, Progression02 progression02, int32_t power);
    void ProgressionEvent_PvP3vs3(ProgressionStatus status, Progression02 progression02, int32_t power);
    void ProgressionEvent_Tutorial(ProgressionStatus status, int32_t number);
    void ProgressionEvent_Dungeon(ProgressionStatus status, int32_t level);
    /// Story stages of types 2 to 4 and the daily dungeon (type 6); other stages send nothing.
    void ProgressionEvent_Stage(ProgressionStatus status, const Table_Stage* stageRow, int32_t power);

    // Resource flows; nothing is sent for an amount below 1.
    void AddResource(Currency currency, int32_t amount, ResourceItemType itemType, ResourceItemID itemID);
    void RemoveResource(Currency currency, int32_t amount, ResourceItemType itemType, ResourceItemID itemID);
    /// One source per reward entry of a reported kind, item type `Reward`.
    void AddResource_Reward(const std::vector<Network::RewardInfo>& rewards, ResourceItemID itemID);
    /// The stamina a stage start spent: `user` is the model before the reply.
    void SetStartStage(const Network::Packet_StageStart& stageStartPacket, const Data_User& user);
    void SetEndStage(const Table_Stage* stage, const Network::Packet_StageComplete& completePacket,
                     const Data_User& user, const Data_User& userBefore);
    void SetEndStage_Quick(const Table_Stage* stage, const Network::Packet_StageQuick& quickPacket,
                           const Data_User& user, const Data_User& userBefore);
    void SetStartPvP();
    void SetStartPvP3vs3();
    /// The arena coins won, reported twice (as a play reward and as a reward) by design of the
    /// reports built on it.
    void SetEndPvP(const Data_User& user, const Data_User& userBefore);
    void SetEndPvP3vs3(const Data_User& user, const Data_User& userBefore);

    // Design events.
    /// first:second + "In" for an empty value, else first:second:value.
    void DesignEvent(Event1 first, Event2 second, std::string_view value);
    /// first:second + "In" for an empty value, else first:second:value: for second parts that
    /// carry a number (TeamSelect + slot, CharacterID + id, Main + row id).
    void DesignEvent(Event1 first, std::string_view second, std::string_view value);
    void DesignEvent(std::string_view value1, std::string_view value2, std::string_view value3,
                     std::string_view value4);
    void DesignEvent_UI(std::string_view windowName);
    void DesignEvent_Item(int32_t id, int32_t amount);
    void DesignEvent_Tutorial(int32_t id);
    void DesignEvent_Gacha(int32_t type, int32_t value);
    void DesignEvent_ADGacha(int32_t type, int32_t value);
    void DesignEvent_AF(std::string_view eventName);
    void AdEvent();

private:
    GameAnalyticsManager() = default;

    void Progression(ProgressionStatus status, std::vector<std::string> parts, std::optional<int32_t> score);
    void Resource(bool source, Currency currency, int32_t amount, ResourceItemType itemType, ResourceItemID itemID);
    void Design(std::string name, std::optional<double> value);
    void StageResources(const Table_Stage* stage, const Data_User& user, const Data_User& userBefore);

    bool _enable = false;
};
