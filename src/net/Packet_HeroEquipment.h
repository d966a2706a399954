#pragma once
// One enhancement attempt on a heroine's equipment slot.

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
#define GC_MEMBERS_Packet_HeroEquipment_Request_HeroEquipment(X) \
    X(int32_t, index, 0) \
    X(std::vector<ItemInfo>, items, {})

#define GC_MEMBERS_Packet_HeroEquipment_Encrypted(X) \
    X(bool, is_success, false) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(int32_t, gold, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// One enhancement attempt on an equipment slot of heroine `HeroId` (POST "/heroes/" +
/// heroine + "/equipment").
class Packet_HeroEquipment : public Packet_Base
{
public:
    /// The equipment slot (0 or 1) and the materials used, one entry per item id with its
    /// count (items whose count is 0 are not listed; none chosen is an empty list).
    struct Request_HeroEquipment : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HeroEquipment, GC_MEMBERS_Packet_HeroEquipment_Request_HeroEquipment);
    };

    /// Whether the attempt raised the slot; the heroine, the gold and the whole inventory after
    /// it, a failed attempt included.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroEquipment_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    explicit Packet_HeroEquipment(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroEquipment, Encrypted);
};

} // namespace Network
