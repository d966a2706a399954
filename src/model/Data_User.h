#pragma once
// The player's account: profile, currencies and items, stamina, heroines, teams and
// formations, content progress, activity and reward records, and the arena, vault and
// production sub-models.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/RulesAccount.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Contents.h"
#include "engine/Payload.h"
#include "model/Data_Team_Heroine.h"
#include "net/AchievementInfo.h"
#include "net/ArenaUserInfo.h"
#include "net/GroupArenaUserInfo.h"
#include "net/HeroInfo.h"
#include "net/Packet_GameEvents.h"
#include "net/ResearchHeroInfo.h"
#include "net/RewardInfo.h"
#include "net/TeamInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserAttendanceInfo.h"
#include "net/UserInfo.h"
#include "net/UserRankingInfo.h"

class Data_Affiliation;
class Data_Building;
class Data_Character_Valkyrie;
class Data_Formation;
class Data_Maze;
class Data_PvP;
class Data_PvP3vs3;
class Data_PvPSeasonInfo;
class Data_Stage;
class Data_Team_Valkyrie;
class Data_Tower;
class Data_ValkyrieProduction;
class Data_Vault;
class Data_World;
class ReminingTimeChecker;

/// The client's mirror of the signed-in player's account on the game server. The user-state
/// controller owns it: it is built empty at game start and at every game reset, filled once
/// from the login reply (`SetLoginData`), and afterwards changed in place by the reply
/// appliers, the lobby socket's pushes and the local request simulation, through the
/// operations below. The controller, not the model, broadcasts it after each change.
///
/// The model runs no timers: its counters apply the elapsed UTC time when they are read. It
/// posts two bus messages (the gold-loss sound and the heroine list update), writes a few
/// settings and reads the static tables.
///
/// Sharing: setters that replace a list or a record keep what they are given; the heroine
/// list is one shared object that every team, the arena models and the maze read, so a
/// heroine that arrives later is found by a team built earlier.
class Data_User : public engine::PayloadObject, public RulesAccount
{
public:
    using ValkyrieList = Data_Team_Heroine::ValkyrieList;
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    /// The key item (`ID_Item.Key`).
    static constexpr int32_t KeyItemID = 9000;
    static constexpr int32_t SecondsPerDay = 86400;

    Data_User();
    ~Data_User() override;

    /// A handle that reads null once the account is gone (a copy of a model that outlives a
    /// game reset must not reach a freed account).
    using Handle = std::weak_ptr<Data_User* const>;
    Handle GetHandle() const { return _self; }
    static Data_User* Resolve(const Handle& handle)
    {
        auto self = handle.lock();
        return self ? *self : nullptr;
    }
    Data_User(const Data_User&) = delete;
    Data_User& operator=(const Data_User&) = delete;

    /// Does nothing.
    void Init() {}
    /// Fills a freshly constructed model from the login reply; it appends to the lists, so it
    /// runs once per model.
    void SetLoginData(const Network::UserInfo& loginData);
    /// A snapshot of the values screens compare before and after a change: level, experience,
    /// currencies, tickets, coins, the heart counter, formations, teams, heroines and items,
    /// each copied; the ranking record shared. Everything else keeps its initial value.
    std::shared_ptr<Data_User> Copy() const;

    // Settings of the device -------------------------------------------------------------------
    static std::string UserId();
    static std::string Credential();

    // Profile ------------------------------------------------------------------------------------
    const std::string& UserName() const { return _userName; }
    const std::string& Greeting() const { return _greeting; }
    int32_t ProfileValkyrieSkin() const { return _profileValkyrieSkin; }
    int32_t ProfileValkyrieID() const { return _profileValkyrieID; }
    const std::string& Message() const { return _profileMessage; }
    /// The image key of the profile heroine's character row; empty, with one error line,
    /// without a row.
    std::string ProfileValkyrieImageKey() const;
    void SetName(std::string name) { _userName = std::move(name); }
    void SetProfileValkyrieID(int32_t id) { _profileValkyrieID = id; }
    void SetProfileValkyrieSkin(int32_t id) { _profileValkyrieSkin = id; }
    void SetMessage(std::string message) { _profileMessage = std::move(message); }

