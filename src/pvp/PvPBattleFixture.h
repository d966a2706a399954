#pragma once
// Test support for the arena's battle road: opponents with chosen heroines, their battle
// teams and the curtain's payload, over the lobby fixture's tables and player.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Msg_PvPBattleLoading.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIReadyPvP.h"

namespace pvp_testing
{

/// One heroine of an opponent team: id and skin.
struct Hero
{
    int32_t id = 0;
    int32_t skin = 0;
};

/// An opponent record whose one team holds `heroes` in slot order (id 0 an empty slot), led
/// by `leader`, of `power`.
inline Network::PVPEnemyInfo OpponentWith(std::string id, int32_t power, int32_t leader, std::vector<Hero> heroes)
{
    Network::PVPEnemyInfo enemy = Opponent(std::move(id), power, "Guild", leader);
    Network::BattleTeamInfo& team = enemy.battle_teams.front();
    team.battle_heroes.clear();
    for (const Hero& h : heroes)
    {
        Network::BattleHeroInfo hero;
        hero.hero_id = h.id;
        hero.skin = h.skin;
        hero.level = 10;
        team.battle_heroes.push_back(hero);
    }
    return enemy;
}

/// A 1v1 curtain payload for the fixture's player against `enemy`.
inline std::shared_ptr<Msg_PvPBattleLoading> LoadingOf(const std::shared_ptr<Data_User>& player,
                                                       const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto info = std::make_shared<Msg_PvPBattleLoading>();
    info->UserData = player;
    info->UserGrade = player->PvPData()->Grade;
    info->Ally = player->PvPData()->AttackTeam;
    info->EnemyUser = enemy;
    info->Enemy = pvp_ready::EnemyTeam(*enemy);
    return info;
}

} // namespace pvp_testing
