#pragma once
// The season-pass window "UIVeltraPass": its controller, tab buttons and tab windows.

#include <string>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// The controller of "UIVeltraPass". On its first frame it selects the Reward tab, unless a tab
/// was selected before (the daily and weekly navigation targets deliver theirs right after the
/// push), and asks for the achievement counters that the mission tabs read. The selection is
/// delivered at once, so a tab that navigation delivers later still wins. A completed store
/// purchase of the premium pass opens the purchase result popup; a purchase of any other
/// product (bought from another screen while this one is open) is left to whoever asked for it.
class UIVeltraPass : public UIBase
{
public:
    using Tap = UIVeltraPassTap;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    bool _tapSelected = false;
};

/// Selects its tab on a click; shows `Enable` while its tab is selected and `Normal` otherwise.
class UIVeltraPass_Button_Tap : public UIButtonBase
{
public:
    UIVeltraPassTap ButtonTap = UIVeltraPassTap::Reward;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Normal;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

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
