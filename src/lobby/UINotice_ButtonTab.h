#pragma once
// A tab of the board: a click selects tab `Index`; `On` shows while it is the current tab.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// A tab of the board: a click selects tab `Index`; `On` shows while it is the current tab.
class UINotice_ButtonTab : public UIButtonBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
