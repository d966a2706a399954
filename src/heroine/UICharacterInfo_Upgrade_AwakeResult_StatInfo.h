#pragma once

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The combat power on the awakening result screen.
class UICharacterInfo_Upgrade_AwakeResult_StatInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TotalPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
