#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// One count of the count popup: "+count", highlighted in yellow while chosen.
class UICharacterInfo_Equipment_ToggleSet : public UIButtonBase
{
public:
    int32_t SetNum = 0; // the toggle's index, 0 to 4
    engine::Ref<engine::ui::Text> SetnumText;
    engine::Ref<engine::GameObject> Selected;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
