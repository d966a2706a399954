/*
 * Keeps the player's account on the client: the login answer fills it, later server answers change
 * single parts, and lookups by id or index serve the readers. The login fill has an order to keep,
 * since teams look up formations, rune levels need the faction boards, and unlocks and levels need
 * the tower models. The heroine list is one shared object that the teams are given too, so
 * heroines are added to it in place. Lookups without a match give null, zero or false, and
 * optional values that are absent leave the stored ones alone.
 */
#include "model/Data_User.h"

#include "model/AwakenRewardFlag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ID_Currency.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/AwakenRewardFlag.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Building.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Maze.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_Tower.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/Data_Vault.h"
#include "model/Data_World.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelMath.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_House.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_World.h"

namespace
{

const Table_Manager& Tables()
{
    return Table_Manager::Instance();
}

// Gives null after one error line when the id has no table row. Both callers test for that before
// they store the result, so the loops over _formations can use the entries unchecked.
std::shared_ptr<Data_Formation> NewFormation(const Network::FormationInfo& info)
{
    auto row = Tables().GetData<Table_Formation_Info>(info.formation_id);
    if (!row)
    {
        engine::Log::Error("SD_Formation_Info:" + std::to_string(info.formation_id));
        return nullptr;
    }
    return std::make_shared<Data_Formation>(std::move(row), info.level, info.exp);
}

// The skill level at a position of a hero record; the server always sends three, but a
// shorter record reads level 1 there (one error line) rather than past its end.
int32_t SkillLevelAt(const Network::HeroInfo& heroInfo, size_t position)
{
    if (position < heroInfo.skill_levels.size())
        return heroInfo.skill_levels[position];
    engine::Log::Error("SetValkyrieInfo: hero " + std::to_string(heroInfo.hero_id) + " has no skill level at " +
                       std::to_string(position));
    return 1;
}

} // namespace

// The activity, ranking and attendance records are created here and their setters refuse null, so
// the getters further down read through these pointers without a check.
Data_User::Data_User()
    : _activityInfo(Network::New<Network::UserActivityInfo>()), _rankingInfo(Network::New<Network::UserRankingInfo>()),
      _attendanceInfo(Network::New<Network::UserAttendanceInfo>()), _valkyries(std::make_shared<ValkyrieList>()),
      _pvpData(std::make_shared<Data_PvP>()), _pvpSeasonInfo(std::make_shared<Data_PvPSeasonInfo>()),
      _pvp3vs3Data(std::make_shared<Data_PvP3vs3>()), _vaultData(std::make_shared<Data_Vault>()),
      _mazeData(std::make_shared<Data_Maze>(true))
{
    // No reward is on offer until a server record says so.
    _attendanceInfo->attendance_has_reward = false;
    _attendanceInfo->newbie_attendance_has_reward = false;
    _attendanceInfo->period_attendance_has_reward = false;
    _rankingInfo->user_reward_avail = false;
}

Data_User::~Data_User() = default;

// Login fill ------------------------------------------------------------------------------

