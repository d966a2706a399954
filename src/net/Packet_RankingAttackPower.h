#pragma once
// Asks for the attack-power ranking list.

#include <memory>
#include <string_view>
#include <vector>

#include "net/GroupArenaRankerInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_RankingAttackPower_Encrypted(X) \
    X(std::vector<APRankerInfo>, ap_rankers, {})
// clang-format on

/// Asks for the attack-power ranking list (GET "/rankings/attack-power", no body).
class Packet_RankingAttackPower : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(RankingAttackPower);

    /// The attack-power ranking list.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_RankingAttackPower_Encrypted);
    };

    Packet_RankingAttackPower();

    GC_PACKET_CLASS(RankingAttackPower, Encrypted);
};

} // namespace Network
