#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The run's attempts, successes, failures and the sentence of its stop reason.
class UICharacterInfo_Equipment_MultResultCount : public UIBase
{
public:
    engine::Ref<engine::ui::Text> CountText;
    engine::Ref<engine::ui::Text> SuccessText;
    engine::Ref<engine::ui::Text> FailText;
    engine::Ref<engine::ui::Text> HistoryText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
