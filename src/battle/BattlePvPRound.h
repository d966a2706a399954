#pragma once
// The two teams an arena battle fights: the 1v1 teams, or those of the 3v3 round being played.

#include <cstdint>
#include <memory>

#include "records/Msg_BattleStageReady.h"
#include "model/UIStateInfoManager.h"

class Data_Team_Enemy;
class Data_Team_Valkyrie;

struct BattlePvPRoundTeams
{
    std::shared_ptr<Data_Team_Valkyrie> Ally;
    std::shared_ptr<Data_Team_Enemy> Enemy;
};

/// For 3v3 the round index is read from the hand-over store (`PvP3vs3_Play`); a round outside
/// the lists has no teams.
inline BattlePvPRoundTeams PvPRoundTeams(const Msg_BattlePvPReady& ready)
{
    if (!ready.PvP3vs3)
        return {ready.AllyTeamData, ready.EnemyTeamData};
    const int32_t round =
        UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::PvP3vs3_Play).ValueOr<int32_t>(0);
    BattlePvPRoundTeams teams;
    if (round >= 0 && static_cast<size_t>(round) < ready.PvP3vs3AllyTeams.size())
        teams.Ally = ready.PvP3vs3AllyTeams[static_cast<size_t>(round)];
    if (round >= 0 && static_cast<size_t>(round) < ready.PvP3vs3EnemyTeams.size())
        teams.Enemy = ready.PvP3vs3EnemyTeams[static_cast<size_t>(round)];
    return teams;
}
