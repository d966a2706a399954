#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The gold and the pieces of each material the run spent; "0" for what it did not spend.
class UICharacterInfo_Equipment_MultResultList : public UIBase
{
public:
    engine::Ref<engine::ui::Text> GoldText;
    engine::Ref<engine::ui::Text> LowText;
    engine::Ref<engine::ui::Text> MiddleText;
    engine::Ref<engine::ui::Text> HighText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
