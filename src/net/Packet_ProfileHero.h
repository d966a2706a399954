#pragma once
// Sets the profile heroine and her skin.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ProfileHero_Request_ProfileHero(X) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0)

#define GC_MEMBERS_Packet_ProfileHero_Encrypted(X) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0)
// clang-format on

/// Sets the profile heroine and her skin (POST "/user/profile/hero").
class Packet_ProfileHero : public Packet_Base
{
public:
    /// The heroine and the skin.
    struct Request_ProfileHero : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ProfileHero, GC_MEMBERS_Packet_ProfileHero_Request_ProfileHero);
    };

    /// The two as the server stored them.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ProfileHero_Encrypted);
    };

    Packet_ProfileHero();

    GC_PACKET_CLASS(ProfileHero, Encrypted);
};

} // namespace Network
