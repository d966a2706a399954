#pragma once
// The player's 3v3 arena: standing, the three attack and defence teams, opponents, and the
// day's and week's counters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "model/UITeamWindowRecords.h"
#include "net/GroupArenaUserInfo.h"

class Data_PvPEnemy;
class Data_Team_Valkyrie;
class Data_User;

/// The 3v3 arena state of the player. Each arena record replaces the values and rebuilds
/// the teams and opponents; the team editor reorders and replaces teams between records,
/// and the lobby socket pushes a new rating.
class Data_PvP3vs3 : public engine::PayloadObject
{
public:
    int32_t Rating = 0;
    int32_t Grade = 0;
    int32_t DailyEnemyRefreshCount = 0;
    int32_t BestRank = 0;
    int32_t BestGrade = 0;
    int32_t WeeklyRank = 0;
    int32_t WeeklyGrade = 0;
    int32_t WeeklyRating = 0;
    /// In battle order; each team keeps the index it was built with.
    std::vector<std::shared_ptr<Data_Team_Valkyrie>> AttackTeams;
    std::vector<std::shared_ptr<Data_Team_Valkyrie>> DefenseTeams;
    std::vector<std::shared_ptr<Data_PvPEnemy>> Enemies;
    int32_t Rank = 0;
    int32_t PvPDailyTicketPurchaseCount = 0;
    int32_t PvPDailyPlayCount = 0;
    /// The steps up to this one of the daily play reward are taken.
    int32_t PvPDailyPlayReward = 0;
    int32_t PvPWeeklyPlayReward = 0;
    int32_t PvPWeeklyWinCount = 0;
    bool IsEnablePvPWeeklyGradeReward = false;
    /// Second copies of the grade and rating from the last record (`SetRating` leaves them).
    int32_t PvPGarde = 0;
    int32_t PvPRating = 0;
    std::string Token;

    void Set(const Network::GroupArenaUserInfo& groupArenaInfo, const Data_User& userData);
    void SetRating(int32_t rating) { Rating = rating; }
    int32_t AttackTeamPower() const;
    int32_t DefenseTeamPower() const;
    /// Moves the team at `moveIndex` to `index` of the same list; indices outside the list
    /// change nothing (one error line).
    void ChangeAttackTeamPosition(int32_t moveIndex, int32_t index);
    void ChangeDefenceTeamPosition(int32_t moveIndex, int32_t index);
    /// Replaces the team at `index` by one built from the editor's record, with team index
    /// `number`; an index outside the list changes nothing (one error line).
    void SetAttackBattleTeam(int32_t index, int32_t number, const UITeamWindowRecords::TeamInfo& teamInfo);
    void SetDefenseBattleTeam(int32_t index, int32_t number, const UITeamWindowRecords::TeamInfo& teamInfo);
    /// True when more than two attack teams hold a heroine.
    bool IsBattleReady() const;
};
