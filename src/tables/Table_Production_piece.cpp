/*
 * Reads one heroine's production time; valkyri_id is not copied to DataID.
 */
#include "tables/Table_Production_piece.h"

#include "tables/TableRowReader.h"

Table_Production_piece::Table_Production_piece(TableRowReader& cells)
    : valkyri_id(cells.Int("valkyri_id")), time(cells.Int("time"))
{
}
