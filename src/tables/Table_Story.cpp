/*
 * Loads one story chapter row and uses the chapter id as `DataID`.
 */
#include "tables/Table_Story.h"

#include "tables/TableRowReader.h"

// The episode list is kept as raw text: "11#12#13" is neither split nor matched against the
// episode table here.
Table_Story::Table_Story(TableRowReader& cells)
    : id(cells.Int("id")), chapter_name(cells.String("chapter_name")), title_name(cells.String("title_name")),
      image(cells.String("image")), story_type(cells.Int("story_type")),
      story_condition(cells.Int("story_condition")), story_low_num(cells.String("story_low_num")),
      low_condition(cells.String("low_condition"))
{
    DataID = id;
}
