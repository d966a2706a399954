#pragma once

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Selects its tab on a click; shows `Enable` while its tab is selected and `Normal` otherwise.
class UIVeltraPass_Button_Tap : public UIButtonBase
{
public:
    UIVeltraPassTap ButtonTap = UIVeltraPassTap::Reward;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Normal;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
