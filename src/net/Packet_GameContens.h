#pragma once
// The content records of the running events: season pass, bingo coin, race and event stage.

#include <memory>
#include <string_view>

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
    struct Request_GameContens : Packet_Base::Request
    {
    };

    /// Each record starts as a new one; `Has` tells whether the reply held it.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GameContens_Encrypted);
    };

    Packet_GameContens();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_GameContens> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
