/*
 * Builds the achievement tab's entries from the achievement index and the user's progress.
 * BuildEntries picks one row per kind and fills in texts and reward, FillProgress then sets the
 * gauge and may replace the explanation, and a final sort orders the result.
 */
#include "missions/UIAchievement_List.h"

#include <algorithm>
#include <unordered_set>

#include "core/Type_Achievement.h"
#include "missions/AchievementIndex.h"
#include "missions/UIAchievement_ListItem.h"
#include "missions/UIAchievement_ListParts.h"
#include "model/Data_User.h"
#include "net/Packet_UserAchievement.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Pvp_reward.h"

namespace
{

using AchievementEntry = UIAchievement_ListItem::Info;
using A = Type_Achievement;

using achievement_list_detail::IsAchievementClaim;

/// Fills the gauge of `row`'s entry by its kind; L is the kind's lifetime counter.
void FillProgress(AchievementEntry& info, const Table_Achievement& row, int64_t lifetime, Data_User& user,
                  const AchievementIndex& index)
{
    const int32_t count = row.achievement_count;
    // For kinds whose count is a level or rank to reach, not an amount to gather: the gauge reads
    // 0 of 1 or 1 of 1.
    const auto reachedOnce = [&] {
        info.MaxGage = 1;
        info.Complete = lifetime >= count;
        info.CurGage = info.Complete ? 1 : 0;
    };
    switch (static_cast<A>(row.achievement_type))
    {
    case A::TowerLevel:
        reachedOnce();
        info.Explanation = MissionText(row.achievement_explain, std::to_string(count));
        return;
    case A::PvP:
        if (const auto rank = index.PvpRank(count))
        {
            reachedOnce();
            info.Explanation = MissionText(row.achievement_explain, MissionText(rank->rank_name));
        }
        else
        {
            // Without a rank row the entry stays incomplete whatever the counter says, and keeps
            // the plain explanation set by BuildEntries.
            info.MaxGage = 1;
            info.CurGage = 0;
            info.Complete = false;
        }
        return;
    case A::Valkyries:
    {
        // Uses the user's ValkyrieCount instead of the lifetime counter; 7 owned for a target of 5
        // shows 5 of 5.
        const int32_t owned = user.ValkyrieCount();
        info.MaxGage = count;
        info.CurGage = std::min(owned, count);
        info.Complete = owned >= count;
        return;
    }
    default: break;
    }
    // A chained step counts from where its predecessor ended. When the predecessor has the
    // same target the whole count is the target, though the base is still taken off.
    const auto predecessor = index.Predecessor(row.id);
    const int32_t base = predecessor ? predecessor->achievement_count : 0;
    // With the predecessor at 10, this step at 30 and a lifetime of 25, the target is 20 and the
    // progress 15; the step completes at lifetime 30.
    const int32_t target = predecessor && predecessor->achievement_count != count ? count - base : count;
    const int64_t progress = lifetime - base;
    info.MaxGage = target;
    // The minimum is taken in 64 bits, so a counter beyond the int32 range is cut to the target
    // before the cast.
    info.CurGage = static_cast<int32_t>(std::min<int64_t>(target, progress));
    info.Complete = progress >= target;
}

} // namespace

UIListBase::DataList UIAchievement_List::BuildEntries(const std::shared_ptr<Data_User>& user)
{
    const AchievementIndex& index = AchievementIndex::Current();
    std::vector<std::shared_ptr<AchievementEntry>> entries;
    std::unordered_set<int32_t> kinds;
    for (const auto& row : index.Rows())
    {
        // Claimed rows must drop out before the kind is recorded below; otherwise a claimed first
        // step would use up its kind and hide the next one.
        if (user && user->IsCompleteAchievement(row->id))
            continue;
        if (!kinds.insert(row->achievement_type).second)
            continue;
        auto info = std::make_shared<AchievementEntry>();
        info->CheckType = AchievementEntry::TypeCheck::Achievement;
        info->ID = row->id;
        info->Type = row->achievement_type;
        info->Name = MissionText(row->achievenemt_title);
        info->Explanation = MissionText(row->achievement_explain);
        info->RewardCurrencyID = row->reward_type;
        info->RewardID = row->reward_id;
        info->RewardCount = row->reward_count;
        info->Trophy = row->trophy;
        info->UserData = user;
        // Without a user the entry shows 0 of the full count and is not claimable.
        if (user)
            FillProgress(*info, *row, user->GetAchievementInfo(row->achievement_type)->lifetime, *user, index);
        else
            info->MaxGage = row->achievement_count;
        entries.push_back(std::move(info));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a->Complete != b->Complete)
            return a->Complete;
        return a->Type < b->Type;
    });
    return DataList(entries.begin(), entries.end());
}

bool UIAchievement_List::IsClaimReply(Network::PacketID id) const
{
    return IsAchievementClaim(id);
}

std::shared_ptr<Network::Packet_Base> UIAchievement_List::ClaimPacket(int32_t id) const
{
    return std::make_shared<Network::Packet_UserAchievement>(id);
}
