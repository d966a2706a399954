#pragma once
// The maze battle's staging.

#include "battle/BattleStageDirectionController.h"

/// The maze's staging: the run-in of every phase as the stage's, whose first run-in posts only
/// the team's appearance (no leader skill and no megaphone: the maze team's leader skills are
/// not run there), and whose defeat sends Event_Battle_Maze_GameResult_Failure so that the
/// maze scene can offer its revival potion.
class BattleMazeDirectionController : public BattleStageDirectionController
{
public:
    BattleMazeDirectionController()
    {
        StageType = Type_Stage::Maze;
        FailureResult = MessageID::Event_Battle_Maze_GameResult_Failure;
    }

protected:
    void TeamAppearance() override;
};