void Data_User::SetLoginData(const Network::UserInfo& loginData)
{
    SetPvP3vs3Info(loginData.group_pvp_user);
    // Written both ways: an account that lost its developer mark must lose the maintenance pass.
    SaveManager::SetInt(SaveManager::Key::Developer, loginData.developer ? 1 : 0);
    SaveManager::SetInt(SaveManager::Key::Lobby_Character, loginData.profile_hero_id);
    SaveManager::SetInt(SaveManager::Key::Lobby_Character_Skin, loginData.profile_hero_skin_id);

    SetName(loginData.name);
    SetLevel(loginData.level);
    _levelReward = loginData.level_reward;
    _profileMessage = loginData.profile_message;
    SetGuildName(loginData.guild_name);
    SetGuildCoin(loginData.guild_coin);
    SetGuildTotalExp(loginData.guild_total_exp);
    SetDailyPlayGuildStage(loginData.daily_play_guild_stage);
    _profileValkyrieID = loginData.profile_hero_id;
    _profileValkyrieSkin = loginData.profile_hero_skin_id;
    _exp = loginData.exp;

    SetGold(loginData.gold);
    SetDiamond(loginData.cash);
    SetPDiamond(loginData.pcash);
    SetPvPTicket(loginData.ticket);
    SetPvP3vs3Ticket(loginData.ticket2);
    SetPendant(loginData.pendant);
    SetEventPoint(loginData.point);
    SetEventDailyPoint(loginData.daily_point);
    SetVeltraPassPoint(loginData.v_pass_point);

    _veltraPassRewardIDs = loginData.v_pass_reward_ids;
    _veltraPassPremiumRewardIDs = loginData.v_pass_premium_reward_ids;
    _adsRewardIDs = loginData.ads_reward_ids;
    _adsHeart = std::make_shared<ReminingTimeChecker>(loginData.ads_heart, loginData.ads_max_heart,
                                                      loginData.ads_heart_regen_amount,
                                                      loginData.ads_heart_regen_interval,
                                                      loginData.ads_heart_next_regen_seconds);

    SetAstronTicket(loginData.astron_pass);
    SetBreakHeroPoint(loginData.break_hero_point);
    SetAstronProgress(loginData.astron_progress);
    _giftCount = loginData.gift_count;
    SetDailyPlayEventStage(loginData.daily_play_event_stage);
    SetSubscriptionInfos(loginData.subscriptions);

    _levelPRewardIds = loginData.level_preward_ids;
    _completeStageMissions = loginData.complete_stage_missions;
    _storyRewardIds = loginData.story_reward_ids;
    _enchantIDs = loginData.enchant_ids;
    SetWallpaperIDs(loginData.wallpaper_ids);
    _valkyrieSkinIDs = loginData.hero_skin_ids;

    // The value and the seconds to the next regeneration are optional in the record and start at 0
    // when absent. Without this counter, SetHeartInfo and SetHeartMax log an error and change
    // nothing.
    _heart = std::make_shared<ReminingTimeChecker>(loginData.heart.value_or(0), loginData.max_heart,
                                                   loginData.heart_regen_amount, loginData.heart_regen_interval,
                                                   loginData.heart_next_regen_seconds.value_or(0));

    // A formation without a table row is left out (one error line): a team naming it then
    // has no formation, as for a formation the player does not own.
    for (const Network::FormationInfo& info : loginData.formations)
        if (auto formation = NewFormation(info))
            _formations.push_back(std::move(formation));

    // Teams resolve their heroines by id whenever they are read, so the heroine list may
    // still be empty here.
    for (size_t i = 0; i < loginData.teams.size(); ++i)
    {
        const Network::TeamInfo& info = loginData.teams[i];
        // The position in the list becomes the team's index, the one GetTeamByIndex takes. The
        // formations had to be added above, because they are searched here; one that is not found
        // gives the team a null formation.
        auto team = std::make_shared<Data_Team_Valkyrie>(static_cast<int32_t>(i), info.name, info.leader_hero_id,
                                                         GetFormationByID(info.formation_id), info.hero_ids);
        // This is the list SetValkyrieInfo appends to, so heroines who arrive after login can
        // still be found by the team.
        team->SetValkyrieList(_valkyries);
        _allyTeams.push_back(std::move(team));
    }

    // Buildings, like formations, teams, production slots and towers, are appended without
    // clearing the lists first. The fill therefore expects a model that has not been filled
    // before; a second run would enter them twice.
    for (const Network::BuildingInfo& building : loginData.buildings)
        _buildings.push_back(std::make_shared<Data_Building>(building.level, building.exp));

    for (const Network::ItemInfo& item : loginData.items)
        SetItem(item.item_id, item.quantity);

    // The position in the list is the slot number that GetValkyrieProduction and
    // SetValkyrieProductionInfo use later.
    for (size_t i = 0; i < loginData.research_heroes.size(); ++i)
    {
        const Network::ResearchHeroInfo& info = loginData.research_heroes[i];
        _valkyrieProductions.push_back(std::make_shared<Data_ValkyrieProduction>(
            static_cast<int32_t>(i), info.eta, info.duration, info.locked, static_cast<Type_Affiliation>(info.faction)));
    }

    // Several rows can belong to one faction. The first of them creates the faction's board and
    // the later ones find it again, so a board gathers the runes of its rows.
    for (const auto& row : Tables().GetDataList<Table_House>())
    {
        const auto faction = static_cast<Type_Affiliation>(row->affiliation);
        auto found = std::find_if(_affiliationDatas.begin(), _affiliationDatas.end(),
                                  [&](const auto& entry) { return entry.first == faction; });
        if (found == _affiliationDatas.end())
        {
            auto board = std::make_shared<Data_Affiliation>(row->affiliation);
            // The reward progress lists the factions 1, 2, ... from position 0.
            const int64_t position = static_cast<int64_t>(row->affiliation) - 1;
            // Faction 3 reads position 2. Faction 0, or one beyond the end of the progress list,
            // gets its board without any progress set.
            if (position >= 0 && static_cast<size_t>(position) < loginData.house_reward_progress.size())
                board->SetRewardedPages(loginData.house_reward_progress[static_cast<size_t>(position)]);
            _affiliationDatas.emplace_back(faction, std::move(board));
            // Appending may have moved the vector's storage, which makes the old iterator invalid,
            // so the new last entry is looked up from the end.
            found = _affiliationDatas.end() - 1;
        }
        found->second->AddRuneData(row);
    }
    // Needs the boards built above: a rune level that no board accepts is dropped without a log
    // line.
    for (const Network::RuneInfo& rune : loginData.runes)
        SetRuneLevel(rune.rune_id, rune.level);

    // Ids that are already present are skipped, so repeated calls do not add a second model for a
    // world.
    auto addWorld = [this](int32_t id) {
        if (!GetWorldData(id))
            _worlds.emplace_back(id, std::make_shared<Data_World>(id));
    };
    for (const auto& row : Tables().GetDataList<Table_World>())
        addWorld(row->id);
    // These two worlds get a model even if the world table has no row for them. They must be there
    // before the server's records are applied below, or a record for one of them would be reported
    // as not found.
    addWorld(0);
    addWorld(GameDefine::WorldID_Halloween);
    for (const Network::WorldInfo& info : loginData.worlds)
    {
        if (const auto world = GetWorldData(info.world_id))
            world->Set(info);
        else
            engine::Log::Error("Not found worldID:F" + std::to_string(info.world_id));
    }

    _lastPlayedTeamIndex = loginData.team_index;
    SetWelcomeBackReward(loginData.welcome_back_reward);
    _completeAchievements = loginData.complete_achievements;
    SetActivityInfo(loginData.activity);
    SetRankingInfo(loginData.ranking);
    SetPvPCoin(loginData.arena_coin);
    SetPvP3vs3Coin(loginData.arena_coin2);

    _mazeData->Set(*this);
    if (loginData.dungeon)
        _mazeData->SetDungeonInfo(*loginData.dungeon);
    else
        engine::Log::Error("SetLoginData: no maze record");

    // Unlocks and cleared levels find their tower by id, so the models are built first. An id that
    // no tower has is ignored without a log line.
    for (const auto& row : Tables().GetDataList<Table_Stage_tower>())
        _towers.push_back(std::make_shared<Data_Tower>(row));
    for (int32_t id : loginData.tower_unlocked_ids)
        SetTowerUnlock(id);
    for (const auto& level : loginData.tower_levels)
        SetTowerLevels(level.tower_id, level.level);

    _pvpSeasonInfo->UpdateInfo();
}

