/*
 * Binds the shared season warning to the maze's messages and text key, and reads the minutes from
 * the maze's date record.
 */
#include "battle/view/panels/UIBattleMazeSeasonTimeInfo.h"

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using kit::Show;

UIBattleMazeSeasonTimeInfo::UIBattleMazeSeasonTimeInfo()
    : UIBattleSeasonTimeInfo(ID::Response_MazeSeason_DateInfo, ID::Event_MazeSeason_UpdateRemainingMin,
                             "maze_ui_season_end")
{
}

void UIBattleMazeSeasonTimeInfo::AwakeImpl()
{
    UIBattleSeasonTimeInfo::AwakeImpl();
    // Stays hidden until UpdateMin receives minutes within its limit.
    Show(Window, false);
}

std::optional<int32_t> UIBattleMazeSeasonTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_MazeSeasonDateInfo>(data);
}
