/*
 * Draws one mission row and decides what a click on it does. UpdateInfo takes the row from _data
 * and keeps it in _info; OnClickImpl acts on that kept row, and the active state of Receive and
 * Shortcut picks the action.
 */
#include "missions/UIVeltraPassAchievement_Item.h"

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "missions/AchievementNavigation.h"
#include "missions/UIAchievement_ListItem.h"

std::optional<Type_Navigation> UIVeltraPassAchievement_Item::ShortcutTarget(int32_t achievementType)
{
    if (achievementType < 1 || achievementType > 22)
        return std::nullopt;
    return AchievementNavigationTarget(achievementType);
}

void UIVeltraPassAchievement_Item::UpdateInfo()
{
    _info = _data.As<Info>();
    // Without an Info the row keeps its old look, and the null _info also turns its clicks off.
    if (!_info)
        return;
    DrawEntry(_info->Name, _info->Explanation, _info->CurGage, _info->MaxGage, _info->RewardCurrencyID,
              _info->RewardID, _info->RewardCount);
    if (RewardPoint)
        RewardPoint->SetText(GameUtil::ToNumberText(_info->Point));
    ShowMissionIcon(Icon.Get(),
                    GameUtil::GetContentIconName(Type_ContentResources::Achievement, _info->AchievementType)
                        .value_or(std::string()));
    DrawState(_info->Finish, _info->Complete);
}

void UIVeltraPassAchievement_Item::OnClickImpl()
{
    if (!_info)
        return;
    // Claiming comes first: while Receive is active, the shortcut is not considered.
    if (Receive && Receive->ActiveSelf())
    {
        SendMessage(MessageID::Event_VeltraPath_OnClick_AchievementComplete, _info->ID);
        return;
    }
    if (!Shortcut || !Shortcut->ActiveSelf())
        return;
    // A kind outside 1 to 22 has no target, so the click does nothing.
    if (const auto target = ShortcutTarget(_info->AchievementType))
        SendMessage(MessageID::Call_Navigation_Goto, *target);
}