// Copies the account figures and the items, and takes formations, teams, buildings and heroines
// entry by entry through their own Copy(). The ranking record is shared, so a change made inside
// it shows in both models. Names, worlds, towers and maze data are not carried over: there the
// copy has what a newly constructed model has.
std::shared_ptr<Data_User> Data_User::Copy() const
{
    auto copy = std::make_shared<Data_User>();
    // Goes through the setter because that also works out whether this is the maximum level, which
    // ExpRate needs.
    copy->SetLevel(_level);
    copy->_exp = _exp;
    copy->_profileValkyrieID = _profileValkyrieID;
    copy->_profileMessage = _profileMessage;
    // Assigned directly, since SetGold compares with the old amount and may play a sound.
    copy->_gold = _gold;
    copy->_cash = _cash;
    copy->_pcash = _pcash;
    copy->_pvpTicket = _pvpTicket;
    copy->_pvp3vs3Ticket = _pvp3vs3Ticket;
    copy->_astronTicket = _astronTicket;
    copy->_guildCoin = _guildCoin;
    copy->_pvpCoin = _pvpCoin;
    if (_heart)
        copy->_heart = _heart->Copy();
    else
        engine::Log::Error("Data_User.Copy: the model has no heart counter yet");

    for (const auto& formation : _formations)
        copy->_formations.push_back(formation->Copy());
    for (const auto& team : _allyTeams)
    {
        auto teamCopy = team->Copy();
        // Points the copied team at the copy's own heroines instead of the original's. That list
        // is still empty here; the loop below fills the same object.
        teamCopy->SetValkyrieList(copy->_valkyries);
        copy->_allyTeams.push_back(std::move(teamCopy));
    }
    for (const auto& building : _buildings)
        copy->_buildings.push_back(building->Copy());
    for (const auto& valkyrie : *_valkyries)
        copy->_valkyries->push_back(std::dynamic_pointer_cast<Data_Character_Valkyrie>(valkyrie->Copy()));
    copy->_items = _items;
    copy->_rankingInfo = _rankingInfo;
    return copy;
}

// Settings of the device ----------------------------------------------------------------------

std::string Data_User::UserId()
{
    // Read from the device's store at each call; the model keeps no copy of its own.
    return SaveManager::GetString(SaveManager::Key::UserID);
}

std::string Data_User::Credential()
{
    return SaveManager::GetString(SaveManager::Key::Credential);
}

// Profile and guild -------------------------------------------------------------------------

std::string Data_User::ProfileValkyrieImageKey() const
{
    const auto row = Tables().GetData<Table_Character>(_profileValkyrieID);
    if (!row)
    {
        engine::Log::Error("ProfileValkyrieImageKey: no character row for " + std::to_string(_profileValkyrieID));
        return {};
    }
    return row->image_key;
}

void Data_User::SetGuildName(std::string name)
{
    _guildName = std::move(name);
    // The UI state holds the name as well, so a change has to go through this setter to keep the
    // two equal.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::GuildName, _guildName);
}

int32_t Data_User::TimeLeftUntilGuildRestrict() const
{
    // Before the first SetTimeLeftUntilGuildRestrict there is no counter, which reads as no time
    // left.
    return _timeLeftUntilGuildRestrict ? _timeLeftUntilGuildRestrict->RemainingTime() : 0;
}

void Data_User::SetTimeLeftUntilGuildRestrict(int32_t second)
{
    // The counter is created by the first call and reused by later ones; the time is then set on
    // it in either case.
    if (!_timeLeftUntilGuildRestrict)
        _timeLeftUntilGuildRestrict = std::make_shared<ReminingTimeChecker>(second);
    _timeLeftUntilGuildRestrict->SetRemainingTime(second);
}

// Level and experience ----------------------------------------------------------------------

int32_t Data_User::MaxExp() const
{
    const auto row = Tables().GetData<Table_Account_exp>(_level);
    if (!row)
    {
        engine::Log::Error("MaxExp: no account level row for " + std::to_string(_level));
        return 0;
    }
    return row->account_exp_maximum;
}

float Data_User::ExpRate() const
{
    // At the top level the rate is full whatever _exp holds, and the level row is not consulted.
    if (_isMaxLevel)
        return 1.0f;
    const int32_t maxExp = MaxExp();
    // MaxExp gives 0 for a level without a row, and dividing by it has to be avoided. Otherwise
    // 150 of 600 points give 0.25.
    if (maxExp == 0)
        return 0.0f;
    return static_cast<float>(_exp) / static_cast<float>(maxExp);
}

void Data_User::SetLevel(std::optional<int32_t> level)
{
    if (!level)
        return;
    _level = *level;
    const auto rows = Tables().GetDataList<Table_Account_exp>();
    // Takes the last account row as the highest level, which relies on the rows running in
    // ascending order. With an empty table no level counts as the maximum.
    _isMaxLevel = rows.size() > 0 && rows[rows.size() - 1]->level == _level;
}

// Currencies --------------------------------------------------------------------------------

void Data_User::SetGold(std::optional<int32_t> gold)
{
    if (!gold)
        return;
    // A drop from 500 to 300 plays the sound, a rise from 300 to 500 does not. The test needs the
    // old amount, so it stands before the assignment.
    if (*gold < _gold)
        MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_gold);
    _gold = *gold;
}

void Data_User::AddGold(std::optional<int32_t> gold)
{
    // Added in 64 bits, so that a sum beyond the int32 range reaches ClampToInt intact instead of
    // overflowing. No sound is played here, even for a negative amount.
    if (gold)
        _gold = ModelMath::ClampToInt(static_cast<int64_t>(_gold) + *gold);
}

void Data_User::AddDiamond(std::optional<int32_t> diamond)
{
    if (diamond)
        _cash = ModelMath::ClampToInt(static_cast<int64_t>(_cash) + *diamond);
}

// Items -------------------------------------------------------------------------------------

int32_t Data_User::GetItemCount(int32_t id) const
{
    if (id < 1)
        return 0;
    const auto found = _items.find(id);
    return found == _items.end() ? 0 : found->second;
}

void Data_User::SetItem(int32_t id, int32_t quantity)
{
    // A quantity below 1 removes the entry, so the map gains no zero or negative counts here, and
    // GetItemCount reports 0 for what is missing.
    if (quantity < 1)
        _items.erase(id);
    else
        _items[id] = quantity;
}

