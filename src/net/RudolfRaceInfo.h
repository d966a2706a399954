#pragma once
// Race event records: racers, a race, its result and a bet.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_RudolfInfo(X) \
    X(int32_t, id, 0) \
    X(int32_t, high, 0) \
    X(int32_t, low, 0)

#define GC_MEMBERS_RudolfRaceInfo(X) \
    X(int32_t, race_nid, 0) \
    X(std::vector<RudolfInfo>, rudolfs, {})

#define GC_MEMBERS_RudolfRaceResultInfo(X) \
    X(int32_t, race_nid, 0) \
    X(std::vector<RudolfInfo>, rudolfs, {}) \
    X(int32_t, rudolf_id, 0) \
    X(int32_t, multiple, 0)

#define GC_MEMBERS_RudolfRaceBettingInfo(X) \
    X(int32_t, race_id, 0) \
    X(int32_t, rudolf_id, 0) \
    X(int32_t, cash, 0)
// clang-format on

/// One racer.
struct RudolfInfo
{
    GC_RECORD(RudolfInfo, GC_MEMBERS_RudolfInfo);
};

/// A race and its racers.
struct RudolfRaceInfo
{
    GC_RECORD(RudolfRaceInfo, GC_MEMBERS_RudolfRaceInfo);
};

/// A finished race: its racers, the racer bet on and the payout multiple.
struct RudolfRaceResultInfo
{
    GC_RECORD(RudolfRaceResultInfo, GC_MEMBERS_RudolfRaceResultInfo);
};

/// One bet on a race.
struct RudolfRaceBettingInfo
{
    GC_RECORD(RudolfRaceBettingInfo, GC_MEMBERS_RudolfRaceBettingInfo);
    GC_RECORD_COUNTS("cash");
};

} // namespace Network
