#pragma once
// Buys one 3v3 arena ticket for diamonds.

#include <memory>
#include <string_view>

#include "net/GroupArenaUserInfo.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaTicket_Encrypted(X) \
    X(int32_t, ticket2, 0) \
    X(int32_t, cash, 0) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Buys one 3v3 arena ticket for diamonds (POST "/group-arena/ticket", no body).
class Packet_GroupArenaTicket : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_GroupArenaTicket : Packet_Base::Request
    {
    };

    /// The 3v3 tickets and the diamonds after the purchase, and the whole 3v3 state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaTicket_Encrypted);
    };

    Packet_GroupArenaTicket();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_GroupArenaTicket> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