void Data_User::SetItems(const std::vector<Network::ItemInfo>& items, bool update)
{
    // With `update` set, items that are not in the list keep their counts; otherwise ResetItems
    // runs before the list is applied.
    if (!update)
        ResetItems();
    for (const Network::ItemInfo& item : items)
        SetItem(item.item_id, item.quantity);
}

// The second id matters for items, enchants, heroines, their pieces and avatars, and wallpapers;
// the plain balances ignore it. Enchants, wallpapers and heroines themselves count as 1 or 0. A
// currency without a case gives 0 and no log line, so a new currency needs its own case here.
int32_t Data_User::GetCurrentcyCount(int32_t currencyID, int32_t id) const
{
    switch (currencyID)
    {
    // Diamond is the _cash balance, while CashDiamond further down is the separate _pcash balance;
    // neither includes the other.
    case ID_Currency::Diamond: return _cash;
    case ID_Currency::Gold: return _gold;
    case ID_Currency::Heart: return _heart ? _heart->Value() : 0;
    case ID_Currency::Item: return GetItemCount(id);
    case ID_Currency::Enchant: return HasEnchant(id) ? 1 : 0;
    case ID_Currency::ValkyriePiece: {
        const auto valkyrie = GetValkyrie(id);
        return valkyrie ? valkyrie->Piece : 0;
    }
    case ID_Currency::ValkyrieAvatar: {
        const auto valkyrie = GetValkyrie(id);
        return valkyrie ? valkyrie->Avatar : 0;
    }
    case ID_Currency::PvPTicket: return _pvpTicket;
    case ID_Currency::GuildCoin: return _guildCoin;
    case ID_Currency::PvPCoin: return _pvpCoin;
    case ID_Currency::Arena3: return _pvp3vs3Ticket;
    case ID_Currency::Arena3Coin: return _pvp3vs3Coin;
    case ID_Currency::LobbyBack: return Holds(_wallpaperIDs, id) ? 1 : 0;
    case ID_Currency::CashDiamond: return _pcash;
    case ID_Currency::Valkyrie: return GetValkyrie(id) ? 1 : 0;
    default: return 0;
    }
}

// Stamina -----------------------------------------------------------------------------------

void Data_User::SetHeartInfo(std::optional<int32_t> value, std::optional<int32_t> leftSecond)
{
    // An answer with neither value is no change. Testing this first keeps such a call silent even
    // when the counter does not exist yet.
    if (!value && !leftSecond)
        return;
    if (!_heart)
    {
        engine::Log::Error("SetHeartInfo: the model has no heart counter yet");
        return;
    }
    if (leftSecond)
        _heart->SetRemainingTime(*leftSecond);
    if (value)
        _heart->SetValue(*value);
}

void Data_User::SetHeartMax(std::optional<int32_t> max)
{
    if (!max)
        return;
    if (!_heart)
    {
        engine::Log::Error("SetHeartMax: the model has no heart counter yet");
        return;
    }
    _heart->SetMax(*max);
}

int32_t Data_User::TimeLeftUntilMidnight() const
{
    const auto now = GameUtil::GetServerTime();
    // The day is the server's, not the device's, so the time left runs to midnight on the server's
    // clock.
    const auto dayStart = std::chrono::floor<std::chrono::days>(now);
    const double elapsed = std::chrono::duration<double>(now - dayStart).count();
    // At 18:00:00 server time 64800 seconds have passed, which leaves 21600 of the day's 86400. A
    // remaining fraction of a second is cut off.
    return static_cast<int32_t>(static_cast<double>(SecondsPerDay) - elapsed);
}

// Lists and records -------------------------------------------------------------------------

bool Data_User::Holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Data_User::SetWallpaperIDs(std::vector<int32_t> wallpaperIDs)
{
    // Reads the ids held before this call, so it has to run ahead of the assignment below. The key
    // is tested once for the whole loop.
    if (!SaveManager::HasKey(SaveManager::Key::New_LobbyBack))
        for (int32_t id : _wallpaperIDs)
            SaveManager::AddStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(id));
    _wallpaperIDs = std::move(wallpaperIDs);
}

void Data_User::SetSubscriptionInfos(std::vector<Network::SubscriptionInfo> subscriptions)
{
    // An empty list keeps the subscriptions held so far. A list whose entries all have `expires`
    // below 1 does replace them, and leaves none.
    if (subscriptions.empty())
        return;
    std::erase_if(subscriptions, [](const Network::SubscriptionInfo& info) { return info.expires < 1; });
    _subscriptionInfos = std::move(subscriptions);
}

void Data_User::SetActivityInfo(std::shared_ptr<Network::UserActivityInfo> info)
{
    // IsEnableBuildingReward, the daily and weekly checks and the purchase counts read through
    // this pointer without a test, so null must not be stored.
    if (!info)
    {
        engine::Log::Error("SetActivityInfo: no activity record; the previous one stays");
        return;
    }
    _activityInfo = std::move(info);
}

void Data_User::SetRankingInfo(std::shared_ptr<Network::UserRankingInfo> info)
{
    if (!info)
    {
        engine::Log::Error("SetRankingInfo: no ranking record; the previous one stays");
        return;
    }
    _rankingInfo = std::move(info);
}

void Data_User::SetAttendanceInfo(std::shared_ptr<Network::UserAttendanceInfo> info)
{
    // The attendance getters depend on a record being present, so a missing one is refused instead
    // of clearing the old.
    if (!info)
    {
        engine::Log::Error("SetAttendanceInfo: no attendance record; the previous one stays");
        return;
    }
    _attendanceInfo = std::move(info);
}

// Heroines ----------------------------------------------------------------------------------

int32_t Data_User::ValkyrieCount() const
{
    // The list can also hold heroines for whom IsEnable() is false, so its size may be larger than
    // this count.
    return static_cast<int32_t>(
        std::count_if(_valkyries->begin(), _valkyries->end(), [](const auto& valkyrie) { return valkyrie->IsEnable(); }));
}

