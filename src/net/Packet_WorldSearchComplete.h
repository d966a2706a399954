#pragma once
// Finishes a world search.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/WorldInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_WorldSearchComplete_Request_WorldSearchComplete(X) \
    X(std::optional<bool>, use_cash, std::nullopt)

#define GC_MEMBERS_Packet_WorldSearchComplete_Encrypted_Search_result(X) \
    X(std::optional<int32_t>, progress, std::nullopt) \
    X(std::vector<int32_t>, building_counts, {}) \
    X(std::optional<int32_t>, box_rarity, std::nullopt)

#define GC_MEMBERS_Packet_WorldSearchComplete_Encrypted(X) \
    X(std::optional<int32_t>, tutorial_perks, std::nullopt) \
    X(std::shared_ptr<WorldInfo>, world, New<WorldInfo>()) \
    X(std::vector<BuildingInfo>, buildings, {}) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<Search_result>, search_result, New<Search_result>())
// clang-format on

/// Finishes the search of world `WorldId` (POST "/game/worlds/" + world + "/complete").
class Packet_WorldSearchComplete : public Packet_Base
{
public:
    /// True to finish a running search at once for diamonds; null when the search's time ran out.
    struct Request_WorldSearchComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_WorldSearchComplete,
                          GC_MEMBERS_Packet_WorldSearchComplete_Request_WorldSearchComplete);
    };

    /// The world, the building slots and what the search found after the call, what was
    /// granted, and the reward members (`cash` among them); `tutorial_perks` is not used.
    struct Encrypted : UserInfoRewardRelated
    {
        /// What the search found: `box_rarity` is the box's 1-based position in the box
        /// table; `progress` and `building_counts` are not used.
        struct Search_result
        {
            GC_RECORD(Search_result, GC_MEMBERS_Packet_WorldSearchComplete_Encrypted_Search_result);
        };

        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_WorldSearchComplete_Encrypted);
    };

    explicit Packet_WorldSearchComplete(int32_t worldId);

    /// The world, also in the path.
    int32_t WorldId;

    GC_PACKET_CLASS(WorldSearchComplete, Encrypted);
};

} // namespace Network
