#pragma once

#include "engine/Ref.h"
#include "pvp/UIPvP3vs3InfoTap.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// One tab's button: `On` while its tab is chosen, `Off` otherwise.
class UIPvP3vs3_Button_InfoTap : public UIButtonBase
{
public:
    UIPvP3vs3InfoTap::Tap TapType = UIPvP3vs3InfoTap::Tap::Team;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
