#pragma once

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The bonus notice of the reached rebirth grade on the result screen.
class UICharacterInfo_Upgrade_RebirthResult_Info : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Notice1;
    engine::Ref<engine::GameObject> NoticeBox;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
