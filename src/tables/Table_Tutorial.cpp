/*
 * Reads one tutorial step by column name; DataID takes the step's own `id`, not the `tutorial_id`
 * that several rows may share.
 */
#include "tables/Table_Tutorial.h"

#include "tables/TableRowReader.h"

Table_Tutorial::Table_Tutorial(TableRowReader& cells)
    : id(cells.Int("id")), tutorial_type(cells.Int("tutorial_type")), tutorial_id(cells.Int("tutorial_id")),
      guide_type(cells.Int("guide_type")), guide_stringkey(cells.String("guide_stringkey")),
      guide_ui(cells.String("guide_ui")), start_event_key(cells.String("start_event_key")),
      touch_event_key(cells.String("touch_event_key")), story(cells.String("story"))
{
    DataID = id;
}
