#pragma once
// Recruits a heroine from her pieces.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_HeroRecruit_Encrypted(X) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>())
// clang-format on

/// Recruits heroine `HeroId` from her pieces (POST "/heroes/" + heroine, no body).
class Packet_HeroRecruit : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HeroRecruit);

    /// The heroine as recruited.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroRecruit_Encrypted);
    };

    explicit Packet_HeroRecruit(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroRecruit, Encrypted);
};

} // namespace Network
