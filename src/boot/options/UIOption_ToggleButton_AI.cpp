#include "boot/options/UIOption_ToggleButton_AI.h"

#include <string>

#include "boot/download/ContentList.h"
#include "core/Data_Asset.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Single-valued switches ------------------------------------------------------------------------

bool UIOption_ToggleButton_AI::Write(Data_Option& record)
{
    record.AI = AI;
    return true;
}
