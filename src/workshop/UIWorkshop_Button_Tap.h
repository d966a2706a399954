#pragma once
// A tab button of the workshop window.

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Shows its selected look while its tab is shown; a click plays the tab sound and asks for
/// its tab (Event_Workshop_ChangedTap).
class UIWorkshop_Button_Tap : public UIButtonBase
{
public:
    UIWorkshopTap Tap = UIWorkshopTap::None;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickAudio() override;
    void OnClickImpl() override;
};
