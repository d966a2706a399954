/*
 * Fills the season reward popup from three sources: the user data give grade and points, a reward
 * message fills the reward slots, and the date reply gives the time left. The dates are requested
 * on waking and kept in DateInfo, from which the minute ticks redraw the text. Each part is drawn
 * on its own, so the sources may arrive in any order.
 */
#include "pvp/UIPvP_Ranking_PopupInfo.h"

#include <cstdint>

#include "game/TextManager.h"
#include "model/Data_PvP.h"
#include "model/Data_User.h"
#include "pvp/PvPTeamRows.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPRanking.h"
#include "records/Msg_BattleResultInfo.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

void UIPvP_Ranking_PopupInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(MessageID::Request_BattlePvP_DateInfo);
}

void UIPvP_Ranking_PopupInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP_Click_SeasonReward);
    AddListener(MessageID::Response_BattlePvP_DateInfo);
    AddListener(MessageID::Event_BattlePvP_UpdateRemainingMin);
}

void UIPvP_Ranking_PopupInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP_Click_SeasonReward:
        if (const auto rewards = data.As<std::vector<UIPvPInfoTeam::RewardItem>>())
            pvp_rows::FillRewards(MyRewards, *rewards);
        break;
    case MessageID::Response_BattlePvP_DateInfo:
        if (auto info = data.As<Msg_BattlePvPDateInfo>())
        {
            // Kept because the ticks' payload is not read; they count down from this record.
            DateInfo = info;
            ShowRemainTime();
        }
        break;
    case MessageID::Event_BattlePvP_UpdateRemainingMin:
        ShowRemainTime();
        break;
    default:
        break;
    }
}

void UIPvP_Ranking_PopupInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    ShowGrade();
}

void UIPvP_Ranking_PopupInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    ShowGrade();
}

void UIPvP_Ranking_PopupInfo::ShowGrade()
{
    const auto pvp = _userData ? _userData->PvPData() : nullptr;
    if (!pvp)
        return;
    // Without a table row for the grade there is no threshold to draw, so the widgets keep what
    // they showed before.
    const auto current = pvp_rules::GradeRow(pvp->Grade);
    if (!current)
        return;
    const auto next = pvp_rules::GradeRow(pvp->Grade + 1);
    pvp_ui::SetIcon(MyRankIcon, current->rank_resource);
    kit::SetText(MyRankText, TextManager::Instance().GetText(current->rank_name));
    // With thresholds of, say, 1000 for this grade and 1500 for the next, a rating of 1200 reads
    // "1200 / 1500" and fills the bar to 200 / 500 = 0.4. Without a next row the grade's own
    // threshold is the target, which makes the span 0.
    const int32_t target = next ? next->need_pp : current->need_pp;
    kit::SetText(MyPoint, std::to_string(pvp->PvPRating) + " / " + std::to_string(target));
    if (UIProgressBarBase* bar = PointBar.Get())
    {
        // At the top grade there is no next threshold: the bar shows full.
        const double span = static_cast<double>(target) - current->need_pp;
        // The check also prevents a division by zero. The span is a double, so the quotient keeps
        // its fraction instead of being cut to 0.
        bar->SetValue(span > 0 ? static_cast<float>((pvp->PvPRating - current->need_pp) / span) : 1.0f);
    }
}

void UIPvP_Ranking_PopupInfo::ShowRemainTime()
{
    // A minute tick before the first date record has nothing to count down to.
    if (DateInfo)
        kit::SetText(RemainTime, pvp_ui::SeasonUntil(DateInfo->SeasonEndDate));
}
