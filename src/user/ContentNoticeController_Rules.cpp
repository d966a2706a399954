// The new-mark pass: one rule per content kind, in the order they run. Rules that write the
// same kind, and rules that read a kind an earlier one wrote, depend on this order.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/ID_Item.h"
#include "core/ID_ShopGoods.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Guild.h"
#include "model/Data_Maze.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/Data_Vault.h"
#include "model/Data_World.h"
#include "model/ModelTime.h"
#include "model/UIStateInfoManager.h"
#include "net/BingoInfo.h"
#include "net/VeltraPassContentInfo.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_select_mileage.h"
#include "tables/Table_Weekly_mission.h"
#include "user/ContentNoticeController.h"
#include "user/ContentNoticeLists.h"
#include "user/ContentNoticeRuleIndex.h"

using ContentNoticeLists::IdSet;
using ContentNoticeLists::StoredIds;
using Kind = Type_ContentNotice;

namespace
{

// The first counter record of an achievement type, without adding one.
const Network::AchievementInfo* FindAchievement(const Data_User& user, int32_t type)
{
    // Records may be null and are skipped. The returned pointer belongs to the model and is valid
    // only while the model keeps that record.
    for (const auto& info : user.AchievementInfos())
        if (info && info->achievement_type == type)
            return info.get();
    return nullptr;
}

bool HasPurchase(const Network::UserActivityInfo& activity, int32_t goodsID)
{
    // One matching entry is enough; how often the goods were bought plays no part.
    return std::any_of(activity.shop_purchases2.begin(), activity.shop_purchases2.end(),
                       [goodsID](const auto& purchase) { return purchase.data_id == goodsID; });
}

bool HeldUI(UIStateInfoManager::Key key)
{
    // Only the presence of the key counts, not the value stored under it.
    return UIStateInfoManager::Instance().ContainsKey(key);
}

const Network::UserActivityInfo& ActivityOf(const Data_User& user)
{
    // Stands in when the model has no activity record, so the rules need no null checks. It is
    // static because a reference to it is returned.
    static const Network::UserActivityInfo none;
    return user.ActivityInfo() ? *user.ActivityInfo() : none;
}

} // namespace

void ContentNoticeController::UpdateNoticeInfo()
{
    if (!_userData)
        return;
    // The pass may send the event mission check, whose answer arrives inside the pass; hold
    // the model so that a handler cannot take it away mid-pass.
    const std::shared_ptr<Data_User> user = _userData;
    // Must come first: UpdateEventNotices asks IsActive, which reads the lists rebuilt here.
    UpdateEventNotice();
    UpdateRewardNotices(*user);
    UpdateSearchNotices(*user);
    UpdateRosterNotices(*user);
    UpdateShopNotices(*user);
    UpdateEventNotices(*user);
}

