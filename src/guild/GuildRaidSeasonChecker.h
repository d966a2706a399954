#pragma once
// The guild raid's season clock.

#include <cstdint>

#include "model/Data_GuildRaidSeasonInfo.h"
#include "modes/SeasonChecker.h"

/// The guild raid's season clock (the shared clock's requests, focus check and closing
/// dialog "guildraid_repairing"), ticking every 10 real seconds. Its dates come from the raid
/// season table; they are computed at the first request or model broadcast and again once the
/// next season's start has passed, each time followed by the daily re-sync so that the new
/// season's server state reaches the player model. The guild window holds one for the raid
/// screens pushed over it, and a raid stage's battle scene adds one with its automatic check
/// on.
class GuildRaidSeasonChecker : public SeasonChecker
{
public:
    static constexpr float TickSeconds = 10.0f;

    GuildRaidSeasonChecker();

    /// Recomputes the dates first; true while now lies outside the season in force, and when
    /// no season row is usable.
    bool IsMaintenance() const override;
    int32_t GetSeasonReminingMinute() const override;
    int32_t GetNewSeasonReminingMinute() const override;
    void UpdateSeasonDate() override;

    const Data_GuildRaidSeasonInfo& Season() const { return _seasonInfo; }

protected:
    engine::Payload DateAnswer() const override;

private:
    Data_GuildRaidSeasonInfo _seasonInfo;
    bool _init = false;
    // When the last daily re-sync went out. With no next season the break's end is the
    // running season's end and stays in the past once it has passed, so every request would
    // recompute: the re-sync goes out only when a break's end has passed since the last one.
    Data_GuildRaidSeasonInfo::DateTime _resyncedAt{};
};
