/*
 * Decides whether the stage-mission tab's claim-all button has something to claim, by checking the
 * mission table against the user's stages, and supplies its request and reply test.
 */
#include "missions/UIAchievement_Button_MissionGetAll.h"

#include "missions/UIAchievementMission_ListParts.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "net/Packet_StageMissions.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"

namespace
{

using stage_mission_detail::Holds;
using stage_mission_detail::IsStageMissionClaim;

} // namespace

bool UIAchievement_Button_MissionGetAll::AnyClaimable(const Data_User& user)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Mission>())
    {
        // A stage without user data cannot qualify, hence the null test before PlayCount. Reaching
        // the count exactly is enough: 3 plays meet a mission_count of 3.
        const auto stage = user.GetStageData(row->mission_stage_id);
        if (stage && !Holds(user.CompleteStageMissions(), row->id) && stage->PlayCount() >= row->mission_count)
            return true;
    }
    return false;
}

bool UIAchievement_Button_MissionGetAll::IsClaimReply(Network::PacketID id) const
{
    return IsStageMissionClaim(id);
}

std::shared_ptr<Network::Packet_Base> UIAchievement_Button_MissionGetAll::ClaimAllPacket() const
{
    return std::make_shared<Network::Packet_StageMissions>();
}
