/*
 * Loads one monster row with its base stats, growth, image keys and skill ids, then makes the id
 * its DataID. Nothing is scaled or combined here: a size of 15000 stays as it is and means 1.5,
 * and growth per level stays apart from the base stats.
 */
#include "tables/Table_Enemy.h"

#include "tables/TableRowReader.h"

// sd_touch_area_size is read as text because one cell holds two decimals joined by '#'.
Table_Enemy::Table_Enemy(TableRowReader& cells)
    : id(cells.Int("id")), name(cells.String("name")), monster_type(cells.Int("monster_type")),
      grade(cells.Int("grade")), size(cells.Int("size")), cd_fx_size(cells.Int("cd_fx_size")),
      sd_touch_area_size(cells.String("sd_touch_area_size")), stage_enemy_size(cells.Int("stage_enemy_size")),
      attack(cells.Int("attack")), defence(cells.Int("defence")), magic_defence(cells.Int("magic_defence")),
      hp(cells.Int("hp")), critical(cells.Int("critical")), critical_value(cells.Int("critical_value")),
      critical_defence(cells.Int("critical_defence")), dodge(cells.Int("dodge")), hit(cells.Int("hit")),
      balance(cells.Int("balance")), attack_up(cells.Int("attack_up")), defence_up(cells.Int("defence_up")),
      magic_defence_up(cells.Int("magic_defence_up")), hp_up(cells.Int("hp_up")),
      image_key(cells.String("image_key")), image_id(cells.String("image_id")),
      else_sd_key(cells.String("else_sd_key")), else_sd_key_2(cells.String("else_sd_key_2")),
      skill_id(cells.Int("skill_id")), skill2_id(cells.Int("skill2_id")),
      special_skill_id(cells.Int("special_skill_id"))
{
    DataID = id;
}
