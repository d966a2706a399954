#pragma once
// The content records of the running events: season pass, bingo coin, race and event stage.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/VeltraPassContentInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GameContens_Encrypted(X) \
    X(std::shared_ptr<VeltraPassContentInfo>, veltra_pass, New<VeltraPassContentInfo>()) \
    X(std::shared_ptr<BingoCoinContentInfo>, bingo_coin, New<BingoCoinContentInfo>()) \
    X(std::shared_ptr<RudolfRaceContentInfo>, rudolf_race, New<RudolfRaceContentInfo>()) \
    X(std::shared_ptr<EventStageContentInfo>, event_stage, New<EventStageContentInfo>())
// clang-format on

/// Asks for the running events' content records (GET "/game-contents", no body).
class Packet_GameContens : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GameContens);

    /// Each record starts as a new one; `Has` tells whether the reply held it.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GameContens_Encrypted);
    };

    Packet_GameContens();

    GC_PACKET_CLASS(GameContens, Encrypted);
};

} // namespace Network
