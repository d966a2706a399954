#pragma once
// The progress of the event missions.

#include <cstdint>
#include <memory>
#include <vector>

class Table_Achievement_terms;

/// The progress of the event missions (Response_EventMission_Infos, Event_EventMission_Infos).
/// Travels as a std::shared_ptr<Msg_EventMissionInfo>.
struct Msg_EventMissionInfo
{
    /// One mission: its place, its row, its progress value and whether it is complete.
    struct MissionInfo
    {
        int32_t Index = 0;
        std::shared_ptr<const Table_Achievement_terms> TableData;
        int32_t Value = 0;
        bool Complete = false;
    };

    std::vector<MissionInfo> ProgressMissions;
};
