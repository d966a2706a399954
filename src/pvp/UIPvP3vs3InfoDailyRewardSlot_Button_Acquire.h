#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIPvP3vs3InfoDailyRewardSlot;
namespace engine
{
class GameObject;
}

/// A step's claim button: `Acquired` once claimed, else `Enable` when today's matches reach
/// it, else `Disable`.
class UIPvP3vs3InfoDailyRewardSlot_Button_Acquire : public UIButtonBase
{
public:
    engine::Ref<UIPvP3vs3InfoDailyRewardSlot> Slot;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> Acquired;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();
};
