#pragma once
// Levels a heroine up with experience items.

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
#define GC_MEMBERS_Packet_HeroConsumable_Request_HeroConsumable(X) \
    X(std::vector<ItemInfo>, items, {})

#define GC_MEMBERS_Packet_HeroConsumable_Encrypted(X) \
    X(std::vector<ItemInfo>, items, {}) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(int32_t, attack_power, 0)
// clang-format on

/// Levels heroine `HeroId` up with experience items (POST "/heroes/" + heroine +
/// "/consumable").
class Packet_HeroConsumable : public Packet_Base
{
public:
    /// One entry: the experience item chosen and how many of it are used.
    struct Request_HeroConsumable : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HeroConsumable, GC_MEMBERS_Packet_HeroConsumable_Request_HeroConsumable);
    };

    /// The whole inventory and the heroine after the call; `attack_power` is not used.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroConsumable_Encrypted);
    };

    explicit Packet_HeroConsumable(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroConsumable, Encrypted);
};

} // namespace Network
