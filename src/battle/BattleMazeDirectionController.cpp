/*
 * Answers the first run-in with the message on which the run's buffs are applied.
 */
#include "battle/BattleMazeDirectionController.h"

using ID = MessageID;

void BattleMazeDirectionController::TeamAppearance()
{
    SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
}