// Rules 1 to 7: account-level, ranking, achievement, stage mission, mail, production and
// dungeon rewards.
void ContentNoticeController::UpdateRewardNotices(const Data_User& user)
{
    const auto& index = Index();
    const auto& activity = ActivityOf(user);
    const int32_t level = user.Level();

    // Finds the highest reward level not above the player's. The break relies on ascending levels:
    // with 5, 10 and 15 and a player at 12, reached ends at 10.
    int32_t reached = 0;
    for (int32_t accountLevel : index.accountRewardLevels)
    {
        if (accountLevel > level)
            break;
        reached = accountLevel;
    }
    // Below the first reward level nothing can wait, and the packages are not looked at either.
    if (reached < 1)
        Set(Kind::UserReward, true);
    else
    {
        const IdSet claimed(user.LevelPRewardIds());
        // A package waits when it was bought, no longer lies in the vault, and at least one
        // package level up to the player's own is unclaimed. The range test comes first and spares
        // the other lookups.
        auto packageWaits = [&](int32_t goodsID, bool levelInRange) {
            if (!levelInRange || (user.VaultData() && user.VaultData()->HasVault(goodsID)) ||
                !HasPurchase(activity, goodsID))
                return false;
            return std::any_of(index.packageRewardLevels.begin(), index.packageRewardLevels.end(),
                               [&](int32_t packageLevel) { return packageLevel <= level && !claimed.Contains(packageLevel); });
        };
        // The three ranges don't overlap: up to 30, 31 to 70, and 71 to 100. At level 31 the first
        // package stops counting and the second starts; above 100 none counts.
        const bool package = packageWaits(ID_ShopGoods::AccountLevelPackage1, level <= AccountPackegeLimit1) ||
                             packageWaits(ID_ShopGoods::AccountLevelPackage2,
                                          level > AccountPackegeLimit1 && level <= AccountPackegeLimit2) ||
                             packageWaits(ID_ShopGoods::AccountLevelPackage3,
                                          level > AccountPackegeLimit2 && level <= AccountPackegeLimit3);
        // Any difference between LevelReward and the reached level raises the mark, so with
        // reached at 10 a LevelReward of 5 waits and one of 10 does not.
        Set(Kind::UserReward, !(user.LevelReward() != reached || package));
    }

    // A model without ranking info counts as received.
    Set(Kind::UserRankReward, !(user.RankingInfo() && user.RankingInfo()->user_reward_avail));

    const IdSet completeAchievements(user.CompleteAchievements());
    bool achievement = false;
    // Max itself is excluded, and the loop ends at the first type with a waiting row, since one is
    // enough for the mark.
    for (int32_t type = 1; type < static_cast<int32_t>(Type_Achievement::Max) && !achievement; ++type)
    {
        const auto* info = FindAchievement(user, type);
        const auto rows = index.achievements.find(type);
        if (info == nullptr || rows == index.achievements.end())
            continue;
        // Compares with the lifetime counter: a row with count 10 waits at a lifetime of 12 until
        // its id is among the completed ones.
        achievement = std::any_of(rows->second.begin(), rows->second.end(), [&](const auto& row) {
            return row.count <= info->lifetime && !completeAchievements.Contains(row.id);
        });
    }
    Set(Kind::Achievement, !achievement);

    const IdSet completeMissions(user.CompleteStageMissions());
    const bool mission = std::any_of(index.missions.begin(), index.missions.end(), [&](const auto& row) {
        if (completeMissions.Contains(row->id))
            return false;
        // A stage the model has no data for counts as unplayed, so its mission cannot wait.
        const auto stage = user.GetStageData(row->mission_stage_id);
        return stage && stage->PlayCount() >= row->mission_count;
    });
    Set(Kind::Mission, !mission);

    Set(Kind::Mail, user.GiftCount() == 0);
    const auto& productions = user.ValkyrieProductionList();
    // Null slots are skipped; one finished slot raises the mark.
    Set(Kind::ValkyrieProduction, std::none_of(productions.begin(), productions.end(),
                                               [](const auto& slot) { return slot && slot->IsDone(); }));
    // Waits once the progress rate reaches 1; a rate of 0.99 is still received.
    Set(Kind::AstronReward, !(GameUtil::ToRate(user.AstronProgress()) >= 1.0f));
}