    // Guild values ---------------------------------------------------------------------------------
    const std::string& GuildName() const { return _guildName; }
    int32_t GuildCoin() const { return _guildCoin; }
    int32_t GuildTotalExp() const { return _guildTotalExp; }
    int32_t DailyPlayGuildStage() const { return _dailyPlayGuildStage; }
    /// Also hands the name over to the screens (`UIStateInfoManager.Key.GuildName`).
    void SetGuildName(std::string name);
    void SetGuildCoin(std::optional<int32_t> guildCoin) { Store(_guildCoin, guildCoin); }
    void SetGuildTotalExp(std::optional<int32_t> guildexp) { Store(_guildTotalExp, guildexp); }
    void SetDailyPlayGuildStage(std::optional<int32_t> dailyguildstage) { Store(_dailyPlayGuildStage, dailyguildstage); }
    /// Seconds left of the guild re-join restriction; 0 while none was set.
    int32_t TimeLeftUntilGuildRestrict() const;
    void SetTimeLeftUntilGuildRestrict(int32_t second);

    // Level and experience ------------------------------------------------------------------------
    int32_t Level() const override { return _level; }
    int32_t Exp() const { return _exp; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    int32_t LevelReward() const { return _levelReward; }
    /// The experience that completes the current level; 0, with one error line, without a row.
    int32_t MaxExp() const;
    /// Progress within the level: 1 at the top level; 0 when the level has no experience cap.
    float ExpRate() const;
    /// Also tells whether the level is the top level of the account table.
    void SetLevel(std::optional<int32_t> level);
    void SetExp(std::optional<int32_t> exp) { Store(_exp, exp); }
    void SetLevelReward(int32_t level) { _levelReward = level; }

    // Currencies, tickets and points ---------------------------------------------------------------
    int32_t Gold() const { return _gold; }
    int32_t Diamond() const { return _cash; }
    int32_t PDiamond() const { return _pcash; }
    int32_t PvPTicket() const { return _pvpTicket; }
    int32_t PvP3vs3Ticket() const { return _pvp3vs3Ticket; }
    int32_t AstronTicket() const override { return _astronTicket; }
    int32_t BreakHeroPoint() const { return _breakHeroPoint; }
    int32_t PvPCoin() const { return _pvpCoin; }
    int32_t PvP3vs3Coin() const { return _pvp3vs3Coin; }
    int32_t Pendant() const { return _pendant; }
    int32_t EventPoint() const { return _eventPoint; }
    int32_t EventDailyPoint() const { return _eventDailyPoint; }
    int32_t VeltraPassPoint() const { return _veltraPassPoint; }
    int32_t AstronProgress() const { return _astronProgress; }
    int32_t WelcomeBackReward() const { return _welcomeBackReward; }
    int32_t DailyPlayEventStage() const override { return _dailyPlayEventStage; }
    int32_t GiftCount() const { return _giftCount; }
    int32_t DailyArenaTicketPurchase() const { return _dailyArenaTicketPurchase; }
    int32_t DailyArenaEnemyRefresh() const { return _dailyArenaEnemyRefresh; }

    /// Posts the gold sound when the new gold is below the old.
    void SetGold(std::optional<int32_t> gold);
    /// Adds without a sound.
    void AddGold(std::optional<int32_t> gold);
    void SetDiamond(std::optional<int32_t> cash) { Store(_cash, cash); }
    void AddDiamond(std::optional<int32_t> diamond);
    void SetPDiamond(std::optional<int32_t> pcash) { Store(_pcash, pcash); }
    void SetPvPTicket(std::optional<int32_t> pvpTicket) { Store(_pvpTicket, pvpTicket); }
    void SetPvP3vs3Ticket(std::optional<int32_t> pvp3vs3Ticket) { Store(_pvp3vs3Ticket, pvp3vs3Ticket); }
    void SetAstronTicket(std::optional<int32_t> astronTicket) { Store(_astronTicket, astronTicket); }
    void SetBreakHeroPoint(std::optional<int32_t> decomposePoint) { Store(_breakHeroPoint, decomposePoint); }
    void SetPendant(std::optional<int32_t> pendant) { Store(_pendant, pendant); }
    void SetEventPoint(std::optional<int32_t> point) { Store(_eventPoint, point); }
    void SetEventDailyPoint(std::optional<int32_t> point) { Store(_eventDailyPoint, point); }
    void SetVeltraPassPoint(std::optional<int32_t> point) { Store(_veltraPassPoint, point); }
    void SetAstronProgress(std::optional<int32_t> astronProgress) { Store(_astronProgress, astronProgress); }
    void SetWelcomeBackReward(std::optional<int32_t> value) { Store(_welcomeBackReward, value); }
    void SetDailyPlayEventStage(std::optional<int32_t> dailyPlayEventStage)
    {
        Store(_dailyPlayEventStage, dailyPlayEventStage);
    }
    void SetPvPCoin(std::optional<int32_t> pvpCoin) { Store(_pvpCoin, pvpCoin); }
    void SetPvP3vs3Coin(std::optional<int32_t> pvp3vs3Coin) { Store(_pvp3vs3Coin, pvp3vs3Coin); }
    void SetGiftCount(int32_t giftCount) { _giftCount = giftCount; }
    void SetDailyArenaTicketPurchase(int32_t value) { _dailyArenaTicketPurchase = value; }
    void SetDailyArenaEnemyRefresh(int32_t value) { _dailyArenaEnemyRefresh = value; }

    // Items ----------------------------------------------------------------------------------------
    /// Item id to count held; never holds a count below 1.
    const std::map<int32_t, int32_t>& Items() const { return _items; }
    /// 0 for an id below 1 or without an entry.
    int32_t GetItemCount(int32_t id) const;
    int32_t Key() const { return GetItemCount(KeyItemID); }
    /// Stores the count; a count below 1 removes the entry.
    void SetItem(int32_t id, int32_t quantity);
    /// Whole inventories are applied with `update` false (the map is emptied first), changed
    /// entries with true.
    void SetItems(const std::vector<Network::ItemInfo>& items, bool update);
    void ResetItems() { _items.clear(); }
    /// The amount held of a reward kind (`ID_Currency`) and id.
    int32_t GetCurrentcyCount(int32_t currencyID, int32_t id) const;

    // Stamina ----------------------------------------------------------------------------------------
    /// The heart (stamina) counter; none before the login fill.
    const std::shared_ptr<ReminingTimeChecker>& Heart() const { return _heart; }
    /// The hearts that adverts pay for; none before the login fill.
    const std::shared_ptr<ReminingTimeChecker>& AdsHeart() const { return _adsHeart; }
    /// The seconds first (restarting the counter's clock), then the value.
    void SetHeartInfo(std::optional<int32_t> value, std::optional<int32_t> leftSecond);
    void SetHeartMax(std::optional<int32_t> max);

    /// Whole seconds left in the server's day: 86,400 at server midnight.
    int32_t TimeLeftUntilMidnight() const;

    // Lists of ids and records as the server sends them ----------------------------------------------
    const std::vector<int32_t>& VeltraPassRewardIDs() const { return _veltraPassRewardIDs; }
    const std::vector<int32_t>& VeltraPassPremiumRewardIDs() const { return _veltraPassPremiumRewardIDs; }
    const std::vector<int32_t>& AdsRewardIDs() const { return _adsRewardIDs; }
    const std::vector<int32_t>& CompleteStageMissions() const { return _completeStageMissions; }
    const std::vector<int32_t>& StoryRewardIds() const { return _storyRewardIds; }
    const std::vector<int32_t>& EnchantIDs() const { return _enchantIDs; }
    const std::vector<int32_t>& CompleteAchievements() const { return _completeAchievements; }
    const std::vector<int32_t>& LevelPRewardIds() const { return _levelPRewardIds; }
    const std::vector<int32_t>& WallpaperIDs() const { return _wallpaperIDs; }
    const std::vector<int32_t>& ValkyrieSkinIDs() const { return _valkyrieSkinIDs; }
    const std::vector<Network::SubscriptionInfo>& SubscriptionInfos() const { return _subscriptionInfos; }
    const std::vector<Network::EventMissionInfo>& EventMissionInfos() const { return _eventMissionInfos; }
    /// The same records for the event mission tracker, which advances them between replies.
    std::vector<Network::EventMissionInfo>& MutableEventMissionInfos() { return _eventMissionInfos; }
    const std::vector<std::shared_ptr<Network::AchievementInfo>>& AchievementInfos() const
    {
        return _achievementInfos;
    }
    const std::shared_ptr<Network::UserActivityInfo>& ActivityInfo() const { return _activityInfo; }
    const std::shared_ptr<Network::UserRankingInfo>& RankingInfo() const { return _rankingInfo; }
    const std::shared_ptr<Network::UserAttendanceInfo>& AttendanceInfo() const { return _attendanceInfo; }

    void SetVeltraPassRewardIDs(std::vector<int32_t> ids) { _veltraPassRewardIDs = std::move(ids); }
    void SetVeltraPassPremiumRewardIDs(std::vector<int32_t> ids) { _veltraPassPremiumRewardIDs = std::move(ids); }
    void SetAdsRewardIDs(std::vector<int32_t> ids) { _adsRewardIDs = std::move(ids); }
    void SetCompleteStageMissions(std::vector<int32_t> ids) { _completeStageMissions = std::move(ids); }
    void SetStoryRewardIds(std::vector<int32_t> ids) { _storyRewardIds = std::move(ids); }
    void SetEnchantIds(std::vector<int32_t> ids) { _enchantIDs = std::move(ids); }
    void SetCompleteAchievements(std::vector<int32_t> ids) { _completeAchievements = std::move(ids); }
    void SetLevelPRewardIds(std::vector<int32_t> ids) { _levelPRewardIds = std::move(ids); }
    void SetValkyrieSkinIDs(std::vector<int32_t> ids) { _valkyrieSkinIDs = std::move(ids); }
    /// Seeds the settings list of wallpapers already seen with the wallpapers owned until now,
    /// once (while the list has never been stored), then keeps the new list.
    void SetWallpaperIDs(std::vector<int32_t> wallpaperIDs);
    /// An empty list keeps the previous one; otherwise the list without its ended entries.
    void SetSubscriptionInfos(std::vector<Network::SubscriptionInfo> subscriptions);
    void SetEventMissionInfos(std::vector<Network::EventMissionInfo> infos) { _eventMissionInfos = std::move(infos); }
    void SetCurrentGameEvents(std::vector<Game_events> gameEvents) { _currentGameEventInfos = std::move(gameEvents); }
    // A record the reply sent as null keeps the previous one (one error line): the readers
    // below rely on a record being there.
    void SetActivityInfo(std::shared_ptr<Network::UserActivityInfo> info);
    void SetRankingInfo(std::shared_ptr<Network::UserRankingInfo> info);
    void SetAttendanceInfo(std::shared_ptr<Network::UserAttendanceInfo> info);

    // Heroines -----------------------------------------------------------------------------------------
    /// Every heroine the server has reported, owned (level above 0) or not, in the order of
    /// first report.
    const ValkyrieList& Valkyries() const { return *_valkyries; }
    /// The same list as the shared object teams and arena models read.
    std::shared_ptr<const ValkyrieList> SharedValkyries() const { return _valkyries; }
    /// The number of owned heroines.
    int32_t ValkyrieCount() const;
    std::shared_ptr<Data_Character_Valkyrie> GetValkyrie(int32_t id) const;
    std::shared_ptr<Data_Character_Valkyrie> GetValkyrie(std::string_view resourceKey) const;
    /// Applies one hero record; true when the heroine has just become owned. With `newCheck`
    /// a newly owned heroine is marked new in the settings.
    bool SetValkyrieInfo(const Network::HeroInfo& heroInfo, bool newCheck);
    /// Applies the records and posts the heroine list update, every heroine of the list
    /// first, then each newly owned one again as new.
    void SetValkyrieInfos(const std::vector<Network::HeroInfo>& heroInfos, bool newCheck);
    /// The owned heroines' power, recomputed, plus the formations' level bonus.
    int32_t Power() const;
    /// The heroines out on world searches, world by world in map order.
    ValkyrieList ValkyrieExplorers() const;
    /// The owned heroines that stand in no world's search party, in list order.
    ValkyrieList SearchEanbleValkyrieList() const;

    // Formations and teams -------------------------------------------------------------------------------
    const std::vector<std::shared_ptr<Data_Formation>>& FormationList() const { return _formations; }
    /// The owned formation with that id; none when the player does not own it.
    std::shared_ptr<Data_Formation> GetFormationByID(int32_t id) const;
    void SetFormationInfos(const std::vector<Network::FormationInfo>& formationInfos);
    /// Updates an owned formation, or adds a new one (marked new in the settings).
    void SetFormationInfo(const Network::FormationInfo& formationInfo);
    /// The teams; a team's position is its team index.
    const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& ValkyrieTeamList() const { return _allyTeams; }
    /// None for an index outside the list.
    std::shared_ptr<Data_Team_Valkyrie> GetTeamByIndex(int32_t index) const;
    /// Rewrites a team from a saved-team record; slots past the record's list keep their ids.
    void UpdateTeamData(int32_t index, const Network::TeamInfo& teamInfo);
    int32_t LastPlayedTeamIndex() const { return _lastPlayedTeamIndex; }
    /// The team used last; none when its index is outside the list.
    std::shared_ptr<Data_Team_Valkyrie> LastPlayedTeam() const;
    void SetLastPlayedTeamIndex(int32_t index) { _lastPlayedTeamIndex = index; }
    /// Does nothing.
    void SetAutoTeam() {}

    // Worlds and stages ------------------------------------------------------------------------------------
    /// None for a world without a model.
    std::shared_ptr<Data_World> GetWorldData(int32_t id) const;
    /// Every world model in map order: the world table's order, then worlds 0 and 100.
    std::vector<std::shared_ptr<Data_World>> Worlds() const;
    /// A record for a world without a model is ignored.
    void SetWorldInfo(const Network::WorldInfo& worldInfo);
    /// The stage model of a stage id, found through its table row's world; none when the row,
    /// the world or the stage is missing.
    std::shared_ptr<Data_Stage> GetStageData(int32_t id) const override;
    /// Stores the state as the stage's play count (above 0 is cleared).
    void SetStageState(int32_t id, int32_t state);
    /// The stage of the first open stage mission; none when every mission is done or closed.
    std::shared_ptr<Data_Stage> GetNextMissionStage() const;

    // Towers ---------------------------------------------------------------------------------------------
    /// One per tower row, in table order.
    const std::vector<std::shared_ptr<Data_Tower>>& Towers() const { return _towers; }
    std::shared_ptr<Data_Tower> GetTower(int32_t id) const;
    void SetTowerUnlock(int32_t towerID);
    void SetTowerLevels(int32_t towerID, int32_t level);
    /// The first tower floor with that stage id, asking the towers in order.
    std::shared_ptr<Data_Stage> GetTowerStageData(int32_t id) const override;

    // Buildings ------------------------------------------------------------------------------------------
    const std::vector<std::shared_ptr<Data_Building>>& Buildings() const { return _buildings; }
    /// None, with one error line, for an index outside the list.
    std::shared_ptr<Data_Building> GetBuilding(int32_t index) const;
    /// An index outside the list changes nothing.
    void SetBuilding(int32_t index, int32_t level, int32_t exp);
    /// True while the activity record does not hold the building: its reward is not taken.
    bool IsEnableBuildingReward(int32_t index) const;

    // Maze ---------------------------------------------------------------------------------------------
    /// The maze model; it stores its team in the settings.
    const std::shared_ptr<Data_Maze>& MazeData() const { return _mazeData; }
    /// The maze rebuilds its heroine records from the owned heroines.
    void SetMazeValyrieData();

    // Content unlocks --------------------------------------------------------------------------------------
    /// Always open for `Type_Contents::None`; otherwise the content's open rule for this player.
    bool IsEnableContents(Type_Contents content) const;

    // Production slots and faction research ----------------------------------------------------------------
    const std::vector<std::shared_ptr<Data_ValkyrieProduction>>& ValkyrieProductionList() const
    {
        return _valkyrieProductions;
    }
    /// None for an index outside the list.
    std::shared_ptr<Data_ValkyrieProduction> GetValkyrieProduction(int32_t index) const;
    void SetValkyrieProductionInfos(const std::vector<Network::ResearchHeroInfo>& researchHeroInfos);
    void SetValkyrieProductionInfo(int32_t index, int32_t eta, int32_t duration, bool locked, int32_t faction);
    /// None when the player has no research board of that faction.
    std::shared_ptr<Data_Affiliation> GetAffiliationData(Type_Affiliation affiliation) const;
    /// Offered to the boards in order; the first that holds the rune takes it.
    void SetRuneLevel(int32_t id, int32_t level);

    // Activity and reward records ---------------------------------------------------------------------------
    int32_t AttendanceDay() const;
    bool IsAttendanceAvail() const;
    int32_t NewbieAttendanceDay() const;
    bool IsNewbieAttendanceActive() const;
    bool IsNewbieAttendanceAvail() const;
    int32_t PeriodAttendanceDay() const;
    bool IsPeriodAttendanceActive() const;
    bool IsPeriodAttendanceAvail() const;
    /// The counters of an achievement type, added (all 0) when none are held; the caller may
    /// change them in place.
    std::shared_ptr<Network::AchievementInfo> GetAchievementInfo(int32_t type);
    /// Merges counters by type; types absent from the list keep theirs.
    void SetAchievementInfos(const std::vector<Network::AchievementInfo>& achievementInfos);
    bool IsCompleteAchievement(int32_t id) const;
    bool IsCompleteAchievement_Daily(int32_t id) const;
    bool IsCompleteAchievement_Weekly(int32_t id) const;
    int32_t GetShopPurchaseCount(int32_t id) const;
    /// An enchant good reads 1 once the enchant is owned, whatever the purchase count says.
    int32_t GetExchangeShopPurchaseCount(int32_t id) const;
    bool CheckRewardedStory(int32_t id) const;
    bool HasEnchant(int32_t id) const;

    // Arena and vault -----------------------------------------------------------------------------------------
    const std::shared_ptr<Data_PvP>& PvPData() const { return _pvpData; }
    const std::shared_ptr<Data_PvPSeasonInfo>& PvPSeasonInfo() const { return _pvpSeasonInfo; }
    const std::shared_ptr<Data_PvP3vs3>& PvP3vs3Data() const { return _pvp3vs3Data; }
    const std::shared_ptr<Data_Vault>& VaultData() const { return _vaultData; }
    /// A null record changes nothing.
    void SetPvPInfo(const std::shared_ptr<Network::ArenaUserInfo>& pvpInfo);
    void SetPvP3vs3Info(const std::shared_ptr<Network::GroupArenaUserInfo>& groupArenaUserInfo);
    bool IsEnablePvPWeeklyGradeReward() const;

    // Guild raid values, kept for the raid screens.
    int32_t RaidRank = 0;
    int32_t RaidTeamIndex = 0;
    int32_t RaidPoint = 0;
    int32_t RaidIsReward = 0;

private:
    std::shared_ptr<Data_User* const> _self = std::make_shared<Data_User* const>(this);
    static void Store(int32_t& field, std::optional<int32_t> value)
    {
        if (value)
            field = *value;
    }
    static bool Holds(const std::vector<int32_t>& ids, int32_t id);

    std::string _userName;
    std::string _greeting;
    int32_t _profileValkyrieSkin = 0;
    std::string _guildName;
    int32_t _guildCoin = 0;
    int32_t _guildTotalExp = 0;
    int32_t _dailyPlayGuildStage = 0;
    int32_t _dailyPlayEventStage = 0;
    int32_t _pvpCoin = 0;
    int32_t _pvp3vs3Coin = 0;
    int32_t _levelReward = 0;
    bool _isMaxLevel = false;
    int32_t _giftCount = 0;
    int32_t _dailyArenaTicketPurchase = 0;
    int32_t _dailyArenaEnemyRefresh = 0;
    int32_t _pendant = 0;
    int32_t _eventPoint = 0;
    int32_t _eventDailyPoint = 0;
    int32_t _veltraPassPoint = 0;
    std::vector<int32_t> _veltraPassRewardIDs;
    std::vector<int32_t> _veltraPassPremiumRewardIDs;
    std::vector<int32_t> _adsRewardIDs;
    std::shared_ptr<ReminingTimeChecker> _adsHeart;
    int32_t _astronProgress = 0;
    std::shared_ptr<ReminingTimeChecker> _heart;
    int32_t _welcomeBackReward = 0;
    std::vector<int32_t> _completeStageMissions;
    std::vector<int32_t> _storyRewardIds;
    std::vector<int32_t> _enchantIDs;
    std::shared_ptr<Network::UserActivityInfo> _activityInfo;
    std::shared_ptr<Network::UserRankingInfo> _rankingInfo;
    std::shared_ptr<Network::UserAttendanceInfo> _attendanceInfo;
    std::vector<Network::EventMissionInfo> _eventMissionInfos;
    std::vector<std::shared_ptr<Network::AchievementInfo>> _achievementInfos;
    std::vector<int32_t> _completeAchievements;
    std::vector<Network::SubscriptionInfo> _subscriptionInfos;
    std::vector<int32_t> _levelPRewardIds;
    std::vector<int32_t> _wallpaperIDs;
    std::vector<int32_t> _valkyrieSkinIDs;
    std::vector<std::shared_ptr<Data_Team_Valkyrie>> _allyTeams;
    std::vector<std::shared_ptr<Data_Tower>> _towers;
    std::shared_ptr<ValkyrieList> _valkyries;
    std::vector<std::shared_ptr<Data_Formation>> _formations;
    std::vector<std::shared_ptr<Data_Building>> _buildings;
    std::vector<std::shared_ptr<Data_ValkyrieProduction>> _valkyrieProductions;
    std::vector<Game_events> _currentGameEventInfos;
    std::map<int32_t, int32_t> _items;
    // Faction boards in the order of first appearance in the research table: the order in
    // which runes are offered to them.
    std::vector<std::pair<Type_Affiliation, std::shared_ptr<Data_Affiliation>>> _affiliationDatas;
    // Worlds in insertion order, the order of every walk over them.
    std::vector<std::pair<int32_t, std::shared_ptr<Data_World>>> _worlds;
    int32_t _level = 0;
    int32_t _exp = 0;
    int32_t _gold = 0;
    int32_t _cash = 0;
    int32_t _pcash = 0;
    int32_t _pvpTicket = 0;
    int32_t _pvp3vs3Ticket = 0;
    int32_t _astronTicket = 1;
    int32_t _breakHeroPoint = 0;
    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvPSeasonInfo> _pvpSeasonInfo;
    std::shared_ptr<Data_PvP3vs3> _pvp3vs3Data;
    std::shared_ptr<Data_Vault> _vaultData;
    std::shared_ptr<Data_Maze> _mazeData;
    int32_t _profileValkyrieID = 0;
    int32_t _lastPlayedTeamIndex = 0;
    std::string _profileMessage;
    std::shared_ptr<ReminingTimeChecker> _timeLeftUntilGuildRestrict;
};
