/*
 * Draws the donation popup from the donation table and the player's model, and turns a donation
 * reply into a reward dialog. SetUserData and UpdateUserData both end in SetDonationInfo, so the
 * count and the options come from one model. The options send the requests themselves; the replies
 * arrive here through Response_Net_Packet.
 */
#include "guild/UIGuild_Donation.h"

#include "core/Msg_Popup_Reward.h"
#include "game/GameDefine.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildDonation.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Rewards.h"
#include "guild/UIGuild_Donation_Item.h"

namespace
{
// The achievement counter of the day's guild donations.
constexpr int32_t DonationCounter = 39;
} // namespace

// A user without this counter has donated nothing yet: with a limit of 5, a daily count of 2
// leaves 3 and a missing counter leaves 5.
int32_t UIGuild_Donation::LeftToday(Data_User& userData)
{
    const auto counter = userData.GetAchievementInfo(DonationCounter);
    return GameDefine::Instance().ServerSetting.guild_daily_donation_limit - (counter ? counter->daily : 0);
}

void UIGuild_Donation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuild_Donation::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetDonationInfo();
}

void UIGuild_Donation::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetDonationInfo();
}

void UIGuild_Donation::SetDonationInfo()
{
    if (!_userData)
        return;
    if (TMP_Count)
        TMP_Count->SetText(kit::Format("ui_left_donation_count", LeftToday(*_userData)));
    // Rows and options are paired by index up to the shorter list: with 4 rows and 3 options the
    // fourth row is not shown.
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_donation>();
    for (size_t i = 0; i < rows.size() && i < Items.size(); ++i)
        if (Items[i])
            Items[i]->SetDonationInfo(rows[i], _userData);
}

void UIGuild_Donation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // Replies to other requests come under the same message, so the cast picks out the donations.
    auto donation = std::dynamic_pointer_cast<Network::Packet_GuildDonation>(data.As<Network::Packet_Base>());
    if (!donation || !donation->ResponseData())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    kit::AddRewards(*popup, donation->ResponseData()->rewards);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
