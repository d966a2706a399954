#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The piece's level before and after the run; then it asks the controller to end the run.
class UICharacterInfo_Equipment_MultResultEquip : public UIBase
{
public:
    engine::Ref<engine::ui::Text> PreLevel;
    engine::Ref<engine::ui::Text> CurLevel;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
