#pragma once
// The 1v1 arena lobby "UIPvP_01": its screens and popups by name, and the rules its classes
// share: the grade rows and their rewards, the season-end dialog and a sweep's reply.

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/UIPvPInfoTeam.h"

class Data_PvP;
namespace Network
{
class Packet_Base;
}
class Table_Pvp_reward;

/// The lobby's screens and popups by name.
namespace pvp_window
{
constexpr const char* Lobby = "UIPvP_01";
constexpr const char* QuickResult = "UIPvPBattleResult_Success";
constexpr const char* GradeResult = "UIPvPBattleResult_Info";
constexpr const char* WeeklyResult = "UIPvPBattleResult_Weekly";
constexpr const char* WeeklyCompensation = "UIPvP_WeeklyCompensation";
constexpr const char* RankingReward = "UIPvP_RankingReward";
constexpr const char* Ranking = "UIPvP_Ranking";
constexpr const char* History = "UIPvP_History";
constexpr const char* SeasonBuff = "UIPvP_SeasonBuff";
constexpr const char* Shop = "UIShop_popup";
constexpr const char* Ready = "UIReadyPvP";
constexpr const char* TeamEditor = "UITeam_Main";
constexpr const char* Loading = "UIPVP3vs3_Loading";
constexpr const char* BattleWin = "UIPvPBattleResult_Success";
constexpr const char* BattleLoss = "UIPvPBattleResult_Failure";
} // namespace pvp_window

namespace pvp_rules
{
/// The first grade row of `index`; none without one.
std::shared_ptr<const Table_Pvp_reward> GradeRow(int32_t index);
/// The row's rewards 1 to 6 in order, without the entries of type 0.
std::vector<UIPvPInfoTeam::RewardItem> Rewards(const Table_Pvp_reward& row);
/// The season-end dialog: the back key locked, then back to the lobby.
void ShowSeasonEnd(MessageListener& sender);
/// Whether a sweep reply carries the sweep's result: the arena state after it (`pvp_user`),
/// which `arena` (the model built from it) shows with an attack team naming none but the
/// player's heroines and opponents each with a heroine this client knows.
bool SweepCarriesResult(const Network::Packet_Base& reply, const Data_PvP* arena);
} // namespace pvp_rules
