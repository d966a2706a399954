/*
 * Stores the switch's Skip in the record and always reports a write.
 */
#include "boot/options/UIOption_ToggleButton_ProduceSkip.h"

bool UIOption_ToggleButton_ProduceSkip::Write(Data_Option& record)
{
    record.ProduceSkip = Skip;
    return true;
}
