/*
 * Reads a guild request from four integer cells and makes `id` its lookup key.
 */
#include "tables/Table_Guild_request_info.h"

#include "tables/TableRowReader.h"

Table_Guild_request_info::Table_Guild_request_info(TableRowReader& cells)
    : id(cells.Int("id")), open_guild_lv(cells.Int("open_guild_lv")), stage_id(cells.Int("stage_id")),
      cost_guild_coin(cells.Int("cost_guild_coin"))
{
    DataID = id;
}
