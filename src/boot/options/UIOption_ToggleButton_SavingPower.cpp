/*
 * Stores Saving in the record; the true result makes the base hand it back.
 */
#include "boot/options/UIOption_ToggleButton_SavingPower.h"

bool UIOption_ToggleButton_SavingPower::Write(Data_Option& record)
{
    record.SavingPower = Saving;
    return true;
}
