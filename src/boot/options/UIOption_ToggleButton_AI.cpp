/*
 * Stores the switch's `AI` value in the record and always reports a write.
 */
#include "boot/options/UIOption_ToggleButton_AI.h"

// Single-valued switches ------------------------------------------------------------------------

bool UIOption_ToggleButton_AI::Write(Data_Option& record)
{
    record.AI = AI;
    return true;
}
