#pragma once
// The base of scrollbar controls.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Scrollbar;
}

/// Listens to the scrollbar on its own object: each change plays the click sound hook and
/// then OnValueChangeImpl. Without a scrollbar it logs one error line and stays inert.
class UIScrollBarBase : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

    virtual void OnClickAudio() {}
    virtual void OnValueChangeImpl(float /*value*/) {}

private:
    engine::Ref<engine::ui::Scrollbar> _scrollbar;
    int _listener = 0;
};
