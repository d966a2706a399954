/*
 * Loads one gacha row by column name and keys it by id. Nothing is interpreted here: open_tim and
 * close_time stay text, and chain_cost_value comes from its own cell instead of being computed
 * from cost_value.
 */
#include "tables/Table_Gacha_basic.h"

#include "tables/TableRowReader.h"

// The string "open_tim" is the column name, so renaming the member must leave it alone.
Table_Gacha_basic::Table_Gacha_basic(TableRowReader& cells)
    : id(cells.Int("id")), gacha_name(cells.String("gacha_name")), open_option(cells.Int("open_option")),
      free_value(cells.Int("free_value")), gacha_limit_num(cells.Int("gacha_limit_num")),
      gacha_type(cells.Int("gacha_type")), limit_account_lv(cells.Int("limit_account_lv")),
      condition_account_lv(cells.Int("condition_account_lv")), open_tim(cells.String("open_tim")),
      close_time(cells.String("close_time")), order_num(cells.Int("order_num")),
      gacha_image(cells.String("gacha_image")), ticket_id(cells.Int("ticket_id")),
      cost_type(cells.Int("cost_type")), cost_value(cells.Int("cost_value")),
      chain_cost_value(cells.Int("chain_cost_value")), chain_ticket_id(cells.Int("chain_ticket_id")),
      gacha_date_string_key(cells.String("gacha_date_string_key"))
{
    DataID = id;
}
