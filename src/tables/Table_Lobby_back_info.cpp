/*
 * Reads two integers and three texts; DataID is not set, whatever `index` holds.
 */
#include "tables/Table_Lobby_back_info.h"

#include "tables/TableRowReader.h"

Table_Lobby_back_info::Table_Lobby_back_info(TableRowReader& cells)
    : index(cells.Int("index")), type(cells.Int("type")), name(cells.String("name")),
      thumbnail(cells.String("thumbnail")), resource(cells.String("resource"))
{
}
