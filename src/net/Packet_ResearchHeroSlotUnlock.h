#pragma once
// Buys a locked production slot.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchHeroSlotUnlock_Request_ResearchHeroSlotUnlock(X) \
    X(int32_t, index, 0)

#define GC_MEMBERS_Packet_ResearchHeroSlotUnlock_Encrypted(X) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(int32_t, cash, 0)
// clang-format on

/// Buys a locked production slot (POST "/research/hero/unlock").
class Packet_ResearchHeroSlotUnlock : public Packet_Base
{
public:
    /// The production slot's position.
    struct Request_ResearchHeroSlotUnlock : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchHeroSlotUnlock,
                          GC_MEMBERS_Packet_ResearchHeroSlotUnlock_Request_ResearchHeroSlotUnlock);
    };

    /// Every production slot and the diamonds after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHeroSlotUnlock_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_ResearchHeroSlotUnlock();

    GC_PACKET_CLASS(ResearchHeroSlotUnlock, Encrypted);
};

} // namespace Network
