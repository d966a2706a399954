#pragma once
// Buys one 1v1 arena ticket for diamonds.

#include <memory>
#include <string_view>

#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaTicket_Encrypted(X) \
    X(int32_t, ticket, 0) \
    X(int32_t, cash, 0) \
    X(int32_t, daily_arena_ticket_purchase, 0)
// clang-format on

/// Buys one 1v1 arena ticket for diamonds (POST "/arena/ticket", no body).
class Packet_ArenaTicket : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_ArenaTicket : Packet_Base::Request
    {
    };

    /// The arena tickets and the diamonds after the purchase, and the purchases made today.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaTicket_Encrypted);
    };

    Packet_ArenaTicket();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_ArenaTicket> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
