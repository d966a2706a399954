#pragma once
// Donates guild raid tickets, which the raid turns into raid points.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildRaidDonation_Request_GuildRaidDonation(X) \
    X(std::vector<ItemInfo>, items, {})

#define GC_MEMBERS_Packet_GuildRaidDonation_Encrypted(X) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Donates guild raid tickets, which the raid turns into raid points (POST "/guild-raid/donation").
class Packet_GuildRaidDonation : public Packet_Base
{
public:
    /// The ticket items donated, each with its count.
    struct Request_GuildRaidDonation : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GuildRaidDonation,
                          GC_MEMBERS_Packet_GuildRaidDonation_Request_GuildRaidDonation);
    };

    /// The inventory after the donation.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GuildRaidDonation_Encrypted);
    };

    Packet_GuildRaidDonation();

    GC_PACKET_CLASS(GuildRaidDonation, Encrypted);
};

} // namespace Network
