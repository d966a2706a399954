#pragma once

#include <memory>

#include "missions/UIAchievementTabList.h"

/// Enabled while any stage mission's stage has been cleared often enough and the mission is
/// unclaimed, whatever the world's level and wherever the list's walk stopped.
class UIAchievement_Button_MissionGetAll : public UIAchievementGetAllButton
{
public:
    static bool AnyClaimable(const Data_User& user);

protected:
    UIAchievementTap OwnTap() const override { return UIAchievementTap::Tap1_Mission; }
    bool IsClaimReply(Network::PacketID id) const override;
    std::shared_ptr<Network::Packet_Base> ClaimAllPacket() const override;
    bool CanClaim(const Data_User& user) const override { return AnyClaimable(user); }
};
