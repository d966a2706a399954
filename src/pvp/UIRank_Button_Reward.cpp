/*
 * Handles claiming the ranking reward, from the state of the button to the reward popup. User data
 * decides whether the Disable overlay shows, and a click without it sends the request. The reply
 * comes back through OnMessage, where _claiming ties it to this button's own request.
 */
#include "pvp/UIRank_Button_Reward.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "model/Data_User.h"
#include "net/Packet_UserRankingReward.h"
#include "net/UserRankingInfo.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIRankBoardParts.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

using rank_board_parts::RankingOf;
using rank_board_parts::GradesPerTier;
using rank_board_parts::ReplyOf;

void UIRank_Button_Reward::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_Button_Reward::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    Redraw();
}

void UIRank_Button_Reward::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    Redraw();
}

void UIRank_Button_Reward::Redraw()
{
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    // No ranking counts as nothing to claim, so the overlay shows.
    kit::Show(Disable, ranking == nullptr || !ranking->user_reward_avail);
    if (UICommonRewardSlot* box = BoxIcon.Get())
        box->Set(ID_Currency::Box, (ranking ? ranking->user_grade : 0) / GradesPerTier + 1, 0, false, true);
}

void UIRank_Button_Reward::OnClickImpl()
{
    // The overlay drawn by Redraw is the only gate on a click; _claiming isn't tested here.
    if (pvp_ui::IsShown(Disable))
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::AccountPop,
                                                 GameAnalyticsManager::Event2::RankReward, "");
    // Raised before sending, so that even an immediate reply finds it set.
    _claiming = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_UserRankingReward>())));
}

void UIRank_Button_Reward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_claiming)
        return;
    const auto reply = ReplyOf<Network::Packet_UserRankingReward>(data);
    // A packet of another class, or one without data, leaves the claim pending.
    if (!reply)
        return;
    // Lowered before the popup, so a further reply opens no second one.
    _claiming = false;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : reply->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
