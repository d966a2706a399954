#pragma once
// The lobby's mega menu: a panel of navigation entries.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// Opens its Window on Call_MegaMenu_Show (recording the window for analytics and having the
/// red dots recomputed, the entries' locks redrawn) and closes it on Call_MegaMenu_Hide; the window
/// starts closed.
class UIMegaMenu : public UIBase
{
public:
    static constexpr const char* WindowName = "UIMegaMenu";

    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
