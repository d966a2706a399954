#include "modes/ModeSeasonChecker.h"

#include <utility>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/Time.h"
#include "model/Data_TowerSeasonInfo.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserCheckDaily.h"

ModeSeasonChecker::ModeSeasonChecker(Data_WeeklySeasonInfo::Rule rule, Messages messages, std::string dialogKey)
    : SeasonChecker(messages, std::move(dialogKey)), _rule(rule)
{
}

bool ModeSeasonChecker::IsMaintenance() const
{
    return _init && _season.IsMaintenance();
}

int32_t ModeSeasonChecker::GetSeasonReminingMinute() const
{
    return _season.SeasonReminingMinute();
}

int32_t ModeSeasonChecker::GetNewSeasonReminingMinute() const
{
    return _season.NewSeasonReminingMinute();
}

void ModeSeasonChecker::UpdateSeasonDate()
{
    if (_init && _season.SeasonMaintenanceEndDate >= engine::Time::LocalNow())
    {
        ShowMaintenance();
        return;
    }
    const bool first = !_init;
    _season.UpdateDate(_rule);
    _init = true;
    ShowMaintenance();
    if (first && !ResyncOnFirstDates)
        return;
    // The daily re-sync; its reply is the same however often it is asked.
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_UserCheckDaily>()));
}

// The maze ---------------------------------------------------------------------------------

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
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_Phase);
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_MonsterInfo);
}

// The tower --------------------------------------------------------------------------------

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

engine::Payload TowerSeasonChecker::DateAnswer() const
{
    return engine::Payload(FillDateAnswer<Msg_TowerSeasonDateInfo>());
}
