/*
 * Reads one lobby music track from a table row, mixing text columns with integers.
 */
#include "tables/Table_Background_music_info.h"

#include "tables/TableRowReader.h"

// `index` is not copied to `DataID`, so a track is found by comparing `index` itself.
Table_Background_music_info::Table_Background_music_info(TableRowReader& cells)
    : index(cells.Int("index")), name(cells.String("name")), explain(cells.String("explain")),
      thumbnail(cells.String("thumbnail")), resource(cells.String("resource")),
      reward_effect_name(cells.String("reward_effect_name")), icon_name(cells.String("icon_name")),
      iimit_string(cells.String("iimit_string")), navigation_get(cells.Int("navigation_get")),
      limited(cells.Int("limited"))
{
}
