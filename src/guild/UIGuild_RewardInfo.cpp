/*
 * Keeps the chosen reward tab and shows its page: a call for the rewards resends the remembered
 * tab as a tab click, so both routes end in Show.
 */
#include "guild/UIGuild_RewardInfo.h"

#include "ui/kit/Helpers.h"

void UIGuild_RewardInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_Rewards);
    AddListener(MessageID::Event_Click_Button_RaidRewardTap);
}

void UIGuild_RewardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_GuildCooperative_Call_Rewards)
        SendMessage(MessageID::Event_Click_Button_RaidRewardTap, static_cast<int32_t>(_curTap));
    else if (msgID == MessageID::Event_Click_Button_RaidRewardTap)
        if (const int32_t* tap = data.As<int32_t>())
            Show(static_cast<TapButton>(*tap));
}

void UIGuild_RewardInfo::Show(TapButton tap)
{
    _curTap = tap;
    const size_t count = std::max(TapButton_Obj.size(), Reward_Type.size());
    for (size_t i = 0; i < count; ++i)
    {
        // Tab values start at 1, indices at 0: tab 2 shows index 1 and hides index 0. A value
        // matching no index hides both lists' entries.
        const bool shown = static_cast<int32_t>(tap) == static_cast<int32_t>(i) + 1;
        if (i < TapButton_Obj.size())
            kit::Show(TapButton_Obj[i], shown);
        if (i < Reward_Type.size())
            kit::Show(Reward_Type[i], shown);
    }
}