// Rules 8 and 9: world searches, buildings and the 3v3 arena's rewards.
void ContentNoticeController::UpdateSearchNotices(const Data_User& user)
{
    const auto& index = Index();
    const auto& activity = ActivityOf(user);
    // Resets the nine world marks on each pass, even while searches are locked, so the loop below
    // needs to write only false. The arithmetic requires the nine kinds to have consecutive
    // values: world 3 is SearchFinish_1 + 2.
    for (int32_t world = 1; world <= 9; ++world)
        Set(static_cast<Kind>(static_cast<int32_t>(Kind::SearchFinish_1) + world - 1), true);
    constexpr Kind buildings[] = {Kind::BuildingReward_Mine, Kind::BuildingReward_Key, Kind::BuildingReward_Factory,
                                  Kind::BuildingReward_Energy};
    if (user.IsEnableContents(Type_Contents::Search))
    {
        bool searchDone = false;
        for (int32_t id : index.worldIds)
        {
            const auto world = user.GetWorldData(id);
            if (!world || !world->IsSearchComplete())
                continue;
            // A world outside 1 to 9 has no kind of its own, and without this test the sum would
            // hit an unrelated one. It still counts towards the common SearchFinish mark.
            if (world->WorldID() >= 1 && world->WorldID() <= 9)
                Set(static_cast<Kind>(static_cast<int32_t>(Kind::SearchFinish_1) + world->WorldID() - 1), false);
            searchDone = true;
        }
        Set(Kind::SearchFinish, !searchDone);

        // Entries are positions in the buildings array above, and others are ignored. The list {0,
        // 0, 2} marks Mine and Factory as taken, so Key, Energy and the parent mark still wait.
        bool taken[4] = {false, false, false, false};
        for (int32_t building : activity.building_rewards)
            if (building >= 0 && building < 4)
                taken[building] = true;
        for (int32_t building = 0; building < 4; ++building)
            Set(buildings[building], taken[building]);
        // The parent mark clears only once every building's reward is taken: a reply that
        // repeats an entry must not hide a building that still waits.
        Set(Kind::BuildingReward, std::all_of(std::begin(taken), std::end(taken), [](bool t) { return t; }));
    }
    else
    {
        // With searches locked, marks left from an earlier pass must not remain, so each is set to
        // received.
        for (Kind building : buildings)
            Set(building, true);
        Set(Kind::Legacy_Box, true);
        Set(Kind::SearchFinish, true);
        Set(Kind::BuildingReward, true);
    }

    const auto& pvp = user.PvP3vs3Data();
    if (user.IsEnableContents(Type_Contents::PvP3vs3) && pvp)
    {
        // There is no break, so the last row that fits wins, which is the highest tier when rows
        // ascend. With tiers 3, 5 and 10 and 6 wins, the tier of 5 is chosen.
        const Table_Pvp_TtT_reward_week* week = nullptr;
        for (const auto& row : index.pvp3vs3Week)
            if (row->pvp_point <= pvp->PvPWeeklyWinCount)
                week = row.get();
        // Waits when the stored reward index differs from the chosen tier's; below the first tier
        // there is no row and nothing waits.
        Set(Kind::PvP3vs3WeekyReward, !(week && pvp->PvPWeeklyPlayReward != week->index));
        // Same selection as for the week, but by battles played today instead of wins.
        const Table_Pvp_TtT_reward_daily* daily = nullptr;
        for (const auto& row : index.pvp3vs3Daily)
            if (row->pvp_play_count <= pvp->PvPDailyPlayCount)
                daily = row.get();
        Set(Kind::PvP3vs3DailyReward, !(daily && pvp->PvPDailyPlayReward != daily->index));
        Set(Kind::PvP3vs3GradeReward, !user.IsEnablePvPWeeklyGradeReward());
    }
    else
    {
        Set(Kind::PvP3vs3WeekyReward, true);
        Set(Kind::PvP3vs3DailyReward, true);
        Set(Kind::PvP3vs3GradeReward, true);
    }
}

