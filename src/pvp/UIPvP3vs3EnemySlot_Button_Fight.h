#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIPvP3vs3EnemySlot;
class Data_PvP3vs3;
namespace engine
{
class GameObject;
}

/// A slot's fight button: covered while its opponent is fought; refuses while the attack
/// teams are not ready.
class UIPvP3vs3EnemySlot_Button_Fight : public UIButtonBase
{
public:
    engine::Ref<UIPvP3vs3EnemySlot> Slot;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateDisable();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
};
