/*
 * Draws one list entry and turns a click on it into a claim or a jump. UpdateInfo keeps the entry
 * that the click handler later reads, and OnClickImpl chooses by whether Receive or Shortcut is
 * active.
 */
#include "missions/UIAchievement_ListItem.h"

#include "core/Type_Achievement.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "missions/AchievementNavigation.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Weekly_mission.h"

namespace
{
// Falls back to Max when the table has no such row, so callers need no null test.
template <class T> int32_t KindIn(int32_t id)
{
    const auto row = Table_Manager::Instance().GetData<T>(id);
    return row ? row->achievement_type : static_cast<int32_t>(Type_Achievement::Max);
}
} // namespace

int32_t UIAchievement_ListItem::KindOf(const Info& info)
{
    switch (info.CheckType)
    {
    case Info::TypeCheck::Achievement: return KindIn<Table_Achievement>(info.ID);
    case Info::TypeCheck::DailyMission: return KindIn<Table_Daily_mission>(info.ID);
    case Info::TypeCheck::WeeklyMission: return KindIn<Table_Weekly_mission>(info.ID);
    }
    return static_cast<int32_t>(Type_Achievement::Max);
}

void UIAchievement_ListItem::UpdateInfo()
{
    _info = _data.As<Info>();
    // Without an Info the earlier drawing stays, but _info is now null, so clicks do nothing.
    if (!_info)
        return;
    for (const auto& text : {Name, Name1})
        if (text)
            text->SetText(_info->Name);
    for (const auto& text : {Explanation, Explanation1})
        if (text)
            text->SetText(_info->Explanation);
    DrawGauge(_info->CurGage, _info->MaxGage);
    DrawReward(_info->RewardCurrencyID, _info->RewardID, _info->RewardCount);
    ShowMissionIcon(Icon.Get(),
             GameUtil::GetContentIconName(Type_ContentResources::Achievement, _info->Type).value_or(std::string()));
    DrawState(_info->Finish, _info->Complete);
    // Both marks are reset, then one is turned on: TrophyOn for achievements, TrophyOff for daily
    // and weekly missions, which return before the trophy icon is drawn.
    if (TrophyOn)
        TrophyOn->SetActive(false);
    if (TrophyOff)
        TrophyOff->SetActive(false);
    if (_info->CheckType != Info::TypeCheck::Achievement)
    {
        if (TrophyOff)
            TrophyOff->SetActive(true);
        return;
    }
    if (TrophyOn)
        TrophyOn->SetActive(true);
    ShowMissionIcon(TrophyIcon.Get(), GameUtil::GetTrophyIconName(_info->Trophy));
}

void UIAchievement_ListItem::OnClickImpl()
{
    if (!_info)
        return;
    // Claiming takes precedence when both objects are active.
    if (Receive && Receive->ActiveSelf())
    {
        SendMessage(MessageID::Call_Achievement_Complete, _info->ID);
        return;
    }
    if (!Shortcut || !Shortcut->ActiveSelf())
        return;
    // The kind comes from the entry's table row, not from its Type field; a kind without a target
    // sends nothing.
    if (const auto target = AchievementNavigationTarget(KindOf(*_info)))
        SendMessage(MessageID::Call_Navigation_Goto, *target);
}
