#pragma once
// The panel host of the event window.

#include <cstdint>
#include <limits>
#include <map>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIEventPanelBase;

/// Shows the selected tab's panel. A panel is made from "UI/SubUI/EventUI/" + the tab's
/// template name the first time its tab is selected and kept, hidden and shown again, for
/// the life of the window, so it keeps its state across tab switches. The name comes from a
/// downloaded table and passes the template lookup's name check; a missing or refused
/// template leaves the area empty (the lookup writes the error line with the name).
class UIEvent_Panel : public UIBase
{
public:
    static constexpr const char* _eventUIPath = "UI/SubUI/EventUI/";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t CurrentIndex() const { return _currentIndex; }
    /// The panel made for a tab index, or null.
    UIEventPanelBase* PanelAt(int32_t index) const;

protected:
    void AddMessageListener() override;

private:
    std::map<int32_t, engine::Ref<UIEventPanelBase>> _panels;
    int32_t _currentIndex = std::numeric_limits<int32_t>::max();
};
