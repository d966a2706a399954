#pragma once
// The achievement tab's list.

#include "missions/UIAchievementTabList.h"

/// One entry per achievement kind: its first unclaimed row in table order, with the gauge of
/// that step of the chain.
class UIAchievement_List : public UIAchievementTabList
{
public:
    /// The entries for `user`, claimable ones first, then by kind.
    static DataList BuildEntries(const std::shared_ptr<Data_User>& user);

protected:
    UIAchievementTap OwnTap() const override { return UIAchievementTap::Tap2_Achievemnet; }
    bool IsClaimReply(Network::PacketID id) const override;
    std::shared_ptr<Network::Packet_Base> ClaimPacket(int32_t id) const override;
    DataList Entries(const std::shared_ptr<Data_User>& user) const override { return BuildEntries(user); }
};
