#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPvP3vs3InfoDailyRewardSlot;
namespace engine::ui
{
class Text;
}

/// The daily steps: fills its step panels from the table, shows today's matches against the
/// last step and sends the claims in order.
class UIPvP3vs3InfoDailyReward : public UIBase
{
public:
    engine::Ref<engine::ui::Text> CheckCount;
    std::vector<engine::Ref<UIPvP3vs3InfoDailyRewardSlot>> RewardSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowCount();

    bool _claiming = false;
};
