/*
 * Loads one opening rule per row and answers whether that rule is met. The constructor stores the
 * limit as a raw type and value, and IsOpenFor interprets the pair only when asked, so an unknown
 * limit type still loads.
 */
#include "tables/Table_Contents_open_info.h"

#include <string>

#include "core/Type_Contents.h"
#include "engine/Log.h"
#include "tables/TableRowReader.h"

Table_Contents_open_info::Table_Contents_open_info(TableRowReader& cells)
    : id(cells.Int("id")), name(cells.String("name")), priority(cells.Int("priority")),
      limit_type(cells.Int("limit_type")), limit_value(cells.Int("limit_value")),
      limit_string(cells.String("limit_string")), open_string(cells.String("open_string")),
      result_navigation(cells.Int("result_navigation")), tooltip_id(cells.Int("tooltip_id")),
      enter_tutorial_id(cells.Int("enter_tutorial_id")), sub_tutorial_id(cells.Int("sub_tutorial_id"))
{
    // The range check below only logs: a row with id 100 is reported but keeps its key.
    DataID = id;
    // The completed-tutorial list stores an opening under the row id itself, beside the
    // first-entry ids (100 and up) and the first-play marks (1000 and up).
    if (id < 0 || id >= 100)
        engine::Log::Error("Contents_open_info: id " + std::to_string(id) +
                           " lies outside 0..99 and would be read as another kind of completed tutorial");
}

bool Table_Contents_open_info::IsOpenFor(int32_t level, const std::function<bool(int32_t stageId)>& stageCleared) const
{
    switch (static_cast<Type_ContentOpenLimit>(limit_type))
    {
    // Inclusive: with limit_value 10, level 9 is closed and level 10 is open.
    case Type_ContentOpenLimit::Account: return level >= limit_value;
    // The callback runs only for this limit type, so an empty one throws std::bad_function_call
    // here and nowhere else.
    case Type_ContentOpenLimit::Stage: return stageCleared(limit_value);
    default: return false;
    }
}
