/*
 * Binds the stage-bound warning to the tower: the constructor hands up the message ids, text key
 * and stage type, and the override reads the minutes from the tower's date record when the base
 * handles a response.
 */
#include "battle/view/panels/UIBattleTowerSeasonTimeInfo.h"

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "model/Data_Stage.h"

using ID = MessageID;

UIBattleTowerSeasonTimeInfo::UIBattleTowerSeasonTimeInfo()
    : UIBattleStageSeasonTimeInfo(ID::Response_TowerSeason_DateInfo, ID::Event_TowerSeason_UpdateRemainingMin,
                                  ID::Request_TowerSeason_DateInfo, "areaoftower_ui_season_end",
                                  static_cast<int32_t>(Type_Stage::Tower))
{
}

std::optional<int32_t> UIBattleTowerSeasonTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_TowerSeasonDateInfo>(data);
}
