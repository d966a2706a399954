/*
 * Shows one step's reward on the free or premium side and posts the matching claim on a click. Set
 * must come first, since it stores the step whose id the claim carries.
 */
#include "missions/UIVeltraPassReward_ListItem_Button_Reward.h"

#include "missions/UIAchievementTabList.h"
#include "net/Packet_VeltraPass.h"
#include "net/Packet_VeltraPassPremium.h"
#include "ui/UICommonRewardSlot.h"

void UIVeltraPassReward_ListItem_Button_Reward::Set(const Network::VeltraPassContentInfo::Contents& step,
                                                    bool enable, bool rewarded)
{
    // A copy of its own, so the button does not depend on the caller's entry staying alive.
    _contens = std::make_shared<Network::VeltraPassContentInfo::Contents>(step);
    _active = enable && !rewarded;
    for (const auto& look : {Enable, ButtonObj})
        if (look)
            look->SetActive(_active);
    if (Disable)
        Disable->SetActive(rewarded);
    const auto& reward = RewardType == Type::Basic ? step.reward : step.preward;
    // A step with no reward on this side leaves the slot's content untouched.
    if (Reward && reward)
        Reward->Set(reward->type, reward->id, reward->amount, false, true);
}

void UIVeltraPassReward_ListItem_Button_Reward::OnClickImpl()
{
    // The shown `Enable` object is what permits a claim, so a button without one wired never
    // posts.
    if (!_contens || !Enable || !Enable->ActiveSelf())
        return;
    if (RewardType == Type::Basic)
        PostPacket(*this, std::make_shared<Network::Packet_VeltraPass>(_contens->id));
    else
        PostPacket(*this, std::make_shared<Network::Packet_VeltraPassPremium>(_contens->id));
}
