/*
 * Holds one season record and answers the clock's questions from it. UpdateSeasonDate fills the
 * record, and the getters read whatever it last computed, so their minutes go out of date until it
 * runs again.
 */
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
    // Before the first computation there are no dates to judge, so the mode counts as open.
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
    // Until the stored break is over the dates stand; an end equal to the present moment still
    // counts as running.
    if (_init && _season.SeasonMaintenanceEndDate >= engine::Time::LocalNow())
    {
        ShowMaintenance();
        return;
    }
    // Read before _init is set below, because only the first computation may skip the re-sync.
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

// The tower --------------------------------------------------------------------------------
