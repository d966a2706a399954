#pragma once
// Reports a stage battle.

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

/// Reports the battle of stage `StageId` (POST "/stage/v1/" + stage + "/complete"). The
/// sender leaves `token` empty: the request queue fills it as the request leaves.
class Packet_StageComplete : public Packet_Base
{
public:
    /// How often one skill was used in the battle.
    struct Skills
    {
        GC_RECORD(Skills, GC_MEMBERS_Packet_StageComplete_Skills);
    };

    /// 1 after a victory and 0 after a defeat, the battle's seconds, the play token, the skills
    /// used, and after a victory the skill that ended the battle.
    struct Request_StageComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_StageComplete, GC_MEMBERS_Packet_StageComplete_Request_StageComplete);
    };

    /// The stage and the battle's result, the player's new totals, formations and recruit
    /// slots, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageComplete_Encrypted);
        GC_RECORD_COUNTS("exp", "max_heart", "astron_progress", "point", "daily_point", "daily_play_guild_stage",
                         "daily_play_event_stage");
    };

    explicit Packet_StageComplete(int32_t stageId);

    /// The stage, also in the path.
    int32_t StageId;

    GC_PACKET_CLASS(StageComplete, Encrypted);
};

} // namespace Network
