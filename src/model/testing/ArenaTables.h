#pragma once
// Test support for the arena models: the fixture rows of three heroines, their faction
// research boards, two formations and the power table, and a player model that owns them.

#include <memory>
#include <vector>

#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "net/TeamInfo.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_House.h"
#include "tables/Table_Skill_info.h"

namespace model_testing
{

/// Heroines 1 and 3 (faction 1) and 2 (faction 2); runes 11 (faction 1) and 21 (faction 2);
/// formations 1 and 2. Heroine power is 100 at level 1 and grows with the level.
inline void SetArenaTables(FixtureTables& tables)
{
    tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                "leader_skill_id,image_key\n"
                                "1,1,4,10,1,2,3,4,5,hero_aria\n"
                                "2,2,4,10,1,2,3,4,5,hero_bell\n"
                                "3,1,4,10,1,2,3,4,5,hero_cora\n");
    tables.Set<Table_Character_stat>("id,grade,attack,attack_up\n"
                                     "10,4,100,10\n");
    tables.Set<Table_Skill_info>("id\n1\n2\n3\n4\n5\n");
    tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                   "1,100\n"
                                   "101,0\n");
    tables.Set<Table_House>("id,affiliation,page_number,attribution,attribution_value,position\n"
                            "11,1,1,1,10,1_1\n"
                            "21,2,1,1,20,1_1\n");
    tables.Set<Table_Formation_Info>("id,character_formation_info\n"
                                     "1,1.1#2.1#3.1#4.1\n"
                                     "2,2.1#1.2#3.2#2.3\n");
}

/// A player who owns heroines 1 to 3 at levels 1 to 3 and formation 1 at level 4.
inline std::shared_ptr<Data_User> ArenaPlayer()
{
    auto user = std::make_shared<Data_User>();
    Network::FormationInfo formation;
    formation.formation_id = 1;
    formation.level = 4;
    user->SetFormationInfos({formation});
    std::vector<Network::HeroInfo> heroes;
    for (int32_t id = 1; id <= 3; ++id)
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = id;
        hero.max_level = 60;
        hero.skill_levels = {1, 1, 1};
        hero.equips.resize(2);
        heroes.push_back(hero);
    }
    user->SetValkyrieInfos(heroes, false);
    return user;
}

/// A saved-team record.
inline Network::TeamInfo TeamRecord(int32_t formationID, std::vector<int32_t> heroIDs, int32_t leaderID = 0)
{
    Network::TeamInfo team;
    team.formation_id = formationID;
    team.hero_ids = std::move(heroIDs);
    team.leader_hero_id = leaderID;
    return team;
}

} // namespace model_testing
