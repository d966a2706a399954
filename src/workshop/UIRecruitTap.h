#pragma once
// The recruit window's two tabs: production and token dismantling.

#include <set>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIWorkshop_Button_Tap.h"

namespace engine
{
class GameObject;
}

/// The recruit window's tab switcher (the tab kind itself is the enumeration UIRecruitTap).
/// Switches the two tab containers on Event_Recruit_ChangeTap; a tab's content is built under
/// its container on its first visit and then only hidden and shown. Each switch points the
/// help button and the back button's title at the tab.
class UIRecruitTapHost : public UIBase
{
public:
    using Tap = UIRecruitTap;

    static constexpr const char* TapWindow1Name = "UIRecruit_TapWindow01";
    static constexpr const char* TapWindow2Name = "UIRecruit_TapWindow02";

    /// The container of tab n at index n - 1.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ChangeTap(Tap tap);

    Tap CurrentTap() const { return _currentTap; }
    bool IsCreated(Tap tap) const { return _checkTapWindow.contains(tap); }

protected:
    void AddMessageListener() override;

private:
    Tap _currentTap = Tap::None;
    std::set<Tap> _checkTapWindow;
};
