/*
 * Draws the player's arena standing from the user model, and the time left in the season from a
 * date record it requests by message. Arena replies, model changes and language changes end in
 * Refresh, which fills texts, bar and reward slots and then calls ShowRemainTime; the date
 * messages call ShowRemainTime alone. The reward list of the last complete Refresh is kept,
 * because a tap hands a copy of it to the ranking reward popup.
 */
#include "pvp/UIPvPInfoTeam.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "records/Msg_BattleResultInfo.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"
#include "ui/RankText.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

void UIPvPInfoTeam::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvPInfoTeam::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Response_BattlePvP_DateInfo, MessageID::Event_BattlePvP_UpdateRemainingMin})
        AddListener(id);
}

void UIPvPInfoTeam::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        // The request goes out only while no date record is held, so user replies after the first
        // record do not repeat it.
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaUser && !DateInfo)
            SendMessage(MessageID::Request_BattlePvP_DateInfo);
        if (pvp_ui::IsReplyOf(data, {Network::PacketID::ArenaUser, Network::PacketID::ArenaTeams,
                           Network::PacketID::ArenaBattleQuick}))
            Refresh();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Refresh();
        break;
    case MessageID::Response_BattlePvP_DateInfo:
        // A payload of another type leaves the last record in place.
        if (auto info = data.As<Msg_BattlePvPDateInfo>())
            DateInfo = info;
        ShowRemainTime();
        break;
    case MessageID::Event_BattlePvP_UpdateRemainingMin:
        ShowRemainTime();
        break;
    default:
        break;
    }
}

void UIPvPInfoTeam::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData)
        kit::Show(Window, true);
    Refresh();
}

void UIPvPInfoTeam::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Refresh();
}

float UIPvPInfoTeam::BarValue(int32_t rating, int32_t floor, int32_t target)
{
    // The top grade has no next floor: its target is its own, and its bar shows full.
    if (target == floor)
        return 1.0f;
    // With floor 1000, target 1200 and rating 1050 this gives 50 / 200 = 0.25. The result is not
    // clamped here: a rating below the floor gives a negative value, one above the target more
    // than 1.
    return static_cast<float>(rating - floor) / static_cast<float>(target - floor);
}

void UIPvPInfoTeam::Refresh()
{
    if (!_userData || !_userData->PvPData())
        return;
    const Data_PvP& pvp = *_userData->PvPData();
    kit::SetText(Rank, rank_text::RankText(pvp.Rank));
    kit::SetText(Power, GameUtil::ToPowerText(pvp.AttackTeam ? pvp.AttackTeam->Power() : 0));
    const auto row = pvp_rules::GradeRow(pvp.Grade);
    // Rank and power are already drawn by now; a grade without a row leaves the grade, bar,
    // rewards and remaining time as they were.
    if (!row)
        return;
    kit::SetText(RankGrade, TextManager::Instance().GetText(row->rank_name));
    pvp_ui::SetIcon(RankGradeIcon, row->rank_resource);
    const auto next = pvp_rules::GradeRow(pvp.Grade + 1);
    // The next grade is the row with the index one higher. At the top grade the target falls back
    // to this row's own need_pp, which is the equal case BarValue answers with 1.
    const int32_t target = next ? next->need_pp : row->need_pp;
    kit::SetText(PvPPoint, std::to_string(pvp.PvPRating) + " / " + std::to_string(target));
    if (auto* bar = PointBar.Get())
        bar->SetValue(BarValue(pvp.PvPRating, row->need_pp, target));
    _myRewards = pvp_rules::Rewards(*row);
    for (size_t i = 0; i < MyRewards.size(); ++i)
    {
        UICommonRewardSlot* slot = MyRewards[i].Get();
        if (slot == nullptr)
            continue;
        // With four rewards and six slots, slots 4 and 5 are hidden. Rewards beyond the last slot
        // are not drawn but stay in the list sent on a tap.
        const bool shown = i < _myRewards.size();
        if (slot->GameObject().ActiveSelf() != shown)
            slot->GameObject().SetActive(shown);
        if (shown)
            slot->Set(_myRewards[i].Type, _myRewards[i].Id, _myRewards[i].Count, false, false);
    }
    ShowRemainTime();
}

void UIPvPInfoTeam::ShowRemainTime()
{
    // Before the first date record there is no season end to count down to: the text waits.
    if (DateInfo)
    {
        kit::SetText(RemainTime, pvp_ui::SeasonUntil(DateInfo->SeasonEndDate));
    }
    if (_userData && _userData->PvPSeasonInfo())
        kit::Show(SeasonEndButton, _userData->PvPSeasonInfo()->IsMaintenance());
}

void UIPvPInfoTeam::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::RankingReward));
    // The popup is pushed first and its rewards follow in a delayed message. The vector is copied
    // into that message, so a later Refresh cannot change what the popup receives.
    SendMessage(MessageID::Call_Message_Delay,
                std::make_shared<Msg_DeliveryData>(
                    MessageID::Event_PvP_Click_SeasonReward,
                    engine::Payload(std::make_shared<std::vector<RewardItem>>(_myRewards))));
}
