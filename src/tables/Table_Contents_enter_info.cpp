#include "tables/Table_Contents_enter_info.h"

#include <string>

#include "engine/Log.h"
#include "tables/TableRowReader.h"

Table_Contents_enter_info::Table_Contents_enter_info(TableRowReader& cells)
    : id(cells.Int("id")), tooltip_id(cells.Int("tooltip_id")),
      enter_tutorial_id(cells.Int("enter_tutorial_id")), next_tutorial_id(cells.Int("next_tutorial_id")),
      open_string(cells.String("open_string"))
{
    DataID = id;
    // The completed-tutorial list stores a first entry as the id + 100, below the first-play
    // marks (1000 and up).
    if (id < 0 || id >= 900)
        engine::Log::Error("Contents_enter_info: id " + std::to_string(id) +
                           " lies outside 0..899 and would be read as another kind of completed tutorial");
}
