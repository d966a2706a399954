#pragma once
// Opens a tower.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_TowerOpen_Encrypted(X) \
    X(int32_t, pcash, 0) \
    X(std::vector<int32_t>, tower_unlocked_ids, {})
// clang-format on

/// Opens tower `TowerId` (POST "/tower/towers/" + tower, no body).
class Packet_TowerOpen : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(TowerOpen);

    /// The paid diamonds after the call and the opened towers.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_TowerOpen_Encrypted);
        GC_RECORD_COUNTS("pcash");
    };

    explicit Packet_TowerOpen(int32_t towerId);

    /// The tower, also in the path.
    int32_t TowerId;

    GC_PACKET_CLASS(TowerOpen, Encrypted);
};

} // namespace Network
