#pragma once
// The event mission summary the tracker hands to the mission panel and the red-dot check.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "tables/Table_Achievement_terms.h"

/// One entry per mission chain, in the order the chains were made.
class Msg_EventMissionInfo : public engine::PayloadObject
{
public:
    /// The step of a chain to show now.
    struct MissionInfo
    {
        /// The chain's position, from 0.
        int32_t Index = 0;
        /// The step shown: the first one not yet taken, or the last one when every step is.
        std::shared_ptr<const Table_Achievement_terms> TableData;
        /// Progress of that step, never above its target.
        int32_t Value = 0;
        /// Every step of the chain has its reward taken.
        bool Complete = false;
    };

    std::vector<MissionInfo> ProgressMissions;
};
