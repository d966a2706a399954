/*
 * Rebuilds the 3v3 state from each arena record and lets team edits change it in between. The
 * attack and defence methods come in pairs over shared helpers, which take the list to work on
 * and, for edits, the operation's name for the error line. A team's place in its list is the
 * battle order, while its index was fixed when it was built, so the two can differ after a move.
 */
#include "model/Data_PvP3vs3.h"

#include <string>

#include "engine/Log.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ModelMath.h"

namespace
{

using TeamList = std::vector<std::shared_ptr<Data_Team_Valkyrie>>;

// Builds one team per entry, with the entry's position as its index. The count follows the record
// and is not forced to three.
TeamList ArenaTeams(const std::vector<Network::TeamInfo>& infos, const Data_User& userData)
{
    TeamList teams;
    for (size_t i = 0; i < infos.size(); ++i)
    {
        const Network::TeamInfo& info = infos[i];
        auto team = std::make_shared<Data_Team_Valkyrie>(static_cast<int32_t>(i), info.name, info.leader_hero_id,
                                                         userData.GetFormationByID(info.formation_id), info.hero_ids);
        team->SetValkyrieList(userData.SharedValkyries());
        teams.push_back(std::move(team));
    }
    return teams;
}

// Sums in 64 bits, so large powers cannot overflow before the clamp. Null teams are skipped.
int32_t TeamPower(const TeamList& teams)
{
    int64_t power = 0;
    for (const auto& team : teams)
        if (team)
            power += team->Power();
    return ModelMath::ClampToInt(power);
}

// The sign is tested before the cast, which would turn -1 into a huge unsigned number.
bool Inside(const TeamList& teams, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < teams.size();
}

// `index` is the place in the finished list. Moving 0 to 2 in A, B, C first leaves B, C, then
// inserts at the end and gives B, C, A.
void ChangePosition(TeamList& teams, int32_t moveIndex, int32_t index, const char* operation)
{
    // After the removal the team may also go to the end of the list.
    if (!Inside(teams, moveIndex) || index < 0 || static_cast<size_t>(index) >= teams.size())
    {
        engine::Log::Error(std::string(operation) + ": no team move from " + std::to_string(moveIndex) + " to " +
                           std::to_string(index) + " among " + std::to_string(teams.size()));
        return;
    }
    // This reference keeps the team alive through the erase, which drops the one held by the list.
    auto team = teams[static_cast<size_t>(moveIndex)];
    teams.erase(teams.begin() + moveIndex);
    teams.insert(teams.begin() + index, std::move(team));
}

void SetBattleTeam(TeamList& teams, int32_t index, int32_t number, const UITeamWindowRecords::TeamInfo& teamInfo,
                   const char* operation)
{
    // An index equal to the size is refused too, so this replaces teams but cannot add one.
    if (!Inside(teams, index))
    {
        engine::Log::Error(std::string(operation) + ": no team at " + std::to_string(index) + " among " +
                           std::to_string(teams.size()));
        return;
    }
    auto valkyries = std::make_shared<Data_Team_Heroine::ValkyrieList>();
    // Stays 0 when no filled slot is marked; the team then leads with its first heroine.
    int32_t leaderID = 0;
    for (const auto& slot : teamInfo.SlotList)
    {
        // The slot, its character and the character's heroine may each be missing; all three cases
        // end as a null heroine.
        const auto character = slot ? slot->CharacterInfo : nullptr;
        const auto valkyrie = character ? character->ValkyrieData : nullptr;
        // Pushed even when null, so that a heroine's position in the list stays her slot.
        valkyries->push_back(valkyrie);
        // The last marked slot leads, as the editor lets only one be marked.
        if (valkyrie && character->Leader)
            leaderID = valkyrie->ID();
    }
    const int32_t formationID = teamInfo.Formation ? teamInfo.Formation->ID() : 0;
    const int32_t formationLevel = teamInfo.Formation ? teamInfo.Formation->Level() : 0;
    // The old team object is not modified, so other holders of its pointer still see the team
    // before the edit.
    teams[static_cast<size_t>(index)] =
        std::make_shared<Data_Team_Valkyrie>(number, leaderID, formationID, formationLevel, std::move(valkyries));
}

} // namespace

void Data_PvP3vs3::Set(const Network::GroupArenaUserInfo& groupArenaInfo, const Data_User& userData)
{
    Rating = groupArenaInfo.rating;
    Grade = groupArenaInfo.grade;
    DailyEnemyRefreshCount = groupArenaInfo.daily_enemy_refresh;
    BestRank = groupArenaInfo.best_rank;
    BestGrade = groupArenaInfo.best_grade;
    WeeklyRank = groupArenaInfo.weekly_rank;
    WeeklyGrade = groupArenaInfo.weekly_grade;
    WeeklyRating = groupArenaInfo.weekly_rating;
    PvPDailyTicketPurchaseCount = groupArenaInfo.daily_ticket_purchase;
    PvPDailyPlayCount = groupArenaInfo.daily_play_count;
    PvPDailyPlayReward = groupArenaInfo.daily_play_reward;
    PvPWeeklyPlayReward = groupArenaInfo.weekly_rating_reward;
    PvPWeeklyWinCount = groupArenaInfo.weekly_win;
    IsEnablePvPWeeklyGradeReward = groupArenaInfo.weekly_grade_reward_avail;
    PvPGarde = groupArenaInfo.grade;
    PvPRating = groupArenaInfo.rating;
    Token = groupArenaInfo.token;

    // Assigning new lists discards the moves and edits made since the previous record.
    AttackTeams = ArenaTeams(groupArenaInfo.attack_teams, userData);
    DefenseTeams = ArenaTeams(groupArenaInfo.defense_teams, userData);
    Enemies.clear();
    for (const Network::PVPEnemyInfo& enemy : groupArenaInfo.enemies)
        Enemies.push_back(std::make_shared<Data_PvPEnemy>(enemy));
    Rank = groupArenaInfo.rank;
}

int32_t Data_PvP3vs3::AttackTeamPower() const
{
    return TeamPower(AttackTeams);
}

int32_t Data_PvP3vs3::DefenseTeamPower() const
{
    return TeamPower(DefenseTeams);
}

void Data_PvP3vs3::ChangeAttackTeamPosition(int32_t moveIndex, int32_t index)
{
    ChangePosition(AttackTeams, moveIndex, index, "ChangeAttackTeamPosition");
}

void Data_PvP3vs3::ChangeDefenceTeamPosition(int32_t moveIndex, int32_t index)
{
    ChangePosition(DefenseTeams, moveIndex, index, "ChangeDefenceTeamPosition");
}

void Data_PvP3vs3::SetAttackBattleTeam(int32_t index, int32_t number, const UITeamWindowRecords::TeamInfo& teamInfo)
{
    SetBattleTeam(AttackTeams, index, number, teamInfo, "SetAttackBattleTeam");
}

void Data_PvP3vs3::SetDefenseBattleTeam(int32_t index, int32_t number, const UITeamWindowRecords::TeamInfo& teamInfo)
{
    SetBattleTeam(DefenseTeams, index, number, teamInfo, "SetDefenseBattleTeam");
}

// One heroine is enough for a team to count, and the defence teams are not looked at.
bool Data_PvP3vs3::IsBattleReady() const
{
    int32_t ready = 0;
    for (const auto& team : AttackTeams)
        if (team && team->EnableValkyrieCount() > 0)
            ++ready;
    // With two filled teams and one of empty slots `ready` is 2, which is not enough.
    return ready > 2;
}
