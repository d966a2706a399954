#pragma once
// Starts a tower battle.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_TowerStage_Request_TowerStage(X) \
    X(int32_t, team_index, 0)

#define GC_MEMBERS_Packet_TowerStage_Encrypted(X) \
    X(std::string, token, "")
// clang-format on

/// Starts the battle of tower stage `TowerStageId` (POST "/tower/stages/" + stage). The
/// request queue keeps the reply's token for the next tower completion.
class Packet_TowerStage : public Packet_Base
{
public:
    /// The team that fights.
    struct Request_TowerStage : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_TowerStage, GC_MEMBERS_Packet_TowerStage_Request_TowerStage);
    };

    /// The play token.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_TowerStage_Encrypted);
    };

    explicit Packet_TowerStage(int32_t towerStageId);

    /// The tower stage, also in the path.
    int32_t TowerStageId;

    GC_PACKET_CLASS(TowerStage, Encrypted);
};

} // namespace Network
