/*
 * Builds one UserInfo from constants and loop indices, then returns the text WriteRecordText makes
 * of it. Nothing here reads a clock, a random source or an argument, so the input is the same on
 * each call and timings stay comparable. The loop bounds set the reply's size.
 */
#pragma once
// A login-like reply of about 24 KB for the benchmarks that read or carry replies.

#include <string>

#include "net/RecordJson.h"
#include "net/UserInfo.h"

namespace bench_data
{

// A reply of the shapes a real login carries: currencies, an inventory, teams, worlds, slots,
// runes, a maze state and a 3v3 arena with opponents and their teams.
inline std::string LoginLikeReply()
{
    using namespace Network;
    UserInfo u;
    u.gold = 1234567;
    u.cash = 8900;
    u.heart = 55;
    u.name = "Player name";
    u.level = 42;
    // Quantities run from 0 to 413 (59 * 7), so the digits per entry vary.
    for (int i = 0; i < 60; ++i)
        u.items.push_back(ItemInfo{.item_id = 1000 + i, .quantity = i * 7});
    for (int i = 0; i < 40; ++i)
    {
        u.hero_skin_ids.push_back(100000 + i);
        u.complete_achievements.push_back(i * 3);
        u.tutorials.push_back(i);
    }
    // The leader repeats the first hero id, so change both expressions together. Ids may repeat
    // within a team: t = 1 gives 1002, 1002, 0, 1004.
    for (int t = 0; t < 8; ++t)
        u.teams.push_back(TeamInfo{.name = "Team " + std::to_string(t),
                                   .formation_id = t,
                                   .hero_ids = {1001 + t, 1002, 0, 1004},
                                   .leader_hero_id = 1001 + t,
                                   .attack_power = 10000 * t});
    for (int w = 0; w < 12; ++w)
        u.worlds.push_back(WorldInfo{.world_id = w, .progress = w * 10, .progress_reward = w,
                                     .building_counts = {1, 0, 2, 0}, .eta = -1, .search_hero_ids = {0, 0, 0}});
    for (int f = 0; f < 10; ++f)
        u.formations.push_back(FormationInfo{.formation_id = f, .level = 3, .exp = 120});
    for (int r = 0; r < 30; ++r)
        u.runes.push_back(RuneInfo{.rune_id = r, .level = r % 5});
    // Only s = 3 is locked.
    for (int s = 0; s < 4; ++s)
        u.research_heroes.push_back(ResearchHeroInfo{.locked = s > 2, .faction = s, .duration = 3600, .eta = 100 * s});
    for (int b = 0; b < 4; ++b)
        u.buildings.push_back(BuildingInfo{.level = b, .exp = b * 11});
    // Nothing here creates dungeon, or group_pvp_user below; both dereferences rely on a
    // default-built UserInfo supplying them.
    u.dungeon->buffs = {{.buff_type = 1, .count = 2}, {.buff_type = 3, .count = 1}};
    // The nesting multiplies: 6 enemies * 3 teams * 4 heroes is 72 heroes with 144 equips.
    for (int e = 0; e < 6; ++e)
    {
        PVPEnemyInfo enemy;
        enemy.user_id = "enemy-" + std::to_string(e);
        enemy.name = "Opponent";
        for (int t = 0; t < 3; ++t)
        {
            BattleTeamInfo team;
            team.formation_id = t;
            for (int h = 0; h < 4; ++h)
                team.battle_heroes.push_back(BattleHeroInfo{.hero_id = 1001 + h, .level = 60, .skill_levels = {3, 3, 1},
                                                            .equips = {{.level = 10}, {.level = 9}}});
            // The team is copied in, so its heroes must be added before this.
            enemy.battle_teams.push_back(team);
        }
        u.group_pvp_user->enemies.push_back(enemy);
    }
    return WriteRecordText(u);
}

} // namespace bench_data
