/*
 * Builds one heroine skin from a table row and keys it by the skin's own id.
 */
#include "tables/Table_Character_skin.h"

#include "tables/TableRowReader.h"

Table_Character_skin::Table_Character_skin(TableRowReader& cells)
    : id(cells.Int("id")), charactor_id(cells.Int("charactor_id")), skin_name(cells.String("skin_name")),
      image_key(cells.String("image_key")), icon_name(cells.String("icon_name")),
      reward_effect_name(cells.String("reward_effect_name")), iimit_string(cells.String("iimit_string")),
      navigation_get(cells.String("navigation_get")), skin_explain(cells.String("skin_explain"))
{
    // `charactor_id` is not the key, so finding a heroine's skins means comparing that column.
    DataID = id;
}