// Rules 10 to 24: heroines, guild, missions, lobby items, stories, vault and subscriptions.
void ContentNoticeController::UpdateRosterNotices(const Data_User& user)
{
    const auto& index = Index();
    const auto& activity = ActivityOf(user);
    const auto& valkyries = user.Valkyries();

    // The notice board has its own warning kind.
    Set(Kind::Notice, true);
    // Waits for a heroine that is enabled and fully awakened but whose awaken reward is not yet
    // taken.
    Set(Kind::ValkyrieReward, std::none_of(valkyries.begin(), valkyries.end(), [](const auto& v) {
            return v && v->IsEnable() && v->IsMaxAwaken() && !v->AwakenReward;
        }));

    // While the guild content is open but no guild data has arrived, the previous value stays.
    // With data, only the guild's owner gets the mark, and only while someone waits.
    if (!user.IsEnableContents(Type_Contents::Guild))
        Set(Kind::WaitingMembers, true);
    else if (_guildData)
        Set(Kind::WaitingMembers, !(_guildData->OwnerID == Data_User::UserId() && !_guildData->WaitingMembers.empty()));

    // Shared by daily and weekly missions; the counter argument picks which count of the record is
    // compared. A mission without a counter record doesn't wait, whatever count it asks for.
    auto missionWaits = [&](const auto& rows, const std::vector<int32_t>& completeIds, auto counter) {
        const IdSet complete(completeIds);
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
            if (complete.Contains(row->id))
                return false;
            const auto* info = FindAchievement(user, row->achievement_type);
            return info != nullptr && counter(*info) >= row->achievement_count;
        });
    };
    Set(Kind::DailyMission, !missionWaits(index.dailyMissions, activity.daily_complete_missions,
                                          [](const Network::AchievementInfo& info) { return info.daily; }));
    Set(Kind::WeeklyMission, !missionWaits(index.weeklyMissions, activity.weekly_complete_missions,
                                           [](const Network::AchievementInfo& info) { return info.weekly; }));

    // Waits while the player owns a wallpaper that the stored list lacks.
    Set(Kind::NewLobbyItem, !StoredIds(SaveManager::Key::New_LobbyBack).MissesAny(user.WallpaperIDs()));
    // Compared with the whole music index, not with what the player owns. Tracks 1 to 4 enter the
    // stored list at Call_Intro_Show, so they raise no mark.
    Set(Kind::NewLobbyItem_BGM, !StoredIds(SaveManager::Key::New_LobbyBGM).MissesAny(index.musicIndexes));
    // A warning kind written in the new-mark pass, so it also changes when UpdateWarningNoticeInfo
    // is not called. An empty setting means received.
    Set(Type_ContentWarningNotice::NewFormation, SaveManager::GetString(SaveManager::Key::NewFormations).empty());

    const IdSet storyRewards(user.StoryRewardIds());
    bool mainStory = false;
    bool valkyrieStory = false;
    for (const auto& story : index.stories)
    {
        // Both story types share the checks below; they differ in the value compared with the
        // conditions and in the flag that is raised.
        int32_t gate = 0;
        bool* flag = nullptr;
        if (story.story_type == 2)
        {
            // For this type the image column is the key that finds the heroine; the story is
            // skipped when the player has none by that key.
            const auto valkyrie = user.GetValkyrie(std::string_view(story.image));
            if (!valkyrie)
                continue;
            gate = valkyrie->Awaken;
            flag = &valkyrieStory;
        }
        else if (story.story_type == 1)
        {
            gate = user.Level();
            flag = &mainStory;
        }
        else
            continue;
        // The story's own condition must be met before any of its rewards is looked at.
        if (gate < story.story_condition)
            continue;
        // Each pair is a condition and a reward number. At level 20 with pairs (10, 1), (20, 2)
        // and (30, 3) and reward 1 claimed, reward 2 raises the flag, while the third pair is
        // still out of reach.
        for (const auto& [condition, number] : story.pairs)
            if (condition <= gate && !storyRewards.Contains(number))
            {
                *flag = true;
                break;
            }
    }
    // The common mark waits when either of the two marks below does.
    Set(Kind::Story, !(mainStory || valkyrieStory));
    Set(Kind::Story_Main, !mainStory);
    Set(Kind::Story_Valkyrie, !valkyrieStory);

    Set(Type_ContentWarningNotice::NewValkyrie, SaveManager::GetString(SaveManager::Key::NewValkyries).empty());
    // Forty pieces or more make a heroine ready.
    Set(Kind::ReadyValkyrie,
        std::none_of(valkyries.begin(), valkyries.end(), [](const auto& v) { return v && v->Piece > 39; }));
    Set(Kind::Gacha_Free, activity.daily_play_free_gacha);

    // Without a guild name the Guild mark is not written and keeps its previous value.
    if (!user.GuildName().empty())
    {
        // Three reasons are tried in turn, and each later one is computed only if the earlier ones
        // gave none: attendance not taken, the common mission reward, then a single mission.
        bool guild = !activity.guild_attendance_reward;
        const IdSet doneGuildMissions(activity.daily_guild_complete_missions);
        if (!guild && !activity.guild_mission_reward)
        {
            // Sums the experience of the missions completed today, ignoring ids the index doesn't
            // know. The common reward waits once the sum reaches the index total.
            int64_t exp = 0;
            for (int32_t id : activity.daily_guild_complete_missions)
                if (const auto found = index.guildMissionExp.find(id); found != index.guildMissionExp.end())
                    exp += found->second;
            guild = exp >= index.guildMissionTotalExp;
        }
        if (!guild)
            guild = std::any_of(index.guildMissions.begin(), index.guildMissions.end(), [&](const auto& row) {
                if (doneGuildMissions.Contains(row.id))
                    return false;
                // A visit mission waits until it is completed; its counter is not consulted.
                if (row.achievement_type == static_cast<int32_t>(Type_Achievement::GuildVisit))
                    return true;
                // Unlike the daily and weekly missions, a missing record counts as 0 here instead
                // of ruling the mission out.
                const auto* info = FindAchievement(user, row.achievement_type);
                return (info ? info->daily : 0) >= row.achievement_count;
            });
        Set(Kind::Guild, !guild);
    }

    // A missing vault counts as an empty one.
    Set(Kind::VaultCount, !(user.VaultData() && user.VaultData()->Count() != 0));
    const auto& subscriptions = user.SubscriptionInfos();
    Set(Kind::Subscription, std::none_of(subscriptions.begin(), subscriptions.end(),
                                         [](const auto& s) { return s.expires > 0 && s.has_reward; }));
}