// The list is searched from the front, and null means that it has no entry for the id; an entry
// alone does not mean that she is enabled.
std::shared_ptr<Data_Character_Valkyrie> Data_User::GetValkyrie(int32_t id) const
{
    for (const auto& valkyrie : *_valkyries)
        if (valkyrie->ID() == id)
            return valkyrie;
    return nullptr;
}

std::shared_ptr<Data_Character_Valkyrie> Data_User::GetValkyrie(std::string_view resourceKey) const
{
    for (const auto& valkyrie : *_valkyries)
        if (valkyrie->ResourceKey() == resourceKey)
            return valkyrie;
    return nullptr;
}

// Updates the heroine with this id or, when the list has none, builds her from the character
// table; equipment and faction board are then set the same way for both. The result is true when
// this record makes her owned: she was not enabled, or not in the list, and now has a level above
// 0. An id without a character row gives false and adds nothing.
bool Data_User::SetValkyrieInfo(const Network::HeroInfo& heroInfo, bool newCheck)
{
    auto valkyrie = GetValkyrie(heroInfo.hero_id);
    const bool created = !valkyrie;
    bool newlyOwned = false;
    if (!created)
    {
        // Has to be read before SetLevel, because the new level may change what IsEnable()
        // answers.
        newlyOwned = !valkyrie->IsEnable() && heroInfo.level > 0;
        valkyrie->SetLevel(heroInfo.level);
        valkyrie->SetMaxLevel(heroInfo.max_level);
        valkyrie->SetExp(heroInfo.exp);
        valkyrie->SetRebirth(heroInfo.star);
        valkyrie->SetAwake(heroInfo.awake);
        valkyrie->SetPiece(heroInfo.soul);
        valkyrie->SetAvatar(heroInfo.avatar);
        valkyrie->SetAwakeReward(awaken_reward::CollectedOf(*valkyrie, heroInfo.awake_reward));
        valkyrie->SetSkin(heroInfo.skin);
        valkyrie->SetTranscend(heroInfo.upgrade);
        const auto& skills = valkyrie->SkillList();
        // Levels without a matching skill are logged and passed over. A record with two levels
        // leaves the third skill as it was, whereas a new heroine gets level 1 there through
        // SkillLevelAt.
        for (size_t i = 0; i < heroInfo.skill_levels.size(); ++i)
        {
            if (i >= skills.size() || !skills[i])
            {
                engine::Log::Error("SetValkyrieInfo: hero " + std::to_string(heroInfo.hero_id) + " has no skill at " +
                                   std::to_string(i));
                continue;
            }
            skills[i]->SetLevel(heroInfo.skill_levels[i]);
        }
    }
    else
    {
        auto row = Tables().GetData<Table_Character>(heroInfo.hero_id);
        if (!row)
        {
            engine::Log::Error("SetValkyrieInfo:" + std::to_string(heroInfo.hero_id));
            return false;
        }
        // The constructor takes exactly three skill levels, so they are fetched one by one through
        // SkillLevelAt, which copes with a shorter record.
        valkyrie = std::make_shared<Data_Character_Valkyrie>(
            std::move(row), heroInfo.level, heroInfo.max_level, heroInfo.upgrade, heroInfo.max_equip_level,
            heroInfo.exp, heroInfo.star, heroInfo.awake, SkillLevelAt(heroInfo, 0), SkillLevelAt(heroInfo, 1),
            SkillLevelAt(heroInfo, 2), heroInfo.soul, heroInfo.avatar, false, heroInfo.skin);
        valkyrie->SetAwakeReward(awaken_reward::CollectedOf(*valkyrie, heroInfo.awake_reward));
        newlyOwned = heroInfo.level > 0;
    }

    // The slots are 0 and 1. A record with one equipment entry logs an error for slot 1 and leaves
    // that slot as it was.
    for (int32_t slot = 0; slot < 2; ++slot)
    {
        if (static_cast<size_t>(slot) >= heroInfo.equips.size())
        {
            engine::Log::Error("SetValkyrieInfo: hero " + std::to_string(heroInfo.hero_id) +
                               " has no equipment record for slot " + std::to_string(slot));
            continue;
        }
        const auto& equip = heroInfo.equips[static_cast<size_t>(slot)];
        valkyrie->SetEquipmentLevel(slot, equip.level);
        valkyrie->SetEquipmentEnchant(slot, equip.prefix, equip.suffix);
        valkyrie->SetEquipmentUpgradeBonusPercent(slot, equip.upgrade_bonus);
    }
    // The boards are created by the login fill. Before it, or for a faction without a board, the
    // heroine is given null here.
    valkyrie->SetAffiliationData(GetAffiliationData(valkyrie->AffiliationType()));

    // Entered into the list last, once equipment and faction board are set, so the list does not
    // gain a half-filled heroine.
    if (created)
        _valkyries->push_back(valkyrie);

    if (!newlyOwned)
        return false;
    // `newCheck` decides whether she is put on the device's list of new heroines; the result and
    // the maze update below do not depend on it.
    if (newCheck)
        SaveManager::AddStringListItem(SaveManager::Key::NewValkyries, std::to_string(heroInfo.hero_id));
    // Runs when the set of owned heroines has grown, and after she was entered into the list
    // above. Plain updates of an owned heroine return earlier.
    _mazeData->SetMazeValyrieData();
    return true;
}

void Data_User::SetValkyrieInfos(const std::vector<Network::HeroInfo>& heroInfos, bool newCheck)
{
    auto message = std::make_shared<Msg_ValkyrieInfos>();
    // The heroines held before the update go in first, marked false. One who was in the list
    // without being owned and becomes owned below is therefore named a second time, marked true.
    for (const auto& valkyrie : *_valkyries)
        message->ValkyrieInfos.push_back({false, valkyrie});
    for (const Network::HeroInfo& heroInfo : heroInfos)
    {
        if (!SetValkyrieInfo(heroInfo, newCheck))
            continue;
        message->ValkyrieInfos.push_back({true, GetValkyrie(heroInfo.hero_id)});
        message->NewValkyries.push_back(heroInfo.hero_id);
    }
    // Sent once, after the last record has been applied, and also when nobody is new, since levels
    // or equipment may have changed.
    MessageManager::SendMessage(MessageID::Event_InfoUpdate_Valkyries, message);
}

