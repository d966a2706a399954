/*
 * Fills one story row by reading its cells by column name and publishes the key as the inherited
 * DataID.
 */
#include "tables/Table_Story_low.h"

#include "tables/TableRowReader.h"

Table_Story_low::Table_Story_low(TableRowReader& cells)
    : id(cells.Int("id")), story_type(cells.Int("story_type")), title_name(cells.String("title_name")),
      image(cells.String("image")), story_file_name(cells.String("story_file_name")),
      stage_story_id(cells.Int("stage_story_id")), story_file_name_2(cells.String("story_file_name_2")),
      reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count"))
{
    // Kept equal to `id`, as both stand for the same key.
    DataID = id;
}
