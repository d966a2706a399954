/*
 * Stores the switch's `Language` in the record and always reports a write.
 */
#include "boot/options/UIOption_ToggleButton_Language.h"

bool UIOption_ToggleButton_Language::Write(Data_Option& record)
{
    record.Language = Language;
    return true;
}
