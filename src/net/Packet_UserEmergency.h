#pragma once
// The developer page's grant of one reward (development builds only).

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

#if defined(GC_DEV_TOOLS)

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserEmergency_Request_UserEmergency(X) \
    X(int32_t, type, 0) \
    X(int32_t, id, 0) \
    X(int32_t, amount, 0)
// clang-format on

/// Grants one reward to the account (POST "/user/emergency"): the developer page's tool,
/// compiled into development builds only, since the request names any reward it likes.
class Packet_UserEmergency : public Packet_Base
{
public:
    /// The reward kind, the thing of that kind and how many.
    struct Request_UserEmergency : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_UserEmergency, GC_MEMBERS_Packet_UserEmergency_Request_UserEmergency);
    };

    Packet_UserEmergency();

    GC_PACKET_CLASS(UserEmergency, UserInfoRewardRelated);
};

} // namespace Network

#endif
