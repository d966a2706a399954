#pragma once
// The daily-mission and weekly-mission tabs: one family, told apart by a PeriodMissionTab.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/UIAchievementTabList.h"
#include "missions/UIAchievement_ListItem.h"

namespace Network
{
struct AchievementInfo;
struct UserActivityInfo;
} // namespace Network

/// The columns of a daily or weekly mission row that the tabs read.
struct PeriodMissionRow
{
    int32_t id = 0;
    int32_t achievement_type = 0;
    int32_t achievement_count = 0;
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int32_t reward_count = 0;
    std::string mission_title;
    std::string mission_explain;
    int32_t veltra_path_reward_pt = 0;
};

/// Everything in which the weekly tab differs from the daily one.
struct PeriodMissionTab
{
    UIAchievementTap Tap;
    UIAchievement_ListItem::Info::TypeCheck CheckType;
    Network::PacketID ClaimOne;
    Network::PacketID ClaimAll;
    std::vector<PeriodMissionRow> (*Rows)();
    /// The ids claimed in the current period.
    const std::vector<int32_t>& (*Claimed)(const Network::UserActivityInfo& activity);
    int32_t (*Counter)(const Network::AchievementInfo& record);
    std::shared_ptr<Network::Packet_Base> (*ClaimOnePacket)(int32_t id);
    std::shared_ptr<Network::Packet_Base> (*ClaimAllPacket)();

    bool IsClaimReply(Network::PacketID id) const { return id == ClaimOne || id == ClaimAll; }
    bool IsClaimed(const Data_User& user, int32_t id) const;

    static const PeriodMissionTab Daily;
    static const PeriodMissionTab Weekly;
};

/// Every row of its table, claimed ones included: unclaimed before claimed, the claimable ones
/// first among the unclaimed, then by kind. A claimed mission is drawn full from its target.
class UIAchievementPeriodMission_List : public UIAchievementTabList
{
public:
    explicit UIAchievementPeriodMission_List(const PeriodMissionTab& tab) : _tab(tab) {}

    static DataList BuildEntries(const PeriodMissionTab& tab, const std::shared_ptr<Data_User>& user);

protected:
    UIAchievementTap OwnTap() const override { return _tab.Tap; }
    bool IsClaimReply(Network::PacketID id) const override { return _tab.IsClaimReply(id); }
    std::shared_ptr<Network::Packet_Base> ClaimPacket(int32_t id) const override { return _tab.ClaimOnePacket(id); }
    DataList Entries(const std::shared_ptr<Data_User>& user) const override { return BuildEntries(_tab, user); }

private:
    const PeriodMissionTab& _tab;
};

/// Enabled while an unclaimed mission of its table has a progress record at its target; a
/// kind without a record counts as short.
class UIAchievementPeriodMission_GetAll : public UIAchievementGetAllButton
{
public:
    explicit UIAchievementPeriodMission_GetAll(const PeriodMissionTab& tab) : _tab(tab) {}

    static bool AnyClaimable(const PeriodMissionTab& tab, const Data_User& user);

protected:
    UIAchievementTap OwnTap() const override { return _tab.Tap; }
    bool IsClaimReply(Network::PacketID id) const override { return _tab.IsClaimReply(id); }
    std::shared_ptr<Network::Packet_Base> ClaimAllPacket() const override { return _tab.ClaimAllPacket(); }
    bool CanClaim(const Data_User& user) const override { return AnyClaimable(_tab, user); }

private:
    const PeriodMissionTab& _tab;
};
