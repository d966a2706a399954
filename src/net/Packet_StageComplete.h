#pragma once
// The report of a finished stage battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"
#include "net/StageInfo.h"
#include "net/TeamInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_StageComplete_Skills(X) \
    X(std::optional<int32_t>, skill_id, std::nullopt) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_StageComplete_Request_StageComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "") \
    X(std::vector<Skills>, skills, {}) \
    X(std::optional<int32_t>, final_skill_id, std::nullopt)

#define GC_MEMBERS_Packet_StageComplete_Encrypted(X) \
    X(std::shared_ptr<StageInfo>, stage, New<StageInfo>()) \
    X(std::shared_ptr<StageResult>, stage_result, New<StageResult>()) \
    X(std::optional<int32_t>, level, std::nullopt) \
    X(std::optional<int32_t>, exp, std::nullopt) \
    X(std::optional<int32_t>, max_heart, std::nullopt) \
    X(std::optional<int32_t>, astron_pass, std::nullopt) \
    X(std::optional<int32_t>, astron_progress, std::nullopt) \
    X(std::optional<int32_t>, point, std::nullopt) \
    X(std::optional<int32_t>, daily_point, std::nullopt) \
    X(std::optional<int32_t>, daily_play_guild_stage, std::nullopt) \
    X(std::optional<int32_t>, daily_play_event_stage, std::nullopt) \
    X(std::vector<FormationInfo>, formations, {}) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {})
// clang-format on

/// Reports a finished stage battle (POST "/stage/v1/" + the stage id + "/complete"). The
/// numbers are the client's claims; the server decides what the battle gives. The request
/// queue fills `token` from the latest start reply.
class Packet_StageComplete : public Packet_Base
{
public:
    /// How often one skill was used.
    struct Skills
    {
        GC_RECORD(Skills, GC_MEMBERS_Packet_StageComplete_Skills);
    };

    struct Request_StageComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_StageComplete, GC_MEMBERS_Packet_StageComplete_Request_StageComplete);
    };

    /// The stage and what it gave, the account values after the call and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageComplete_Encrypted);
    };

    explicit Packet_StageComplete(int32_t stageId);

    int32_t StageId = 0;

    std::shared_ptr<Request_StageComplete> RequestData() const;
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
