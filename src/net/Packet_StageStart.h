#pragma once
// The start of a stage battle.

#include <cstdint>
#include <memory>
#include <string_view>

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

/// Starts a stage battle with one of the player's teams (POST "/stage/v1/" + the stage id).
/// The reply's stage carries the play token of the battle's completion report.
class Packet_StageStart : public Packet_Base
{
public:
    struct Request_StageStart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_StageStart, GC_MEMBERS_Packet_StageStart_Request_StageStart);
    };

    /// The stamina after the call, the team as recorded and the started stage.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_StageStart_Encrypted);
    };

    explicit Packet_StageStart(int32_t stageId);

    int32_t StageId = 0;

    std::shared_ptr<Request_StageStart> RequestData() const;
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
