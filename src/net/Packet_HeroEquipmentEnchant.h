#pragma once
// One enchantment attempt on a heroine's equipment piece.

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
#define GC_MEMBERS_Packet_HeroEquipmentEnchant_Request_HeroEquipmentEnchant(X) \
    X(int32_t, part, 0) \
    X(int32_t, enchant_type, 0) \
    X(int32_t, enchant_id, 0) \
    X(std::vector<ItemInfo>, items, {})

#define GC_MEMBERS_Packet_HeroEquipmentEnchant_Encrypted(X) \
    X(bool, is_success, false) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(int32_t, gold, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// One enchantment attempt on an equipment piece of heroine `HeroId` (POST "/heroes/" +
/// heroine + "/equipment/enchant").
class Packet_HeroEquipmentEnchant : public Packet_Base
{
public:
    /// The piece's part, the enchantment's kind and table id, and the materials used
    /// (as in the enhancement call).
    struct Request_HeroEquipmentEnchant : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HeroEquipmentEnchant,
                          GC_MEMBERS_Packet_HeroEquipmentEnchant_Request_HeroEquipmentEnchant);
    };

    /// Whether the enchantment took; the heroine, the gold and the whole inventory after it.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroEquipmentEnchant_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    explicit Packet_HeroEquipmentEnchant(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroEquipmentEnchant, Encrypted);
};

} // namespace Network
