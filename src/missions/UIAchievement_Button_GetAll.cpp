/*
 * Decides whether the achievement tab's claim-all button has something to claim, and supplies its
 * request and reply test. AnyClaimable matches the user's progress records with the achievement
 * index kind by kind and stops at the first unclaimed step.
 */
#include "missions/UIAchievement_Button_GetAll.h"

#include <algorithm>

#include "missions/AchievementIndex.h"
#include "missions/UIAchievement_ListParts.h"
#include "model/Data_User.h"
#include "net/Packet_UserAchievements.h"
#include "tables/Table_Achievement.h"

namespace
{

using achievement_list_detail::IsAchievementClaim;

} // namespace

bool UIAchievement_Button_GetAll::AnyClaimable(const Data_User& user)
{
    const AchievementIndex& index = AchievementIndex::Current();
    const auto& records = user.AchievementInfos();
    // Kinds 1 to 44, without the end mark and the stage-clear trigger; the raw counts serve
    // for every kind, the tower level, heroines and arena rank included.
    for (int32_t kind = 1; kind <= 44; ++kind)
    {
        const auto record = std::find_if(records.begin(), records.end(),
                                         [kind](const auto& info) { return info && info->achievement_type == kind; });
        if (record == records.end())
            continue;
        // Ends up as the last row in index order whose target the counter meets: with targets 10,
        // 50, 100 and a lifetime of 60 that is the 50 row. The 10 row is then not tested, and the
        // pointer stays null when no target is met.
        AchievementIndex::Row reached;
        for (const auto& row : index.RowsOf(kind))
            if (row->achievement_count <= (*record)->lifetime)
                reached = row;
        if (reached && !user.IsCompleteAchievement(reached->id))
            return true;
    }
    return false;
}

bool UIAchievement_Button_GetAll::IsClaimReply(Network::PacketID id) const
{
    return IsAchievementClaim(id);
}

std::shared_ptr<Network::Packet_Base> UIAchievement_Button_GetAll::ClaimAllPacket() const
{
    return std::make_shared<Network::Packet_UserAchievements>();
}
