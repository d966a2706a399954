/*
 * Declares a view with a single label that is rewritten on each calculation message.
 */
#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// "base(+bonus)%" of every calculation.
class UICharacterInfo_Equipment_PercentInfo : public UIBase
{
public:
    // May be left unset; the message then changes nothing.
    engine::Ref<engine::ui::Text> TotalRate;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
