#pragma once
// The 3v3 group arena lobby "UIPvP3vs3": its screens and popups by name, and the rules its
// classes share: the first-visit teams and a team's formation.

#include <cstdint>
#include <memory>
#include <vector>

class Data_Character_Valkyrie;
class UICommonTeamInfo;

/// The group arena's screens and popups by name.
namespace pvp3vs3_window
{
constexpr const char* Lobby = "UIPvP3vs3";
constexpr const char* GradeResult = "UIPvP3vs3BattleResult_Info";
constexpr const char* WeeklyResult = "UIPvP3vs3BattleResult_Weekly";
constexpr const char* WeeklyCompensation = "UIPvP3vs3_WeeklyCompensation";
constexpr const char* RankerTeams = "UIPvP3vs3_Ranking_EnemyTeam";
constexpr const char* Ready = "UIReadyPvP3vs3";
constexpr const char* RewardInfo = "UIRewardInfo";
} // namespace pvp3vs3_window

namespace pvp3vs3_rules
{
/// The twelve places of the three first-visit teams: the owned heroines by power, highest
/// first (ties by id), dealt slot by slot over the teams (slot 0 of teams 1, 2, 3, then
/// slot 1, ...); places left over are 0. Entry [team][slot].
std::vector<std::vector<int32_t>> FirstVisitTeams(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& valkyries);

/// The formation `formationID` at `level` on a team panel; without a formation row the icon
/// is hidden and the level left empty (a team may stand without a formation).
void ShowFormation(UICommonTeamInfo& info, int32_t formationID, int32_t level);
} // namespace pvp3vs3_rules
