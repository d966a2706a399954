#pragma once
// The popup that reveals a list of rewards one cell after another.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

class UICommonRewardSlot;
struct Msg_Popup_Reward;

/// Keeps the rewards of Event_SpecialReward_Infos (input locked meanwhile) and reveals them
/// when the window's opening animation ends (its event "EndedShowAnimation"), 0.1 s apart,
/// as far as there are cells.
class UISpecialReward : public UIBase
{
public:
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void EndedShowAnimation();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine Reveal();

    std::shared_ptr<Msg_Popup_Reward> _rewardMsg;
};