// Rules 25 to 28: the random shop, the shop packages and attendance.
void ContentNoticeController::UpdateShopNotices(const Data_User& user)
{
    // Starts as received, so a stored date that can't be parsed shows no mark and only logs an
    // error. With no date stored the mark shows; otherwise it shows from the stored local time on.
    Set(Kind::RandomShopNewOpen, true);
    const std::string nextOpen = SaveManager::GetString(SaveManager::Key::RandomShopNextOpenDate);
    if (nextOpen.empty())
        Set(Kind::RandomShopNewOpen, false);
    else if (const auto date = ModelTime::ParseToDeviceLocal(nextOpen, ModelTime::Zoneless::Local))
        Set(Kind::RandomShopNewOpen, engine::Time::LocalNow() < *date);
    else
        engine::Log::Error(fmt::format("ContentNoticeController: RandomShopNextOpenDate \"{}\" is no date-time", nextOpen));

    // Ties a mark to the place key of _shopInfo that lists its goods and to the setting that holds
    // the ids already seen.
    struct ShopPackage
    {
        Kind kind;
        int32_t place;
        SaveManager::Key seen;
    };
    static constexpr ShopPackage packages[] = {
        {Kind::Shop_Package_Special, 1, SaveManager::Key::New_ShopGoods_Special},
        {Kind::Shop_Package_Gacha, 2, SaveManager::Key::New_ShopGoods_Gacha},
        {Kind::Shop_Package_Growth, 3, SaveManager::Key::New_ShopGoods_Growth},
        {Kind::Shop_Package_Awake, 4, SaveManager::Key::New_ShopGoods_Awake},
        {Kind::Shop_Package_Currency, 5, SaveManager::Key::New_ShopGoods_Currency},
        {Kind::Shop_Comet, 6, SaveManager::Key::New_ShopGoods_Comet},
        {Kind::Shop_Booster, 7, SaveManager::Key::New_ShopGoods_Booster},
    };
    for (const auto& package : packages)
    {
        // The reset covers places without goods, and also each place before Call_Intro_Show has
        // filled _shopInfo.
        Set(package.kind, true);
        const auto rows = _shopInfo.find(package.place);
        if (rows == _shopInfo.end() || rows->second.empty())
            continue;
        const StoredIds seen(package.seen);
        // One unseen row is enough: with rows 11 and 12 and only 11 stored as seen, the mark
        // shows.
        Set(package.kind, std::all_of(rows->second.begin(), rows->second.end(),
                                      [&](const auto& row) { return seen.Contains(row->id); }));
    }
    Set(Kind::Shop_Lobby, true);

    // The server setting wins: with attendance disabled the mark is received even if the model
    // reports one available.
    Set(Kind::MonthAttendance,
        !(!GameDefine::Instance().ServerSetting.disable_attendance && user.IsAttendanceAvail()));
    Set(Kind::Event_NewbieAttendance, !user.IsNewbieAttendanceAvail());
    Set(Kind::Event_PeriodAttendance, !user.IsPeriodAttendanceAvail());
}

