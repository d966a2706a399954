#pragma once
// Trains a heroine's skill.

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
#define GC_MEMBERS_Packet_ResearchSkill_Request_ResearchSkill(X) \
    X(int32_t, skill_index, 0)

#define GC_MEMBERS_Packet_ResearchSkill_Encrypted(X) \
    X(int32_t, gold, 0) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Trains a skill of heroine `HeroId` (POST "/heroes/" + heroine + "/skill").
class Packet_ResearchSkill : public Packet_Base
{
public:
    /// The skill's position in the heroine's skill list.
    struct Request_ResearchSkill : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchSkill, GC_MEMBERS_Packet_ResearchSkill_Request_ResearchSkill);
    };

    /// The gold, the heroine and the whole inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchSkill_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    explicit Packet_ResearchSkill(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(ResearchSkill, Encrypted);
};

} // namespace Network
