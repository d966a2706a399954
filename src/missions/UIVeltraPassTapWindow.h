#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// One tab's page. The content is built from the template `WindowObject` the first time its tab
/// is selected, handed the player model at once, and then kept (hidden while another tab shows)
/// until the window closes.
class UIVeltraPassTapWindow : public UIBase
{
public:
    UIVeltraPassTap Tap = UIVeltraPassTap::Reward;
    std::string WindowObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The built content; null before the first selection.
    engine::GameObject* Content() const { return _windowObject.Get(); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Ref<engine::GameObject> _windowObject;
};
