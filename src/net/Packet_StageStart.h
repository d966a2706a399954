#pragma once
// Starts a stage battle.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/StageInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_StageStart_Request_StageStart(X) \
    X(int32_t, team_index, 0)

#define GC_MEMBERS_Packet_StageStart_Encrypted(X) \
    X(int32_t, heart, 0) \
    X(int32_t, heart_next_regen_seconds, 0) \
    X(int32_t, team_index, 0) \
    X(std::shared_ptr<StageInfo>, stage, New<StageInfo>())
// clang-format on

/// Starts the battle of stage `StageId` (POST "/stage/v1/" + stage). The request queue
/// keeps the reply's `stage.token` for the next stage completion.
class Packet_StageStart : public Packet_Base
{
public:
    /// The team that fights.
    struct Request_StageStart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_StageStart, GC_MEMBERS_Packet_StageStart_Request_StageStart);
    };

    /// The stamina after the call, the team as recorded and the stage with its play token.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_StageStart_Encrypted);
        GC_RECORD_COUNTS("heart", "heart_next_regen_seconds");
    };

    explicit Packet_StageStart(int32_t stageId);

    /// The stage, also in the path.
    int32_t StageId;

    GC_PACKET_CLASS(StageStart, Encrypted);
};

} // namespace Network
