#include "boot/options/UIOption_ToggleButton_SavingPower.h"

#include <string>

#include "boot/download/ContentList.h"
#include "core/Data_Asset.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

bool UIOption_ToggleButton_SavingPower::Write(Data_Option& record)
{
    record.SavingPower = Saving;
    return true;
}
