#pragma once
// One research attempt on a faction rune.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/RuneInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_HouseRunes_Encrypted(X) \
    X(bool, is_success, false) \
    X(std::vector<RuneInfo>, runes, {}) \
    X(int32_t, gold, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// One research attempt on a faction rune (POST "/house/runes/" + RuneId, no body).
class Packet_HouseRunes : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HouseRunes);

    /// Whether the attempt raised the rune, every rune's level, the gold and the inventory after
    /// the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HouseRunes_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    explicit Packet_HouseRunes(int32_t runeId);

    /// The rune's table id, also the last path segment.
    int32_t RuneId;

    GC_PACKET_CLASS(HouseRunes, Encrypted);
};

} // namespace Network
