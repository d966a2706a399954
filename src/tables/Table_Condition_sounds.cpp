/*
 * Reads the sound settings of one condition, with the condition key and resource as text.
 */
#include "tables/Table_Condition_sounds.h"

#include "tables/TableRowReader.h"

// The integer columns go through `IntNotEmpty`, while the two text columns use the ordinary
// `String`.
Table_Condition_sounds::Table_Condition_sounds(TableRowReader& cells)
    : condition_key(cells.String("condition_key")), type(cells.IntNotEmpty("type")),
      random(cells.IntNotEmpty("random")), file_overlap(cells.IntNotEmpty("file_overlap")),
      play_event(cells.IntNotEmpty("play_event")), play_delay(cells.IntNotEmpty("play_delay")),
      volume(cells.IntNotEmpty("volume")), pitch(cells.IntNotEmpty("pitch")),
      resource(cells.String("resource"))
{
}
