#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <functional>
#include <string>

class TableRowReader;

/// Opening rules of the game's contents. Key: `id`.
class Table_Contents_open_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Contents_open_info";

    int32_t id = 0;                // content id (key)
    std::string name;              // text key of the name
    int32_t priority = 0;          // priority
    int32_t limit_type = 0;        // kind of limit, a `Type_ContentOpenLimit` value (account level or stage)
    int32_t limit_value = 0;       // limit value
    std::string limit_string;      // text key of the limit
    std::string open_string;       // text key shown when it opens
    int32_t result_navigation = 0; // navigation target after opening (`Type_Navigation`)
    int32_t tooltip_id = 0;        // tooltip id
    int32_t enter_tutorial_id = 0; // tutorial at first entry
    int32_t sub_tutorial_id = 0;   // further tutorial

    explicit Table_Contents_open_info(TableRowReader& cells);

    /// Whether the content is open for an account of `level` whose cleared stages
    /// `stageCleared` tells: by level from `limit_value` on, or once the stage `limit_value` is
    /// cleared; any other limit type keeps it closed. The client's locks and the stand-in's
    /// refusals both ask this.
    bool IsOpenFor(int32_t level, const std::function<bool(int32_t stageId)>& stageCleared) const;
};
