#pragma once
// What the sweep button hands to the count popup and the popup to the run screen.

#include <cstdint>
#include <memory>
#include <optional>

#include "net/Packet_GameEvents.h"

class Data_Character_Valkyrie;
class Msg_BattleStageReady;

/// What the sweep button hands to the count popup and the popup to the run screen.
class ClearTicketData : public engine::PayloadObject
{
public:
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    /// The number of runs: 1 when the popup opens, the chosen count when the series starts.
    int32_t ticketCount = 0;
    /// The run screen's background sprite name; empty for astron stages.
    std::string backGround;
    std::shared_ptr<Msg_BattleStageReady> msg_BattleStageReady;
    std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    std::optional<Game_events> _eventInfo;
};