// Sums the power of the enabled heroines and adds a bonus for the formation levels. Although the
// method is const, it refreshes the stats of those heroines on the way.
int32_t Data_User::Power() const
{
    int64_t sum = 0;
    for (const auto& valkyrie : *_valkyries)
    {
        if (!valkyrie->IsEnable())
            continue;
        // Power is a plain field, so the stats are brought up to date before it is read.
        valkyrie->UpdateStat();
        sum += valkyrie->Power;
    }
    // Counts the levels of the formations the player owns, whether or not a team uses them.
    int64_t formationLevels = 0;
    for (const auto& formation : _formations)
        formationLevels += formation->Level;

    for (const auto& row : Tables().GetDataList<Table_Attack_power>())
    {
        if (row->attribution_type != static_cast<int32_t>(Type_Attribution::FormationLevel))
            continue;
        // The value is in hundredths per formation level: 150 with levels adding up to 7 gives 1.5
        // * 7 = 10.5, rounded up to 11. The first row of this type decides, as the method returns
        // from inside the loop.
        const float bonus = (static_cast<float>(row->attribution_value) * 0.01f) * static_cast<float>(formationLevels);
        return ModelMath::ClampToInt(sum + static_cast<int64_t>(std::ceil(bonus)));
    }
    // Without a bonus row the result is the heroines' power alone.
    engine::Log::Error("Type_Attribution.FormationLevel Not found!");
    return ModelMath::ClampToInt(sum);
}

// Lists the heroines out on a search, world by world in the order the worlds are stored. An id
// that is named twice appears twice.
Data_User::ValkyrieList Data_User::ValkyrieExplorers() const
{
    ValkyrieList explorers;
    for (const auto& [id, world] : _worlds)
        for (int32_t heroID : world->SearchHeroIDList())
        {
            // A search list may contain 0, which names no heroine.
            if (heroID == 0)
                continue;
            // The server names owned heroines only; an id without an entry is left out.
            if (auto valkyrie = GetValkyrie(heroID))
                explorers.push_back(std::move(valkyrie));
        }
    return explorers;
}

// Starts from the whole list and takes away the heroines who are out on a search and those who are
// not enabled. From A, B, C and D, with B searching and D not enabled, A and C remain in their old
// order.
Data_User::ValkyrieList Data_User::SearchEanbleValkyrieList() const
{
    // A copy of the list, so erasing from it leaves the account's own list and its teams alone.
    ValkyrieList free = *_valkyries;
    ValkyrieList taken;
    for (const auto& [id, world] : _worlds)
        for (int32_t heroID : world->SearchHeroIDList())
            if (auto valkyrie = heroID == 0 ? nullptr : GetValkyrie(heroID))
                taken.push_back(std::move(valkyrie));
    for (const auto& valkyrie : *_valkyries)
        if (!valkyrie->IsEnable())
            taken.push_back(valkyrie);
    for (const auto& valkyrie : taken)
    {
        const auto found = std::find(free.begin(), free.end(), valkyrie);
        // A heroine can be in `taken` more than once, for instance named by two worlds. The second
        // time she is already gone, and erasing at end() is not allowed.
        if (found != free.end())
            free.erase(found);
    }
    return free;
}

// Formations and teams ----------------------------------------------------------------------

std::shared_ptr<Data_Formation> Data_User::GetFormationByID(int32_t id) const
{
    for (const auto& formation : _formations)
        if (formation->ID() == id)
            return formation;
    return nullptr;
}

void Data_User::SetFormationInfos(const std::vector<Network::FormationInfo>& formationInfos)
{
    for (const Network::FormationInfo& info : formationInfos)
        SetFormationInfo(info);
}

void Data_User::SetFormationInfo(const Network::FormationInfo& formationInfo)
{
    if (auto owned = GetFormationByID(formationInfo.formation_id))
    {
        owned->SetLevel(formationInfo.level);
        owned->SetExp(formationInfo.exp);
        return;
    }
    auto formation = NewFormation(formationInfo);
    if (!formation)
        return;
    _formations.push_back(std::move(formation));
    // Marks formations that arrive during play. The login fill calls NewFormation directly, so
    // formations owned at login are not marked as new.
    SaveManager::AddStringListItem(SaveManager::Key::NewFormations, std::to_string(formationInfo.formation_id));
}

// An index outside the list gives null without a log line; UpdateTeamData and LastPlayedTeam write
// their own error.
std::shared_ptr<Data_Team_Valkyrie> Data_User::GetTeamByIndex(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _allyTeams.size())
        return nullptr;
    return _allyTeams[static_cast<size_t>(index)];
}

void Data_User::UpdateTeamData(int32_t index, const Network::TeamInfo& teamInfo)
{
    const auto team = GetTeamByIndex(index);
    if (!team)
    {
        engine::Log::Error("UpdateTeamData: no team at " + std::to_string(index) + " among " +
                           std::to_string(_allyTeams.size()));
        return;
    }
    team->SetTeamName(teamInfo.name);
    // A formation the player does not own is looked up as null, and the team is then left without
    // one.
    team->SetFormation(GetFormationByID(teamInfo.formation_id));
    team->SetLeader(teamInfo.leader_hero_id);
    // Slots past the end of the record keep what they had: a record with three ids sets slots 0 to
    // 2. To empty a slot, the record has to contain an entry for it.
    for (size_t i = 0; i < teamInfo.hero_ids.size(); ++i)
        team->SetSlot(static_cast<int32_t>(i), teamInfo.hero_ids[i]);
}

