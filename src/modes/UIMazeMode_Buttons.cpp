#include "modes/UIMazeMode_Buttons.h"

#include <string>
#include <vector>

#include "core/Type_GameEvent.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "modes/UIMazeMode.h"
#include "team/UITeamTap.h"

namespace
{

using ID = MessageID;
using kit::SetText;
using kit::Show;

} // namespace

// The start -----------------------------------------------------------------------------------

// The blur ------------------------------------------------------------------------------------
