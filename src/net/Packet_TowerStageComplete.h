#pragma once
// Reports a tower battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"
#include "net/RewardInfo.h"
#include "net/StageInfo.h"
#include "net/TeamInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_TowerStageComplete_Request_TowerStageComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "")

#define GC_MEMBERS_Packet_TowerStageComplete_Encrypted_Tower_levels(X) \
    X(std::optional<int32_t>, tower_id, std::nullopt) \
    X(std::optional<int32_t>, level, std::nullopt)

#define GC_MEMBERS_Packet_TowerStageComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<TowerResult>, tower_result, New<TowerResult>()) \
    X(std::optional<int32_t>, level, std::nullopt) \
    X(std::optional<int32_t>, exp, std::nullopt) \
    X(std::optional<int32_t>, max_heart, std::nullopt) \
    X(std::optional<int32_t>, point, std::nullopt) \
    X(std::vector<FormationInfo>, formations, {}) \
    X(std::vector<Tower_levels>, tower_levels, {}) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {})
// clang-format on

/// Reports the battle of tower stage `TowerStageId` (POST "/tower/stages/" + stage +
/// "/complete"). The sender leaves `token` empty: the request queue fills it.
class Packet_TowerStageComplete : public Packet_Base
{
public:
    /// 1 after a victory and 0 after a defeat, the battle's seconds and the play token.
    struct Request_TowerStageComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_TowerStageComplete,
                          GC_MEMBERS_Packet_TowerStageComplete_Request_TowerStageComplete);
    };

    /// What was granted, the battle's result, the player's new totals, formations, tower
    /// levels and recruit slots, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        /// The cleared level of one tower.
        struct Tower_levels
        {
            GC_RECORD(Tower_levels, GC_MEMBERS_Packet_TowerStageComplete_Encrypted_Tower_levels);
        };

        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_TowerStageComplete_Encrypted);
        GC_RECORD_COUNTS("exp", "max_heart", "point");
    };

    explicit Packet_TowerStageComplete(int32_t towerStageId);

    /// The tower stage, also in the path.
    int32_t TowerStageId;

    GC_PACKET_CLASS(TowerStageComplete, Encrypted);
};

} // namespace Network