std::shared_ptr<Data_Team_Valkyrie> Data_User::LastPlayedTeam() const
{
    auto team = GetTeamByIndex(_lastPlayedTeamIndex);
    if (!team)
        engine::Log::Error("LastPlayedTeam: no team at " + std::to_string(_lastPlayedTeamIndex) + " among " +
                           std::to_string(_allyTeams.size()));
    return team;
}

// Worlds and stages -------------------------------------------------------------------------

std::shared_ptr<Data_World> Data_User::GetWorldData(int32_t id) const
{
    for (const auto& [worldID, world] : _worlds)
        if (worldID == id)
            return world;
    return nullptr;
}

// Follows the order of the login fill: the rows of the world table first, then the two extra
// worlds if the table lacks them.
std::vector<std::shared_ptr<Data_World>> Data_User::Worlds() const
{
    std::vector<std::shared_ptr<Data_World>> worlds;
    for (const auto& [id, world] : _worlds)
        worlds.push_back(world);
    return worlds;
}

void Data_User::SetWorldInfo(const Network::WorldInfo& worldInfo)
{
    // A record for an unknown world is dropped silently here, while the login fill logs an error
    // for it.
    if (const auto world = GetWorldData(worldInfo.world_id))
        world->Set(worldInfo);
}

// The stage's table row names its world, and that world's model holds the stage. Null comes back
// when the row, the world or the stage in it is missing.
std::shared_ptr<Data_Stage> Data_User::GetStageData(int32_t id) const
{
    const auto row = Tables().GetData<Table_Stage>(id);
    if (!row)
        return nullptr;
    const auto world = GetWorldData(row->world_id);
    return world ? world->GetStageData(id) : nullptr;
}

void Data_User::SetStageState(int32_t id, int32_t state)
{
    const auto stage = GetStageData(id);
    if (!stage)
        return;
    // The change goes through the world's model instead of being written to the stage here. An id
    // without a stage has already returned above.
    if (const auto world = GetWorldData(stage->WorldID))
        world->SetStageClear(id, state);
}

std::shared_ptr<Data_Stage> Data_User::GetNextMissionStage() const
{
    // Table order decides: the first mission that passes the tests below wins, even if a later one
    // would fit too. Missions whose stage cannot be found are passed over.
    for (const auto& mission : Tables().GetDataList<Table_Mission>())
    {
        auto stage = GetStageData(mission->mission_stage_id);
        if (!stage)
            continue;
        const auto worldRow = Tables().GetData<Table_World>(stage->WorldID);
        // A world without a table row demands level 0, so it does not hold its missions back on
        // that account.
        const int32_t enterLevel = worldRow ? worldRow->local_enter_level : 0;
        if (_level < enterLevel)
            continue;
        if (Holds(_completeStageMissions, mission->id))
            continue;
        // With a mission count of 3, a stage played twice is returned and one played three times
        // is not.
        if (stage->PlayCount() < mission->mission_count)
            return stage;
    }
    return nullptr;
}

// Towers ------------------------------------------------------------------------------------

std::shared_ptr<Data_Tower> Data_User::GetTower(int32_t id) const
{
    for (const auto& tower : _towers)
        if (tower->TowerID() == id)
            return tower;
    return nullptr;
}

void Data_User::SetTowerUnlock(int32_t towerID)
{
    if (const auto tower = GetTower(towerID))
        tower->SetOpen(true);
}

void Data_User::SetTowerLevels(int32_t towerID, int32_t level)
{
    if (const auto tower = GetTower(towerID))
        tower->SetClearLevel(level);
}

// Looks for a floor by its row id in one tower after another. GetStageData works from stage rows
// and worlds and does not search the towers.
std::shared_ptr<Data_Stage> Data_User::GetTowerStageData(int32_t id) const
{
    for (const auto& tower : _towers)
        if (auto stage = tower->GetTowerStageByID(id))
            return stage;
    return nullptr;
}

// Buildings ---------------------------------------------------------------------------------

std::shared_ptr<Data_Building> Data_User::GetBuilding(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _buildings.size())
    {
        engine::Log::Error("GetBuilding: no building at " + std::to_string(index) + " among " +
                           std::to_string(_buildings.size()));
        return nullptr;
    }
    return _buildings[static_cast<size_t>(index)];
}

// An index without a building is ignored without a log line, whereas GetBuilding reports it.
void Data_User::SetBuilding(int32_t index, int32_t level, int32_t exp)
{
    if (index >= 0 && static_cast<size_t>(index) < _buildings.size())
        _buildings[static_cast<size_t>(index)]->Set(level, exp);
}

// Maze --------------------------------------------------------------------------------------

void Data_User::SetMazeValyrieData()
{
    _mazeData->SetMazeValyrieData();
}

// Content unlocks ---------------------------------------------------------------------------

bool Data_User::IsEnableContents(Type_Contents content) const
{
    // None means that no content is asked for, so it counts as unlocked without consulting the
    // rules.
    if (content == Type_Contents::None)
        return true;
    return GameUtil_Rules::IsEnableCondtents(content, *this);
}

bool Data_User::IsEnableBuildingReward(int32_t index) const
{
    // The reward is open as long as the index is missing from the activity record's list.
    return !Holds(_activityInfo->building_rewards, index);
}

// Production slots and faction research -----------------------------------------------------

std::shared_ptr<Data_ValkyrieProduction> Data_User::GetValkyrieProduction(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _valkyrieProductions.size())
        return nullptr;
    return _valkyrieProductions[static_cast<size_t>(index)];
}

void Data_User::SetValkyrieProductionInfos(const std::vector<Network::ResearchHeroInfo>& researchHeroInfos)
{
    // The position in the list is the slot number. Slots are created at login and not added here:
    // with three slots, a list of four updates three and logs one error.
    for (size_t i = 0; i < researchHeroInfos.size(); ++i)
    {
        const Network::ResearchHeroInfo& info = researchHeroInfos[i];
        SetValkyrieProductionInfo(static_cast<int32_t>(i), info.eta, info.duration, info.locked, info.faction);
    }
}

