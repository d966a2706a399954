#pragma once
// Part of the sort, order and favourite-filter buttons of the heroine list.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the list's direction; a click asks the list to turn it.
class UICharacterManagement_Button_Order : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
