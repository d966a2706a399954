#pragma once
// The controller of the season-pass window "UIVeltraPass".

#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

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
