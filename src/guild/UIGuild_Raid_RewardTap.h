#pragma once

#include "ui/UIButtonBase.h"
#include "guild/UIGuild_RewardInfo.h"

/// A tab button: posts Event_Click_Button_RaidRewardTap with its tab.
class UIGuild_Raid_RewardTap : public UIButtonBase
{
public:
    UIGuild_RewardInfo::TapButton Tap = UIGuild_RewardInfo::TapButton::Personal;

protected:
    void OnClickImpl() override;
};
