/*
 * Draws one step of the track from its entry, handing the step and its flags to the free and
 * premium claim buttons and then setting the marks and the threshold text.
 */
#include "missions/UIVeltraPassReward_ListItem.h"

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "missions/UIVeltraPassReward_ListItem_Button_Reward.h"

void UIVeltraPassReward_ListItem::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info)
        return;
    const auto& step = _info->RewardContents;
    if (Reward)
        Reward->Set(step, _info->RewardEanble, _info->Rewarded);
    if (PremiumReward)
    {
        // Without the premium pass both flags are forced to false, so the slot still shows its
        // reward but has neither an active button nor a taken mark.
        if (_info->PremiumEnable)
            PremiumReward->Set(step, _info->RewardEanble, _info->PremiumRewarded);
        else
            PremiumReward->Set(step, false, false);
    }
    if (CheckOn)
        CheckOn->SetActive(false);
    if (CheckComplete)
        CheckComplete->SetActive(_info->RewardEanble);
    if (PointValue)
        PointValue->SetText(GameUtil::ToNumberText(step.id) + "P");
}