// Rules 29 to 40: the running events, the season pass, bingo, maze, research, lobby
// heroines, the event shop, the grinder and the free shop goods.
void ContentNoticeController::UpdateEventNotices(const Data_User& user)
{
    const auto& index = Index();
    const auto& activity = ActivityOf(user);

    // Written on each pass, so the mark goes away when the event ends. During the event, a held
    // screen-state key also silences it.
    Set(Kind::Event_Trade, !IsActive(Kind::Event_Trade) || HeldUI(UIStateInfoManager::Key::Notice_Event_Trade));
    // Written only while the event runs. It waits from 100 event points on, unless the
    // screen-state key is held.
    if (IsActive(Kind::Event_Roulette))
        Set(Kind::Event_Roulette,
            !(user.EventPoint() >= 100 && !HeldUI(UIStateInfoManager::Key::Notice_Event_Roulette)));
    if (IsActive(Kind::Event_Halloween_Mission))
    {
        // The event mission tracker answers at once, inside this call.
        Set(Kind::Event_Halloween_Mission, true);
        // The answer comes back through OnMessage and overwrites the true set just above. In the
        // opposite order the reset would wipe out the answer; without an answer the mark stays
        // received.
        SendMessageImmediate(MessageID::Request_EventMission_RewardEnableCheck);
    }

    Set(Kind::Event_VeltraPass, true);
    if (_veltraPassContentInfo)
    {
        // Holding the pass item opens the second reward track; without it unclaimed paid steps
        // don't count.
        const bool premium = user.GetItemCount(ID_Item::VeltraPath) >= 1;
        const IdSet free(user.VeltraPassRewardIDs());
        const IdSet paid(user.VeltraPassPremiumRewardIDs());
        const auto& steps = _veltraPassContentInfo->contents;
        // Steps up to the player's points are reached. With 5 points, all free steps claimed and
        // the pass held, an unclaimed paid step 5 still raises the mark, while step 6 is ignored.
        Set(Kind::Event_VeltraPass, std::none_of(steps.begin(), steps.end(), [&](const auto& step) {
                return step.id <= user.VeltraPassPoint() && (!free.Contains(step.id) || (premium && !paid.Contains(step.id)));
            }));
    }

    Set(Kind::Event_Days100, !(IsActive(Kind::Event_Days100) && user.GetItemCount(ID_Item::Event_Days100Ticket) >= 1));
    // Needs a running event and a held board; a single slot with a negative state keeps the mark
    // off.
    Set(Kind::Event_Bingo, !(IsActive(Kind::Event_Bingo) && _bingoInfo &&
                             std::none_of(_bingoInfo->slots.begin(), _bingoInfo->slots.end(),
                                          [](const auto& slot) { return slot.state < 0; })));

    // Stays received when there is no maze data, the maze is locked or it is under maintenance.
    Set(Kind::Maze_Reward, true);
    if (const auto& maze = user.MazeData();
        maze && user.IsEnableContents(Type_Contents::Maze) && !Data_Maze::IsMaintenance())
    {
        const IdSet taken(maze->RewardIDs);
        // A reward waits once the cleared level reaches its stage, until its id is among the taken
        // ones.
        Set(Kind::Maze_Reward, std::none_of(index.mazeRewards.begin(), index.mazeRewards.end(), [&](const auto& row) {
                return row->clear_stage <= maze->ClearLevel && !taken.Contains(row->id);
            }));
    }

    bool research = false;
    // Pages count from 1 and include the last. Both loops test the flag, so the first page with a
    // reward ends the whole search; a faction without a board is skipped.
    for (int32_t faction = 1; faction <= 6 && !research; ++faction)
        if (const auto board = user.GetAffiliationData(static_cast<Type_Affiliation>(faction)))
            for (int32_t page = 1; page <= board->MaxPage() && !research; ++page)
                research = board->EnableReward(page);
    Set(Kind::UIWorkShopAffiliation_Check, !research);

    // Reads the same setting as the NewValkyrie warning, so clearing it turns off both marks.
    Set(Kind::New_Lobby_Valkyrie, SaveManager::GetString(SaveManager::Key::NewValkyries).empty());

    if (IsActive(Kind::Event_Halloween_Pumpkin))
    {
        // Each purchase entry counts once towards its goods' points.
        int64_t points = 0;
        for (int32_t id : activity.event_shop_purchases)
            if (const auto found = index.shopSelectPoint.find(id); found != index.shopSelectPoint.end())
                points += found->second;
        bool pumpkin = false;
        // The first row within the points decides and the rest are not examined, so the rows must
        // descend for this to be the highest tier. With rows 300, 200 and 100 and 250 points, row
        // 200 decides: a stored reward of 100 waits, one of 200 does not.
        for (const auto& row : index.shopSelectMileage)
            if (row->point <= points)
            {
                pumpkin = activity.event_shop_point_reward < row->point;
                break;
            }
        Set(Kind::Event_Halloween_Pumpkin, !pumpkin);
    }

    // Waits from 300 points on; 299 still counts as received.
    Set(Kind::GrindPoint_Reward, user.BreakHeroPoint() < 300);
    // A free row waits while the player has taken it fewer times than its sell_count, so the mark
    // goes only when each free row is used up.
    Set(Kind::GenericShop_FreeItem, std::none_of(index.freeShopRows.begin(), index.freeShopRows.end(), [&](const auto& row) {
            return user.GetShopPurchaseCount(row->id) < row->sell_count;
        }));
}
