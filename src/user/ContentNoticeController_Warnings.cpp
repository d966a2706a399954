// The warning pass (something the player can do now) and the goal event's marks.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <date/date.h>
#include <fmt/format.h>

#include "core/ID_Item.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "game/GameDefine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Maze.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/ModelMath.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Transcendence.h"
#include "user/ContentNoticeController.h"
#include "user/ContentNoticeLists.h"
#include "user/ContentNoticeRuleIndex.h"

using ContentNoticeLists::IdSet;
using Warning = Type_ContentWarningNotice;

namespace
{

// A team with a place that holds no heroine; a missing team counts as complete.
bool HasEmptyPlace(const std::shared_ptr<Data_Team_Valkyrie>& team)
{
    if (!team)
        return false;
    const auto places = team->Valkyries();
    return std::any_of(places.begin(), places.end(), [](const auto& valkyrie) { return !valkyrie; });
}

// A team list with a missing team or a team with an empty place.
bool HasIncompleteTeam(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& teams)
{
    // The null test has to come first: HasEmptyPlace answers false for a missing team, so without
    // it a gap in the list would pass as complete. An empty list gives false.
    return std::any_of(teams.begin(), teams.end(), [](const auto& team) { return !team || HasEmptyPlace(team); });
}

// Tests only that the key is present. The value stored under it is not looked at, so an entry
// holding false would count too.
bool HeldUI(UIStateInfoManager::Key key)
{
    return UIStateInfoManager::Instance().ContainsKey(key);
}

// Rewrites a stored "#"-joined id list from nothing (the ids hold no repeats); true when it
// holds an id. An unchanged list is not written again.
bool StoreIds(SaveManager::Key key, const std::vector<int32_t>& ids)
{
    // Ids {3, 1} give "3#1". Order counts in the comparison below, so the same ids in another
    // order are written again.
    std::string text;
    for (int32_t id : ids)
        text += (text.empty() ? "" : "#") + std::to_string(id);
    // With no ids the key is deleted, so a list from an earlier pass cannot linger.
    if (text.empty())
        SaveManager::DeleteKey(key);
    else if (SaveManager::GetString(key) != text)
        SaveManager::SetString(key, text);
    return !text.empty();
}

// A day from 1 to 31, without month or year. The inner cast is needed because date::day converts
// to unsigned only explicitly.
int32_t UtcDayOfMonth()
{
    const auto day = date::floor<date::days>(engine::Time::UtcNow());
    return static_cast<int32_t>(static_cast<unsigned>(date::year_month_day(day).day()));
}

} // namespace

