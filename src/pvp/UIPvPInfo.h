#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// The container of the standing panel, shown once the player model arrives.
class UIPvPInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateOpponentSlot() {}

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
