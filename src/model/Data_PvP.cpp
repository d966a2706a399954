/*
 * Applies an arena record to the player's 1v1 state. Scalars are copied, while both teams and the
 * opponents are built anew, so a pointer taken earlier keeps showing the old object. The record
 * gives teams by id; formations and heroines come from the player model.
 */
#include "model/Data_PvP.h"

#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"

namespace
{
// A team of the player's heroines from a saved-team record; a record the reply sent as null
// gives an empty team.
std::shared_ptr<Data_Team_Valkyrie> ArenaTeam(int32_t index, const std::shared_ptr<Network::TeamInfo>& info,
                                              const Data_User& userData)
{
    // Read in place of a null record; it is declared first because `team` may refer to it until
    // the return.
    const Network::TeamInfo empty;
    const Network::TeamInfo& team = info ? *info : empty;
    auto built = std::make_shared<Data_Team_Valkyrie>(index, team.name, team.leader_hero_id,
                                                      userData.GetFormationByID(team.formation_id), team.hero_ids);
    built->SetValkyrieList(userData.SharedValkyries());
    return built;
}
} // namespace

void Data_PvP::Set(const Network::ArenaUserInfo& pvpInfo, const Data_User& userData)
{
    Rating = pvpInfo.rating;
    BeforeRating = pvpInfo.season_rating;
    Grade = pvpInfo.grade;
    BeforeGrade = pvpInfo.season_grade;
    Token = pvpInfo.token;
    PvPRating = pvpInfo.rating;
    PvPGarde = pvpInfo.grade;

    AttackTeam = ArenaTeam(0, pvpInfo.attack_team, userData);
    DefenseTeam = ArenaTeam(1, pvpInfo.defense_team, userData);

    // The loop only appends, so without this a second record would add to the old opponents.
    Enemies.clear();
    for (const Network::PVPEnemyInfo& enemy : pvpInfo.enemies)
        Enemies.push_back(std::make_shared<Data_PvPEnemy>(enemy));

    Rank = pvpInfo.rank;
    BeforeRank = pvpInfo.season_rank;
    IsRewardAvail = pvpInfo.season_reward_avail;
}
