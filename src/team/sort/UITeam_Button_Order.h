#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Posts the order click and shows Up or Down as the list reports.
class UITeam_Button_Order : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowUp(bool up);
};
