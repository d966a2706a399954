#pragma once

#include "missions/UIAchievementTabList.h"

/// Enabled while a kind's highest step reached by its raw count is unclaimed; kinds without a
/// progress record are passed over.
class UIAchievement_Button_GetAll : public UIAchievementGetAllButton
{
public:
    static bool AnyClaimable(const Data_User& user);

protected:
    UIAchievementTap OwnTap() const override { return UIAchievementTap::Tap2_Achievemnet; }
    bool IsClaimReply(Network::PacketID id) const override;
    std::shared_ptr<Network::Packet_Base> ClaimAllPacket() const override;
    bool CanClaim(const Data_User& user) const override { return AnyClaimable(user); }
};
