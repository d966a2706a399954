#pragma once
// Takes a heroine's awakening reward.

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
#define GC_MEMBERS_Packet_HeroAwakeReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, cash, 0) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>())
// clang-format on

/// Takes the awakening reward of heroine `HeroId` (POST "/heroes/" + heroine +
/// "/awake-reward", no body).
class Packet_HeroAwakeReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HeroAwakeReward);

    /// What was granted, the diamonds after the call and the heroine.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroAwakeReward_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    explicit Packet_HeroAwakeReward(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroAwakeReward, Encrypted);
};

} // namespace Network