void Data_User::SetValkyrieProductionInfo(int32_t index, int32_t eta, int32_t duration, bool locked, int32_t faction)
{
    const auto slot = GetValkyrieProduction(index);
    if (!slot)
    {
        engine::Log::Error("SetValkyrieProductionInfo: no production slot at " + std::to_string(index) + " among " +
                           std::to_string(_valkyrieProductions.size()));
        return;
    }
    slot->Set(eta, duration, locked, static_cast<Type_Affiliation>(faction));
}

std::shared_ptr<Data_Affiliation> Data_User::GetAffiliationData(Type_Affiliation affiliation) const
{
    for (const auto& [faction, board] : _affiliationDatas)
        if (faction == affiliation)
            return board;
    return nullptr;
}

void Data_User::SetRuneLevel(int32_t id, int32_t level)
{
    // The rune id does not tell its faction here, so the boards are asked in turn, and the first
    // to accept the rune ends the search.
    for (const auto& [faction, board] : _affiliationDatas)
        if (board->SetRuneLevel(id, level))
            return;
}

// Activity and reward records ---------------------------------------------------------------

int32_t Data_User::AttendanceDay() const
{
    return _attendanceInfo->attendance_day;
}

bool Data_User::IsAttendanceAvail() const
{
    return _attendanceInfo->attendance_has_reward;
}

int32_t Data_User::NewbieAttendanceDay() const
{
    return _attendanceInfo->newbie_attendance_day;
}

bool Data_User::IsNewbieAttendanceActive() const
{
    const auto& info = _attendanceInfo->newbie_attendance_info;
    // The event counts as running when its record exists and has at least one reward; the reward
    // flag by itself is not enough for IsNewbieAttendanceAvail.
    return info && !info->rewards.empty();
}

bool Data_User::IsNewbieAttendanceAvail() const
{
    return IsNewbieAttendanceActive() && _attendanceInfo->newbie_attendance_has_reward;
}

int32_t Data_User::PeriodAttendanceDay() const
{
    return _attendanceInfo->period_attendance_day;
}

bool Data_User::IsPeriodAttendanceActive() const
{
    const auto& info = _attendanceInfo->period_attendance_info;
    // The period event is running when its record has a start entry; an empty `from` counts as no
    // event.
    return info && !info->from.empty();
}

bool Data_User::IsPeriodAttendanceAvail() const
{
    return IsPeriodAttendanceActive() && _attendanceInfo->period_attendance_has_reward;
}

// Does not return null: for a type not seen yet it stores a new entry and returns that, so even a
// lookup can lengthen the list. The caller gets the stored object itself, and SetAchievementInfos
// writes through it.
std::shared_ptr<Network::AchievementInfo> Data_User::GetAchievementInfo(int32_t type)
{
    for (const auto& info : _achievementInfos)
        if (info->achievement_type == type)
            return info;
    auto info = std::make_shared<Network::AchievementInfo>();
    info->achievement_type = type;
    _achievementInfos.push_back(info);
    return info;
}

void Data_User::SetAchievementInfos(const std::vector<Network::AchievementInfo>& achievementInfos)
{
    for (const Network::AchievementInfo& received : achievementInfos)
    {
        // Stored entries are changed in place, so pointers handed out earlier show the new counts.
        // Types missing from the answer keep theirs.
        const auto info = GetAchievementInfo(received.achievement_type);
        info->lifetime = received.lifetime;
        info->daily = received.daily;
        info->weekly = received.weekly;
    }
}

bool Data_User::IsCompleteAchievement(int32_t id) const
{
    return Holds(_completeAchievements, id);
}

bool Data_User::IsCompleteAchievement_Daily(int32_t id) const
{
    // Daily and weekly completions live in the activity record and change as a whole when
    // SetActivityInfo replaces it; the lasting ones are in _completeAchievements.
    return Holds(_activityInfo->daily_complete_missions, id);
}

bool Data_User::IsCompleteAchievement_Weekly(int32_t id) const
{
    return Holds(_activityInfo->weekly_complete_missions, id);
}

namespace
{
// An id without an entry counts as not bought; if an id were listed twice, the first entry would
// count.
int32_t PurchaseCount(const std::vector<Network::PurchaseCountInfo>& purchases, int32_t id)
{
    for (const Network::PurchaseCountInfo& purchase : purchases)
        if (purchase.data_id == id)
            return purchase.count;
    return 0;
}
} // namespace

int32_t Data_User::GetShopPurchaseCount(int32_t id) const
{
    return PurchaseCount(_activityInfo->shop_purchases2, id);
}

int32_t Data_User::GetExchangeShopPurchaseCount(int32_t id) const
{
    const auto row = Tables().GetData<Table_Shop_exchange>(id);
    // An enchant is either owned or not, so owning it counts as one purchase, whichever way it was
    // obtained, and the purchase list is not read.
    if (row && row->goods_type == ID_Currency::Enchant)
        return HasEnchant(row->goods_id) ? 1 : 0;
    return PurchaseCount(_activityInfo->exchange_shop_purchases2, id);
}

bool Data_User::CheckRewardedStory(int32_t id) const
{
    return Holds(_storyRewardIds, id);
}

bool Data_User::HasEnchant(int32_t id) const
{
    return Holds(_enchantIDs, id);
}

// Arena -------------------------------------------------------------------------------------

void Data_User::SetPvPInfo(const std::shared_ptr<Network::ArenaUserInfo>& pvpInfo)
{
    // An absent record keeps the arena data as it was.
    if (pvpInfo)
        _pvpData->Set(*pvpInfo, *this);
}

void Data_User::SetPvP3vs3Info(const std::shared_ptr<Network::GroupArenaUserInfo>& groupArenaUserInfo)
{
    // The login fill calls this as its first step, so the model passed along then does not have
    // its level, formations or teams yet.
    if (groupArenaUserInfo)
        _pvp3vs3Data->Set(*groupArenaUserInfo, *this);
}

bool Data_User::IsEnablePvPWeeklyGradeReward() const
{
    return _pvpData->IsRewardAvail;
}
