/*
 * Draws the season header, the point total, the lock overlays and the progress bar, and turns
 * claim replies into a reward dialog. Two inputs feed it in either order: the player model through
 * SetUserData and UpdateUserData, and the season record through the contents reply that Start asks
 * for. UpdateInfo draws what depends on the model alone and UpdateVeltraPassInfo what needs the
 * record. The dialog and the ownership test are free functions, so other pass screens use the same
 * ones.
 */
#include "missions/UIVeltraPassReward.h"

#include <chrono>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/ID_Item.h"
#include "core/Msg_Popup_Reward.h"
#include "game/GameUtil.h"
#include "missions/UIAchievementTabList.h"
#include "missions/UIVeltraPassRewardParts.h"
#include "model/Data_User.h"
#include "model/ModelTime.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_VeltraPass.h"
#include "net/Packet_VeltraPassPremium.h"
#include "net/RewardInfo.h"
#include "ui/UIProgressBarBase.h"

namespace
{

using pass_reward_detail::PassSetText;

using pass_reward_detail::PassSetShown;

/// `until` on the device's clock as "yyyy.MM.dd"; empty when it is no date.
std::string PassEndDateText(const std::string& until)
{
    // A time without a zone is read as UTC, so the day shown may differ from the one in the text:
    // 20:00 on 31 May becomes 1 June on a device nine hours ahead of UTC.
    const auto local = ModelTime::ParseToDeviceLocal(until, ModelTime::Zoneless::Universal);
    if (!local)
        return std::string();
    return fmt::format("{:%Y.%m.%d}", std::chrono::floor<std::chrono::seconds>(*local));
}

// Null both for another packet type and for a reply without data, so an empty answer opens no
// dialog here. The result points into the reply and is valid only while that lives.
template <class P> const std::vector<Network::RewardInfo>* PassClaimRewards(const engine::Payload& data)
{
    const auto packet = data.As<P>();
    const auto reply = packet ? packet->ResponseData() : nullptr;
    return reply ? &reply->rewards : nullptr;
}

} // namespace

// The dialog message goes out even when `rewards` is empty.
void ShowVeltraPassRewards(MessageListener& sender, const std::vector<Network::RewardInfo>& rewards)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}

bool HasVeltraPass(const Data_User& user)
{
    // Ownership is an item count, so the model needs no separate premium flag; the lock overlays
    // and the buy button both rest on this test.
    return user.GetItemCount(ID_Item::VeltraPath) >= 1;
}

// Header and bar --------------------------------------------------------------------------------

void UIVeltraPassReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Placeholders until data arrives: the overlays stay off until UpdateInfo has a model to judge
    // by, and the header stays blank until there is a season record.
    PassSetShown(DisableVeltraReward, false);
    PassSetShown(DisableLock, false);
    PassSetText(TotalPoint, "0");
    PassSetText(SeasonValue, MissionText("ui_season", "0"));
    PassSetText(EndDate, std::string());
}

void UIVeltraPassReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIVeltraPassReward::Start()
{
    // The track stays hidden until a reply brings at least one step; OnMessage then shows it.
    PassSetShown(ListWindow, false);
    PostPacket(*this, std::make_shared<Network::Packet_GameContens>());
}

void UIVeltraPassReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    if (const auto contents = data.As<Network::Packet_GameContens>())
    {
        // Replies to other screens' requests count too: the record is the server's latest.
        const auto reply = contents->ResponseData();
        if (!reply || !reply->veltra_pass)
            return;
        _veltraPassContentInfo = reply->veltra_pass;
        // A record without steps is still kept, but the window is hidden and the header is not
        // redrawn here.
        const bool steps = !_veltraPassContentInfo->contents.empty();
        PassSetShown(ListWindow, steps);
        if (steps)
            UpdateVeltraPassInfo();
        return;
    }
    if (const auto* rewards = PassClaimRewards<Network::Packet_VeltraPass>(data))
        ShowReward(*rewards);
    else if (const auto* premium = PassClaimRewards<Network::Packet_VeltraPassPremium>(data))
        ShowReward(*premium);
}

void UIVeltraPassReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    UpdateInfo();
}

void UIVeltraPassReward::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    // A broadcast may change the points, on which both the total and the bar depend, so both
    // halves are redrawn.
    UpdateInfo();
    UpdateVeltraPassInfo();
}

std::shared_ptr<Data_User> UIVeltraPassReward::User()
{
    return MissionUser(*this, _userData);
}

void UIVeltraPassReward::UpdateInfo()
{
    const auto user = User();
    // Without a model the last drawn values stay on screen.
    if (!user)
        return;
    PassSetText(TotalPoint, GameUtil::ToNumberText(user->VeltraPassPoint()));
    const bool locked = !HasVeltraPass(*user);
    PassSetShown(DisableVeltraReward, locked);
    PassSetShown(DisableLock, locked);
}

void UIVeltraPassReward::UpdateVeltraPassInfo()
{
    if (!_veltraPassContentInfo)
        return;
    PassSetText(EndDate, PassEndDateText(_veltraPassContentInfo->until));
    PassSetText(SeasonValue, MissionText("ui_season", _veltraPassContentInfo->subject));
    const auto user = User();
    // With no model yet the bar is computed for 0 points, while the date and season text above
    // need only the record.
    _lastBarValue = BarValue(user ? user->VeltraPassPoint() : 0, _veltraPassContentInfo->contents);
    if (ProgressBar)
        ProgressBar->SetValue(_lastBarValue);
}

void UIVeltraPassReward::ShowReward(const std::vector<Network::RewardInfo>& rewards)
{
    ShowVeltraPassRewards(*this, rewards);
}

// With thresholds 10, 20, 30, 40, 50 and 25 points, the last reached index `a` is 1, `prev` is 20
// and `next` is 30. The segment gives 5/10 × 1/5 = 0.1, the step mark 1/4 = 0.25, and the bar
// shows 0.35. At 50 points `a` is 4, the last index, and the result is 1.
float UIVeltraPassReward::BarValue(int32_t point,
                                   const std::vector<Network::VeltraPassContentInfo::Contents>& contents)
{
    const int32_t n = static_cast<int32_t>(contents.size());
    int32_t a = 0;
    int32_t prev = 0;
    int32_t next = 0;
    bool nextSet = false;
    for (int32_t i = 0; i < n; ++i)
    {
        const int32_t threshold = contents[static_cast<size_t>(i)].id;
        if (point >= threshold)
        {
            // Each reached step overwrites the previous one, so the last reached remains, whereas
            // `next` keeps the first unreached one. Both depend on the ascending order.
            a = i;
            prev = threshold;
        }
        else if (!nextSet)
        {
            next = threshold;
            nextSet = true;
        }
    }
    // The thresholds ascend, so next > point ≥ prev wherever a segment term is taken, and
    // next − prev is never 0 there.
    const auto segment = [&]
    {
        return static_cast<float>(point - prev) / static_cast<float>(next - prev) *
               (1.0f / static_cast<float>(n));
    };
    if (a != 0 && a == n - 1)
        return 1.0f;
    if (a != 0)
        return segment() + static_cast<float>(a) / static_cast<float>(n - 1);
    // `a` is 0 both before the first step and on it, and `prev` tells the two apart: it is still 0
    // when no threshold is reached. An empty list also ends here, before any division by `n`.
    if (prev < 1)
        return 0.0f;
    return segment();
}
