#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The receive-all button: its look follows the gift count; a click asks the list for a run.
class UIMail_Button_AllReceive : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowLook();
};
