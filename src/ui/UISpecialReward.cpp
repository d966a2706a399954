/*
 * Holds a reward list until the window has opened, then shows it in the prepared cells. The
 * message stores the list and locks input. The end of the opening animation starts the reveal,
 * which unlocks input and fills the cells by index.
 */
#include "ui/UISpecialReward.h"

#include <algorithm>

#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "ui/UICommonRewardSlot.h"

void UISpecialReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Cells start hidden, so those beyond the end of the list stay out of sight.
    for (const auto& slot : RewardSlots)
        if (slot)
            slot->GameObject().SetActive(false);
}

void UISpecialReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_SpecialReward_Infos);
}

void UISpecialReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_SpecialReward_Infos)
        return;
    // A payload of another type neither locks input nor changes the stored list.
    if (auto rewards = data.As<Msg_Popup_Reward>())
    {
        SendMessage(MessageID::Call_InputEvent_Lock);
        _rewardMsg = rewards;
    }
}

void UISpecialReward::EndedShowAnimation() { StartRoutine(Reveal()); }

engine::Routine UISpecialReward::Reveal()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_upgrade_success);
    // Real time, so the wait ends even at time scale 0.
    co_await engine::WaitRealSeconds(0.1f);
    SendMessage(MessageID::Call_InputEvent_Unlock);
    if (!_rewardMsg)
        co_return;
    // Five rewards with three cells show the first three.
    const size_t shown = std::min(_rewardMsg->Rewards.size(), RewardSlots.size());
    for (size_t i = 0; i < shown; ++i)
    {
        UICommonRewardSlot* slot = RewardSlots[i].Get();
        if (slot == nullptr)
            continue;
        const Msg_Popup_Reward::Item& reward = _rewardMsg->Rewards[i];
        slot->GameObject().SetActive(true);
        slot->Set(reward.Currency, reward.ItemID, reward.Count, false, true);
        slot->PlayAnimation(static_cast<int>(i), UICommonRewardSlot::Type_FxGrade::None);
    }
}
