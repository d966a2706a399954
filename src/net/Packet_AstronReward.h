#pragma once
// Takes the astron gauge's reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_AstronReward_Encrypted(X) \
    X(int32_t, astron_progress, 0) \
    X(int32_t, cash, 0)
// clang-format on

/// Takes the astron gauge's reward (POST "/user/astron-reward", no body).
class Packet_AstronReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(AstronReward);

    /// The gauge and the diamonds after the call (plain integers, always applied).
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_AstronReward_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_AstronReward();

    GC_PACKET_CLASS(AstronReward, Encrypted);
};

} // namespace Network
