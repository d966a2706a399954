#pragma once
// Awakens a heroine.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_HeroAwake_Encrypted(X) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(int32_t, gold, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Awakens heroine `HeroId` (POST "/heroes/" + heroine + "/awake", no body).
class Packet_HeroAwake : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HeroAwake);

    /// The heroine, the gold and the whole inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroAwake_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    explicit Packet_HeroAwake(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroAwake, Encrypted);
};

} // namespace Network
