#pragma once
// Test support for the equipment screens: heroines wearing pieces with stats, enchantments,
// an enhancement row for every level and awakening caps.

#include <string>
#include <string_view>

#include "heroine/HeroineFixture.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"

namespace heroine_testing
{

template <class Base> class EquipmentTestOf : public HeroineTestOf<Base>
{
protected:
    using HeroineTestOf<Base>::tables;
    using HeroineTestOf<Base>::player;
    using HeroineTestOf<Base>::Hero;
    using HeroineTestOf<Base>::Heroines;
    using HeroineTestOf<Base>::LoggedIn;

    EquipmentTestOf()
    {
        // Heroine 1 wears pieces 11 (attack, defence, HP) and 12 (critical only); heroine 2
        // wears 13 (attack only).
        tables.template Set<Table_Character>("id,grade,name,image_key,affiliation,item1_eqip,item2_eqip\n"
                                    "1,3,hero_1,aster,1,11,12\n2,5,hero_2,brielle,2,13,13\n"
                                    "3,3,hero_3,corra,3,11,12\n");
        tables.template Set<Table_Equipment>("id,equip_name,equip_image_name,attribution1,attribution1_value,attribution2,"
                                    "attribution2_value,attribution3,attribution3_value\n"
                                    "11,equip_11,icon_equip_11,1,100,2,50,4,1000\n"
                                    "12,equip_12,icon_equip_12,5,10,0,0,0,0\n"
                                    "13,equip_13,icon_equip_13,1,100,0,0,0,0\n");
        // Enchantment 1 adds four stats, enchantment 2 adds luck only.
        tables.template Set<Table_Enchant>("id,attribution1,attribution1_value,attribution2,attribution2_value,attribution3,"
                                  "attribution3_value,attribution4,attribution4_value\n"
                                  "1,6,5,7,5,8,5,9,5\n2,10,3,0,0,0,0,0,0\n");
        std::string enhancement = "enhancement_level,gold,increase_percent,success_max_cost,base_rate_cost\n";
        for (int level = 0; level <= 20; ++level)
            enhancement += std::to_string(level) + ",100," + std::to_string(level * 1000) + ",10000,5000\n";
        tables.template Set<Table_Enhancement>(enhancement);
        // Materials 100 to 102 add 5, 10 and 20 % for 10, 20 and 40 gold a piece.
        tables.template Set<Table_Item>("id,item_type,item_name,item_explain,value1,value2\n"
                               "100,6,mat_100,mat_100,500,10\n101,6,mat_101,mat_101,1000,20\n"
                               "102,6,mat_102,mat_102,2000,40\n1001,8,potion_1001,potion_1001,50,0\n");
        tables.template Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n0,30,5\n1,60,10\n");
        tables.Load();
        // A new player: the heroines' pieces are built from the tables above.
        player = LoggedIn();
        this->user->User = player;
        player->SetGold(100000);
        player->SetItem(100, 30);
        player->SetItem(101, 20);
        player->SetItem(102, 10);
        Heroines({Equipped(Hero(1, 1, 30), 0, 0, 0), Equipped(Hero(2, 5, 30), 5, 4, 0), Hero(3, 5, 30)});
    }

    /// The enchantment tables: pieces 11 (part 1) and 12 (part 2), the `enchants` rows
    /// (a header line and rows), scrolls 200 to 202 of 1, 2 and 30 rate points for 10, 20
    /// and 30 gold, and awakening 2 opening enchanting; then a new player owning
    /// enchantments 4, 3 and 1.
    void EnchantTables(std::string_view enchants)
    {
        tables.template Set<Table_Equipment>("id,equip_part,equip_name,equip_image_name\n"
                                             "11,1,equip_11,icon_equip_11\n12,2,equip_12,icon_equip_12\n");
        tables.template Set<Table_Enchant>(enchants);
        tables.template Set<Table_Item>("id,item_type,item_name,item_explain,value1,value2\n"
                                        "200,7,s,s,1,10\n201,7,s,s,2,20\n202,7,s,s,30,30\n");
        tables.template Set<Table_Advancement>("advancement_id,max_level,open_ability\n0,30,0\n1,40,1\n2,50,2\n");
        tables.Load();
        player = LoggedIn();
        this->user->User = player;
        player->SetEnchantIds({4, 3, 1});
    }

    static Network::HeroInfo Equipped(Network::HeroInfo hero, int level0, int level1, int enchant)
    {
        hero.equips.resize(2);
        hero.equips[0].level = level0;
        hero.equips[1].level = level1;
        hero.equips[0].prefix = enchant;
        return hero;
    }
};

using EquipmentTest = EquipmentTestOf<ui_testing::UIFrameworkTest>;

} // namespace heroine_testing
