/*
 * Supplies what is particular to the maze to ModeSeasonChecker: the season rule, the message IDs,
 * a text key, the type of the date answer and the clean-up before leaving.
 */
#include "modes/MazeSeasonChecker.h"

#include <utility>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/Time.h"
#include "model/Data_TowerSeasonInfo.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserCheckDaily.h"
#include "modes/ModeSeasonChecker.h"

// The IDs carry no labels, so their order is what tells a request from its response.
MazeSeasonChecker::MazeSeasonChecker()
    : ModeSeasonChecker(MazeRule,
                        {MessageID::Call_MazeSeason_EnableAutoMaintenanceCheck, MessageID::Request_MazeSeason_DateInfo,
                         MessageID::Response_MazeSeason_DateInfo, MessageID::Request_MazeSeason_RemainingMinute,
                         MessageID::Response_MazeSeason_RemainingMinute, MessageID::Request_MazeSeason_CheckMaintenance,
                         MessageID::Response_MazeSeason_CheckMaintenance, MessageID::Event_MazeSeason_UpdateRemainingMin},
                        "maze_repairing")
{
}

engine::Payload MazeSeasonChecker::DateAnswer() const
{
    return engine::Payload(FillDateAnswer<Msg_MazeSeasonDateInfo>());
}

void MazeSeasonChecker::BeforeLeave()
{
    // The store is a shared singleton, so entries left under these keys would remain readable
    // after the screen is gone.
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_Phase);
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_MonsterInfo);
}
