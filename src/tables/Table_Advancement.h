#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Awakening steps: one row per step (readers scan by `advancement_id`). No key column: every row has DataID
/// 0.
class Table_Advancement : public Table_Base
{
public:
    static constexpr const char* FileName = "Advancement";

    int32_t advancement_id = 0;    // awakening step
    int32_t max_level = 0;         // maximum heroine level at this step
    int32_t equip_enhancement = 0; // maximum equipment enhancement at this step
    int32_t open_ability = 0;      // ability opened at this step, a `Type_OpenAbility_Awake` value
    int32_t tooltip_id = 0;        // tooltip id

    explicit Table_Advancement(TableRowReader& cells);
};
