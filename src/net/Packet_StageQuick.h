#pragma once
// Sweeps a cleared stage with a clear ticket.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Packet_StageComplete.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_StageQuick_Request_StageQuick(X) \
    X(std::optional<int32_t>, team_index, std::nullopt)
// clang-format on

/// Sweeps cleared stage `StageId` with a clear ticket (POST "/stage/v1/" + stage +
/// "/quick").
class Packet_StageQuick : public Packet_Base
{
public:
    /// The team of the sweep; the sender always sets it.
    struct Request_StageQuick : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_StageQuick, GC_MEMBERS_Packet_StageQuick_Request_StageQuick);
    };

    /// The members of the stage completion's reply, the reward members first.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageComplete_Encrypted);
    };

    explicit Packet_StageQuick(int32_t stageId);

    /// The stage, also in the path.
    int32_t StageId;

    GC_PACKET_CLASS(StageQuick, Encrypted);
};

} // namespace Network
