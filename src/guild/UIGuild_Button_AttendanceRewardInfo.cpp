/*
 * Opens the reward info popup and hands it three currency kinds with amounts of 0, since only the
 * kinds are shown. The push goes first, because the list is delivered as an after-push message.
 */
#include "guild/UIGuild_Button_AttendanceRewardInfo.h"

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_RewardInfo.h"
#include "ui/kit/Rewards.h"

void UIGuild_Button_AttendanceRewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    for (const int32_t type : {ID_Currency::Diamond, ID_Currency::Gold, ID_Currency::GuildCoin})
        info->Rewards.push_back({type, 0, 0});
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}
