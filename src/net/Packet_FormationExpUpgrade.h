#pragma once
// Buys formation experience for diamonds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_FormationExpUpgrade_Encrypted(X) \
    X(int32_t, cash, 0) \
    X(std::shared_ptr<FormationInfo>, formation, New<FormationInfo>())
// clang-format on

/// Buys experience for formation `FormationId` with diamonds (POST "/formations/" +
/// formation + "/exp", no body).
class Packet_FormationExpUpgrade : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(FormationExpUpgrade);

    /// The diamonds and the formation after the purchase.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_FormationExpUpgrade_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    explicit Packet_FormationExpUpgrade(int32_t formationId);

    /// The formation, also in the path.
    int32_t FormationId;

    GC_PACKET_CLASS(FormationExpUpgrade, Encrypted);
};

} // namespace Network
