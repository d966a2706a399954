/*
 * Supplies the shared season clock with the raid's message ids, its dates and the remaining
 * minutes. UpdateSeasonDate decides whether the held dates still stand, and the getters and
 * DateAnswer then read them from `_seasonInfo`. They do not refresh it themselves, so the dates
 * must have been updated before they are asked.
 */
#include "guild/GuildRaidSeasonChecker.h"

#include <memory>

#include "core/Msg_GuildRaidDateInfo.h"
#include "engine/Time.h"
#include "net/Packet_UserCheckDaily.h"

GuildRaidSeasonChecker::GuildRaidSeasonChecker()
    : SeasonChecker(
          {MessageID::Call_GuildRaid_EnableAutoMaintenanceCheck, MessageID::Request_GuildRaid_DateInfo,
           MessageID::Response_GuildRaid_DateInfo, MessageID::Request_GuildRaid_RemainingMinute,
           MessageID::Response_GuildRaid_RemainingMinute, MessageID::Request_GuildRaid_CheckMaintenance,
           MessageID::Response_GuildRaid_CheckMaintenance, MessageID::Event_GuildRaid_UpdateRemainingMin},
          "guildraid_repairing", TickSeconds)
{
}

bool GuildRaidSeasonChecker::IsMaintenance() const
{
    // On a copy: the held dates change only in UpdateSeasonDate, which re-syncs when they do.
    Data_GuildRaidSeasonInfo dates = _seasonInfo;
    return dates.IsMaintenance();
}

int32_t GuildRaidSeasonChecker::GetSeasonReminingMinute() const
{
    return _seasonInfo.SeasonReminingMinute();
}

int32_t GuildRaidSeasonChecker::GetNewSeasonReminingMinute() const
{
    return _seasonInfo.NewSeasonReminingMinute();
}

void GuildRaidSeasonChecker::UpdateSeasonDate()
{
    const auto now = engine::Time::LocalNow();
    // Copied before UpdateDate overwrites it: the re-sync test below needs the end that has
    // passed, not the new one.
    const auto passedBreakEnd = _seasonInfo.SeasonMaintenanceEndDate;
    if (_init && passedBreakEnd >= now)
    {
        ShowMaintenance();
        return;
    }
    const bool first = !_init;
    _init = true;
    _seasonInfo.UpdateDate();
    ShowMaintenance();
    // The re-sync goes out when the break's end it was last sent before has passed.
    if (!first && _resyncedAt >= passedBreakEnd)
        return;
    // With a break ending June 12 and a last sync on June 9, a request on June 13 sends the packet
    // and stores June 13; a later request that still finds June 12 sends nothing.
    _resyncedAt = now;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::make_shared<Network::Packet_UserCheckDaily>()));
}

engine::Payload GuildRaidSeasonChecker::DateAnswer() const
{
    return engine::Payload(SeasonChecker::FillDateAnswer<Msg_GuildRaidDateInfo>(
        _seasonInfo.SeasonStartDate, _seasonInfo.SeasonEndDate, _seasonInfo.SeasonMaintenanceEndDate));
}