// Works out the warnings from the model. Set takes true for a cleared mark and false for a raised
// one, which is why most conditions below are negated. Without a model the table keeps its last
// values.
void ContentNoticeController::UpdateWarningNoticeInfo()
{
    if (!_userData)
        return;
    // The local shared_ptr keeps the model alive to the end of the pass, even if _userData is
    // replaced meanwhile.
    const std::shared_ptr<Data_User> user = _userData;
    const auto& setting = GameDefine::Instance().ServerSetting;
    UpdateEventNotice();

    struct EventWarning
    {
        Warning kind;
        UIStateInfoManager::Key opened;
    };
    // These events share one rule: while the event runs, its mark stays raised until the matching
    // key is held. The loop does not touch the mark of an event that is not running.
    static constexpr EventWarning events[] = {
        {Warning::Event_Halloween_Trade, UIStateInfoManager::Key::Notice_Event_Halloween_Trade},
        {Warning::Event_Halloween_Mission, UIStateInfoManager::Key::Notice_Event_Halloween_Mission},
        {Warning::Event_Halloween_Pumpkin, UIStateInfoManager::Key::Notice_Event_Halloween_Pumpkin},
    };
    for (const auto& event : events)
        if (IsActive(event.kind))
            Set(event.kind, HeldUI(event.opened));

    // Cleared first, then decided again only below the daily limit: with a limit of 3, a count of
    // 3 leaves it cleared.
    Set(Warning::SearchEnable, true);
    if (user->ActivityInfo() && user->ActivityInfo()->daily_world_count < setting.world_daily_limit)
    {
        const auto worlds = user->Worlds();
        // One world with its beginner stages cleared and no search under way is enough to raise
        // the mark. With no worlds none_of is true and the mark is cleared.
        Set(Warning::SearchEnable, std::none_of(worlds.begin(), worlds.end(), [](const auto& world) {
                return world && world->WorldID() != 0 && world->WorldID() != 100 && world->IsBeginnerAllCleared() &&
                       world->IsSearchEmpty();
            }));
    }

    // Looks at indexes 0 to 3 and stops at the first gap. An index without a team counts as
    // complete.
    bool teamWarning = false;
    for (int32_t team = 0; team < 4 && !teamWarning; ++team)
        teamWarning = HasEmptyPlace(user->GetTeamByIndex(team));
    Set(Warning::TeamWarning, !teamWarning);

    Set(Warning::PvPPlay, !(user->IsEnableContents(Type_Contents::PvP) && user->PvPTicket() > 0));
    Set(Warning::PvP3vs3Play, !(user->IsEnableContents(Type_Contents::PvP3vs3) && user->PvP3vs3Ticket() > 0));
    Set(Warning::DailyDungeonPlay,
        !(user->IsEnableContents(Type_Contents::DailyDungeon_Treasure_Fountain) && user->AstronTicket() > 0));

    // Stays cleared when no int32_t limit is stored. A limit of 0 raises the mark however many
    // plays were made; with a limit of 3, two plays raise it and three clear it.
    Set(Warning::DailyHalloweenPlay, true);
    const auto maxPlays = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount);
    if (const int32_t* limit = maxPlays.As<int32_t>())
        Set(Warning::DailyHalloweenPlay, !(*limit == 0 || user->DailyPlayEventStage() < *limit));

    if (!user->GuildName().empty())
        Set(Warning::DailyGuildQuestPlay, user->DailyPlayGuildStage() >= setting.guild_stage_free_play);

    UpdateValkyrieWarnings(*user);

    const auto readNotices = SaveManager::GetStringList(SaveManager::Key::ReadNotice);
    const auto newNotices = SaveManager::GetStringList(SaveManager::Key::NewNotice);
    // Raised while at least one new id is missing from the read list. The order of the ids does
    // not matter, and an empty list of new notices clears the mark.
    Set(Warning::Notice, std::all_of(newNotices.begin(), newNotices.end(), [&](const std::string& id) {
            return std::find(readNotices.begin(), readNotices.end(), id) != readNotices.end();
        }));

    Set(Warning::Event_Bingo_Play, !(IsActive(Warning::Event_Bingo_Play) &&
                                     user->GetItemCount(ID_Item::Event_Bingo_Coin) >= setting.bingo_cost_com));

    // A closed maze, one under maintenance or missing data leaves this cleared value. Otherwise a
    // single ticket raises the mark.
    Set(Warning::Maze_Play, true);
    if (const auto& maze = user->MazeData();
        maze && user->IsEnableContents(Type_Contents::Maze) && !Data_Maze::IsMaintenance())
        Set(Warning::Maze_Play, maze->Ticket < 1);

    // A missing team counts as complete here, while in the 3vs3 lists below it counts as
    // incomplete.
    if (const auto& pvp = user->PvPData())
        Set(Warning::TeamWarning_PvP, !(HasEmptyPlace(pvp->AttackTeam) || HasEmptyPlace(pvp->DefenseTeam)));

    if (const auto& pvp = user->PvP3vs3Data())
    {
        Set(Warning::TeamWarning_PvP3vs3, !(HasIncompleteTeam(pvp->AttackTeams) || HasIncompleteTeam(pvp->DefenseTeams)));
        // Nested in this block, so the transcendence mark is worked out only when 3vs3 data exists
        // and HeroesUpgrade is open.
        if (user->IsEnableContents(Type_Contents::HeroesUpgrade))
            UpdateTranscendenceWarning(*user);
    }
}

