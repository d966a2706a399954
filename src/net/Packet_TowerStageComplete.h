#pragma once
// The report of a finished tower battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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

/// Reports a finished tower floor (POST "/tower/stages/" + the floor's stage id +
/// "/complete"). The request queue fills `token` from the latest tower start reply.
class Packet_TowerStageComplete : public Packet_Base
{
public:
    struct Request_TowerStageComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_TowerStageComplete, GC_MEMBERS_Packet_TowerStageComplete_Request_TowerStageComplete);
    };

    /// What the floor gave, the account values after the call, the towers' cleared levels and
    /// the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        /// One tower's cleared level.
        struct Tower_levels
        {
            GC_RECORD(Tower_levels, GC_MEMBERS_Packet_TowerStageComplete_Encrypted_Tower_levels);
        };

        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_TowerStageComplete_Encrypted);
    };

    explicit Packet_TowerStageComplete(int32_t towerStageId);

    int32_t TowerStageId = 0;

    std::shared_ptr<Request_TowerStageComplete> RequestData() const;
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
