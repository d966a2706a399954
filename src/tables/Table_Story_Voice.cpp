/*
 * Loads one row of voice clip names, all kept as text beside the integer id, which also becomes
 * `DataID`.
 */
#include "tables/Table_Story_Voice.h"

#include "tables/TableRowReader.h"

// The 38 fields fall into blocks: id and name, seven emotions with two variants each, eight skill
// clips, then the seven emotions again with the d_ prefix. Counting from 0, a d_ field sits 22
// places after its plain twin, as with `sad_1` at 10 and `d_sad_1` at 32. Skills 1 and 2 have
// three clips but skill 3 has two, so code that walks the clips cannot assume three per skill.
Table_Story_Voice::Table_Story_Voice(TableRowReader& cells)
    : id(cells.Int("id")), char_name(cells.String("char_name")), common_1(cells.String("common_1")),
      common_2(cells.String("common_2")), laugh_1(cells.String("laugh_1")), laugh_2(cells.String("laugh_2")),
      angry_1(cells.String("angry_1")), angry_2(cells.String("angry_2")),
      surprise_1(cells.String("surprise_1")), surprise_2(cells.String("surprise_2")),
      sad_1(cells.String("sad_1")), sad_2(cells.String("sad_2")), opposition_1(cells.String("opposition_1")),
      opposition_2(cells.String("opposition_2")), greet_1(cells.String("greet_1")),
      greet_2(cells.String("greet_2")), skill_1_1(cells.String("skill_1_1")),
      skill_1_2(cells.String("skill_1_2")), skill_1_3(cells.String("skill_1_3")),
      skill_2_1(cells.String("skill_2_1")), skill_2_2(cells.String("skill_2_2")),
      skill_2_3(cells.String("skill_2_3")), skill_3_1(cells.String("skill_3_1")),
      skill_3_2(cells.String("skill_3_2")), d_common_1(cells.String("d_common_1")),
      d_common_2(cells.String("d_common_2")), d_laugh_1(cells.String("d_laugh_1")),
      d_laugh_2(cells.String("d_laugh_2")), d_angry_1(cells.String("d_angry_1")),
      d_angry_2(cells.String("d_angry_2")), d_surprise_1(cells.String("d_surprise_1")),
      d_surprise_2(cells.String("d_surprise_2")), d_sad_1(cells.String("d_sad_1")),
      d_sad_2(cells.String("d_sad_2")), d_opposition_1(cells.String("d_opposition_1")),
      d_opposition_2(cells.String("d_opposition_2")), d_greet_1(cells.String("d_greet_1")),
      d_greet_2(cells.String("d_greet_2"))
{
    // The row is keyed by number; `char_name` is plain data and is not checked for duplicates
    // here.
    DataID = id;
}
