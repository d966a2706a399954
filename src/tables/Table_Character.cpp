/*
 * Builds one heroine row from the table: integer columns for her faction, grade, skills and
 * equipment, text columns for images and profile. The links to stats, skills and equipment are
 * stored as plain ids and are not resolved here.
 */
#include "tables/Table_Character.h"

#include "tables/TableRowReader.h"

// Age, height and weight are read as text, so they can be displayed but not used as numbers.
Table_Character::Table_Character(TableRowReader& cells)
    : id(cells.Int("id")), affiliation(cells.Int("affiliation")), grade(cells.Int("grade")),
      stat_id(cells.Int("stat_id")), skill_id(cells.Int("skill_id")), skill2_id(cells.Int("skill2_id")),
      special_skill_id(cells.Int("special_skill_id")), passive_id(cells.Int("passive_id")),
      leader_skill_id(cells.Int("leader_skill_id")), item1_eqip(cells.Int("item1_eqip")),
      item2_eqip(cells.Int("item2_eqip")), image_key(cells.String("image_key")),
      image_id(cells.String("image_id")), else_sd_key(cells.String("else_sd_key")),
      else_sd_key_2(cells.String("else_sd_key_2")), name(cells.String("name")), age(cells.String("age")),
      height(cells.String("height")), weight(cells.String("weight")), brithday(cells.String("brithday")),
      blood_groups(cells.String("blood_groups")), character_story(cells.String("character_story")),
      like1(cells.String("like1")), like2(cells.String("like2")), dislike1(cells.String("dislike1")),
      dislike2(cells.String("dislike2")), star(cells.String("star")),
      firstget_string(cells.String("firstget_string")), cv(cells.String("cv")),
      navigation_get_token(cells.String("navigation_get_token")),
      navigation_get_piece(cells.String("navigation_get_piece"))
{
    // Keyed by heroine id, not by `stat_id`.
    DataID = id;
}
