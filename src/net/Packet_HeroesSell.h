#pragma once
// Trades heroine tokens for rewards.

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
#define GC_MEMBERS_Packet_HeroesSell_Heroes(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, avatar, 0)

#define GC_MEMBERS_Packet_HeroesSell_Request_HeroesSell(X) \
    X(std::vector<Heroes>, heroes, {})

#define GC_MEMBERS_Packet_HeroesSell_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<ItemInfo>, updated_items, {}) \
    X(std::vector<HeroInfo>, updated_heroes, {})
// clang-format on

/// Trades heroine tokens for rewards (POST "/heroes/sell").
class Packet_HeroesSell : public Packet_Base
{
public:
    /// One heroine whose tokens are traded and how many of them.
    struct Heroes
    {
        GC_RECORD(Heroes, GC_MEMBERS_Packet_HeroesSell_Heroes);
    };

    /// One entry per heroine whose tokens are traded.
    struct Request_HeroesSell : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HeroesSell, GC_MEMBERS_Packet_HeroesSell_Request_HeroesSell);
    };

    /// What the trade gave, and the items and heroines it changed.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroesSell_Encrypted);
    };

    Packet_HeroesSell();

    GC_PACKET_CLASS(HeroesSell, Encrypted);
};

} // namespace Network