// Heroines ready to awaken (the stored list `ReadyAwakeValkyries`) and to be reborn
// (`ReadyRebirthValkyries`); both lists are rebuilt from nothing on every pass.
void ContentNoticeController::UpdateValkyrieWarnings(const Data_User& user)
{
    const auto& index = Index();
    std::vector<int32_t> awake;
    std::vector<int32_t> rebirth;
    for (const auto& valkyrie : user.Valkyries())
    {
        if (!valkyrie || !valkyrie->IsEnable())
            continue;
        // Rebirth does not depend on level, so this must stay above the level test: below it, a
        // level 1 heroine with an avatar would be skipped.
        if (!valkyrie->IsMaxRebirth() && valkyrie->Avatar > 0)
            rebirth.push_back(valkyrie->ID());
        if (!valkyrie->IsMaxLevel() || valkyrie->IsMaxAwaken())
            continue;
        // The key is the heroine's grade and the awakening step she stands at, so grade 4 at step
        // 0 needs the row {4, 0}.
        const auto row = index.advancementCost.find({static_cast<int32_t>(valkyrie->Grade()), valkyrie->Awaken});
        if (row == index.advancementCost.end())
            continue;
        const auto& cost = *row->second;
        const auto materials = ModelMath::Split(cost.need_main_item_id, '#');
        const auto faction = static_cast<int32_t>(valkyrie->AffiliationType());
        // Checked before 1 is subtracted for the index, since a faction of 0 would wrap to a huge
        // size_t. The parts go by faction: with the list "7", faction 1 uses item 7 and faction 2
        // has no part.
        if (faction < 1 || static_cast<size_t>(faction) > materials.size())
        {
            // A faction without its part in the cost row: a table error, and no candidate.
            engine::Log::Error(fmt::format("ContentNoticeController: Advancement_cost grade {} step {} has no main "
                                           "material for faction {}",
                                           cost.grade_id, cost.advancement_id, faction));
            continue;
        }
        const auto material = ModelMath::ParseInt(materials[static_cast<size_t>(faction) - 1]);
        // Holding exactly the cost is enough. Each heroine is measured against the whole stock and
        // nothing is set aside, so two can be listed on materials that pay for one.
        if (material && user.GetItemCount(*material) >= cost.need_main_item_count &&
            user.GetItemCount(ID_Item::AwakeningStone) >= cost.need_item1 &&
            user.GetItemCount(ID_Item::GoddessTears) >= cost.need_item2 &&
            user.GetItemCount(ID_Item::EtherGemstone) >= cost.need_item3 &&
            std::find(awake.begin(), awake.end(), valkyrie->ID()) == awake.end())
            awake.push_back(valkyrie->ID());
    }
    // StoreIds has to run even for an empty list, because that call removes the old ids.
    Set(Warning::Tavrin_Awake, !StoreIds(SaveManager::Key::ReadyAwakeValkyries, awake));
    Set(Warning::Tavrin_Rebirth, !StoreIds(SaveManager::Key::ReadyRebirthValkyries, rebirth));
}

