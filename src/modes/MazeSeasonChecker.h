#pragma once

#include "modes/ModeSeasonChecker.h"

/// The maze's clock: seasons end on Sunday 23:00 server time, an hour's break follows; the
/// dialog's close first drops the maze battle's revival hand-over.
class MazeSeasonChecker : public ModeSeasonChecker
{
public:
    static constexpr Data_WeeklySeasonInfo::Rule MazeRule{GameDefine::Maze_SeasonEndDay, GameDefine::Maze_SeasonEndHour,
                                                          0, GameDefine::Maze_SeasonMaintenanceHour * 60};
    MazeSeasonChecker();

protected:
    engine::Payload DateAnswer() const override;
    void BeforeLeave() override;
};
