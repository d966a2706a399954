/*
 * Fits the shared season clock of ModeSeasonChecker to the tower by handing it the tower's date
 * rule and message IDs and by building date answers in the tower's own message type.
 */
#include "modes/TowerSeasonChecker.h"

#include <utility>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/Time.h"
#include "model/Data_TowerSeasonInfo.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserCheckDaily.h"
#include "modes/ModeSeasonChecker.h"

// The IDs are matched by position, so their order must follow the base class.
TowerSeasonChecker::TowerSeasonChecker()
    : ModeSeasonChecker(Data_TowerSeasonInfo::TowerRule,
                        {MessageID::Call_TowerSeason_EnableAutoMaintenanceCheck,
                         MessageID::Request_TowerSeason_DateInfo, MessageID::Response_TowerSeason_DateInfo,
                         MessageID::Request_TowerSeason_RemainingMinute,
                         MessageID::Response_TowerSeason_RemainingMinute,
                         MessageID::Request_TowerSeason_CheckMaintenance,
                         MessageID::Response_TowerSeason_CheckMaintenance,
                         MessageID::Event_TowerSeason_UpdateRemainingMin},
                        "areaoftower_repairing")
{
}

// Receivers read the payload as Msg_TowerSeasonDateInfo, so the type filled here must stay that
// one.
engine::Payload TowerSeasonChecker::DateAnswer() const
{
    return engine::Payload(FillDateAnswer<Msg_TowerSeasonDateInfo>());
}