// The transcendence mark stays cleared for the rest of the UTC day on which the screen was
// opened. Among the candidates of equal lowest grade the one listed last wins: the stable
// sort keeps list order within a grade, and the test takes the last of the sorted list.
void ContentNoticeController::UpdateTranscendenceWarning(const Data_User& user)
{
    // The default 0 matches no day of the month, so without a stored day the check goes on.
    if (SaveManager::GetInt(SaveManager::Key::Notice_HeroUpgrade, 0) == UtcDayOfMonth())
    {
        Set(Warning::Valkyrie_Trans, true);
        return;
    }
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> candidates;
    for (const auto& valkyrie : user.Valkyries())
    {
        if (!valkyrie || !valkyrie->IsEnable() || !valkyrie->IsMaxLevel() || !valkyrie->IsMaxRebirth())
            continue;
        const auto first = valkyrie->GetEquipment(Data_Character_Valkyrie::EquipmentSlot0);
        const auto second = valkyrie->GetEquipment(Data_Character_Valkyrie::EquipmentSlot1);
        if (first && second && first->IsMaxLevel() && second->IsMaxLevel())
            candidates.push_back(valkyrie);
    }
    // Must return before back() is called below, which is undefined on an empty vector.
    if (candidates.empty())
    {
        Set(Warning::Valkyrie_Trans, true);
        return;
    }
    // Highest grade first: grades 4, 5, 4 become 5, 4, 4, and back() is the heroine listed third.
    // She alone is priced; if her cost cannot be paid, no other candidate is tried.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Grade() > b->Grade(); });
    const auto& lowest = *candidates.back();
    const auto& index = Index();
    const auto row =
        index.transcendence.find({static_cast<int32_t>(lowest.OriginGrade()), static_cast<int32_t>(lowest.Grade())});
    if (row == index.transcendence.end())
    {
        Set(Warning::Valkyrie_Trans, true);
        return;
    }
    const auto& cost = *row->second;
    Set(Warning::Valkyrie_Trans, !(user.GetItemCount(ID_Item::AdvancementGemstone) >= cost.needs_item &&
                                   user.GetItemCount(ID_Item::CommonToken) >= cost.needs_token &&
                                   user.Gold() >= cost.needs_gold));
}

// Clears the goal marks, then raises those with something to collect. goalDay is the last open day
// and goal_ids holds the goals already claimed.
void ContentNoticeController::UpdateEventGoalUser(int32_t goalDay, const std::vector<int32_t>& goal_ids)
{
    if (!_userData)
        return;
    const auto& user = *_userData;
    const auto& index = Index();
    const IdSet claimed(goal_ids);
    Set(Type_ContentNotice::Event_Goal, true);
    // Relies on the numeric values of the enum: day 2 gives 36, which is Event_Goal_2. Moving
    // these enumerators would mark other kinds.
    for (int32_t day = 1; day <= 7; ++day)
        Set(static_cast<Type_ContentNotice>(34 + day), true);

    // Open, unclaimed goals by achievement type.
    std::map<int32_t, std::vector<const Table_Goal_event*>> open;
    for (const auto& row : index.goalEvents)
        if (row->day <= goalDay && !claimed.Contains(row->id))
            open[row->achievement_type].push_back(row.get());

    bool goal = false;
    // A goal outside days 1 to 7 has no tab to raise but still counts for Event_Goal.
    auto meet = [&](const Table_Goal_event& row) {
        if (row.day >= 1 && row.day <= 7)
            Set(static_cast<Type_ContentNotice>(34 + row.day), false);
        goal = true;
    };
    for (const auto& info : user.AchievementInfos())
    {
        if (!info)
            continue;
        const auto rows = open.find(info->achievement_type);
        if (rows == open.end())
            continue;
        for (const auto* row : rows->second)
            if (row->achievement_value <= info->lifetime)
                meet(*row);
    }
    // A visit goal is met by being here.
    if (const auto visits = open.find(static_cast<int32_t>(Type_Achievement::Visit)); visits != open.end())
        for (const auto* row : visits->second)
            meet(*row);

    if (!goal)
    {
        const auto& attendance = user.AttendanceInfo();
        if (!attendance)
            return;
        const IdSet pointsClaimed(attendance->goal_point_ids);
        // Takes the first unclaimed point in table order, not the smallest. With points 30 and 10
        // and a score of 15, the 30 is tested and fails; once 30 is claimed, 15 reaches the 10.
        const auto next = std::find_if(index.goalRewardPoints.begin(), index.goalRewardPoints.end(),
                                       [&](int32_t point) { return !pointsClaimed.Contains(point); });
        if (next == index.goalRewardPoints.end() || attendance->goal_point < *next)
            return;
    }
    Set(Type_ContentNotice::Event_Goal, false);
}
