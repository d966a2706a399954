#pragma once
// The workshop window's tab host.

#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

namespace workshop_tabs
{

/// Builds the sub-screen template `templateName` under `parent`, keeping its local layout, and
/// hands `userData` at once, without the bus, to every bus participant inside it.
void BuildTapContent(engine::GameObject* parent, const char* templateName, const std::shared_ptr<Data_User>& userData,
                     MessageListener* sender);

} // namespace workshop_tabs

/// Switches the workshop's four tab containers on Event_Workshop_ChangedTap. A tab's content
/// template is built under its container the first time the tab is shown and then only
/// hidden and shown; every bus participant of a freshly built content receives the window's
/// player model at once, without the bus. Each switch points the help button and the back
/// button's title at the tab.
class UIWorkshopTapHost : public UIBase
{
public:
    using Tap = UIWorkshopTap;

    static constexpr const char* TapWindow1Name = "UIWorkshop_TapWindow01";
    static constexpr const char* TapWindow2Name = "UIWorkshop_TapWindow02";
    static constexpr const char* TapWindow3Name = "UIWorkshop_TapWindow03";
    static constexpr const char* TapWindow4Name = "UIWorkshop_TapWindow04";

    /// The container of tab n at index n - 1.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ChangeTap(Tap tap);

    Tap CurrentTap() const { return _currentTap; }
    bool IsCreated(Tap tap) const { return _checkTapWindow.contains(tap); }

protected:
    void AddMessageListener() override;

private:
    void CreateTapWindow(Tap tap);
    engine::GameObject* TapWindow(Tap tap) const;

    Tap _currentTap = Tap::None;
    std::map<Tap, bool> _checkTapWindow;
};
