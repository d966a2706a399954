#pragma once
// Content records of the running events: season pass, bingo coins, race and event stage.
// `from` and `until` are date texts; an event runs from `from` to `until`.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_VeltraPassContentInfo_Contents(X) \
    X(int32_t, id, 0) \
    X(std::shared_ptr<RewardInfo>, reward, New<RewardInfo>()) \
    X(std::shared_ptr<RewardInfo>, preward, New<RewardInfo>())

#define GC_MEMBERS_VeltraPassContentInfo(X) \
    X(std::string, from, "") \
    X(std::string, until, "") \
    X(std::string, subject, "") \
    X(std::vector<Contents>, contents, {})

#define GC_MEMBERS_BingoCoinContentInfo(X) \
    X(std::string, from, "") \
    X(std::string, until, "") \
    X(int32_t, stage_normal, 0) \
    X(int32_t, stage_astron_dungeon, 0) \
    X(int32_t, stage_bounty, 0) \
    X(int32_t, world_search, 0)

#define GC_MEMBERS_RudolfRaceContentInfo(X) \
    X(std::string, from, "") \
    X(std::string, until, "") \
    X(std::vector<RewardInfo>, rewards1, {}) \
    X(std::vector<RewardInfo>, rewards2, {}) \
    X(std::vector<RewardInfo>, rewards3, {}) \
    X(std::vector<RewardInfo>, rewards4, {})

#define GC_MEMBERS_EventStageContentInfo(X) \
    X(std::string, from, "") \
    X(std::string, until, "") \
    X(int32_t, limit_count, 0)
// clang-format on

/// The season pass: its period, name and steps; no steps means no season runs.
struct VeltraPassContentInfo
{
    /// One pass step: `id` is also the pass points at which it is reached; a free and a
    /// premium reward.
    struct Contents
    {
        GC_RECORD(Contents, GC_MEMBERS_VeltraPassContentInfo_Contents);
    };

    GC_RECORD(VeltraPassContentInfo, GC_MEMBERS_VeltraPassContentInfo);
};

/// The bingo coin event's period.
struct BingoCoinContentInfo
{
    GC_RECORD(BingoCoinContentInfo, GC_MEMBERS_BingoCoinContentInfo);
};

/// The race event's period and its four reward lists.
struct RudolfRaceContentInfo
{
    GC_RECORD(RudolfRaceContentInfo, GC_MEMBERS_RudolfRaceContentInfo);
};

/// The event stage's period and play limit.
struct EventStageContentInfo
{
    GC_RECORD(EventStageContentInfo, GC_MEMBERS_EventStageContentInfo);
};

} // namespace Network
